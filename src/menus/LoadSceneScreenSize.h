#pragma once
// Fits the loading scene's hint panel and background to screens twice (or
// 2.05 times) as wide as high, and logs the screen's ratio every frame.
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class RectTransform;

class LoadSceneScreenSize : public Cloneable<LoadSceneScreenSize, Behaviour> {
public:
    RectTransform* dialogueImg = nullptr;    // the hint panel's picture
    RectTransform* dialogueText = nullptr;   // the hint panel's text
    GameObject* bgTransform = nullptr;       // the background, scaled

    // A number written the shortest way that reads back the same ("2", "2.05").
    static std::string FormatNumber(float value);

protected:
    void Update() override;
};

}  // namespace mr
