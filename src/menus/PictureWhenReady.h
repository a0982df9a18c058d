#pragma once
// Gives an image its picture once the picture is ready (painted aside), then
// stops asking; an image with no picture meanwhile is not shown.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/draw/Image.h"

namespace mr {

class UIImage;

class PictureWhenReady : public Cloneable<PictureWhenReady, Behaviour> {
public:
    UIImage* image = nullptr;              // the image to fill
    std::function<ImagePtr()> picture;     // the picture, or nullptr while it is not ready

protected:
    void Update() override;   // asks for the picture until it is there
};

}  // namespace mr
