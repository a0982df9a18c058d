#pragma once
// A short message on a screen: shown with a text, hidden again after a few
// seconds of real time (menus run whatever the time scale).
#include <string>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIText;

class NoticeText : public Cloneable<NoticeText, Behaviour> {
public:
    UIText* text = nullptr;   // where the message is written (on this object or below it)
    float seconds = 4;        // how long a message stays, seconds of real time

    // Shows `message` on this object for `seconds`.
    void Show(const std::string& message);

protected:
    // Counts the time down and hides the object when it has run out.
    void Update() override;

private:
    float left = 0;           // real seconds the message still stays
};

}  // namespace mr
