#pragma once
// Repeats another text, so one reading can be shown in two places.
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIText;

// Copies a source text (after a prefix) into the text on its object.
class TextEcho : public Cloneable<TextEcho, Behaviour> {
public:
    const UIText* source = nullptr;   // the text repeated
    std::string prefix;               // written before it

protected:
    // Copies the text after everything has changed it.
    void LateUpdate() override;
};

}  // namespace mr
