#include "menus/PictureWhenReady.h"

#include "engine/ui/UIImage.h"

namespace mr {

void PictureWhenReady::Update() {
    if (!image || !picture) return;
    if (ImagePtr ready = picture()) {
        image->sprite = std::move(ready);
        picture = nullptr;
    }
    image->enabled = image->sprite != nullptr;   // an image without a picture would show a white box
}

}  // namespace mr
