#include "menus/PictureWhenReady.h"

#include "engine/ui/UIImage.h"

namespace mr {

void PictureWhenReady::Update() {
    if (!image || !picture) return;
    if (ImagePtr ready = picture()) {
        image->sprite = std::move(ready);
        picture = nullptr;
    }
}

}  // namespace mr
