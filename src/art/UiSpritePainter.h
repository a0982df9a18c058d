#pragma once
// Interface pieces at screen size (1920 x 1080 reference): panels, buttons, joystick, bars, gauge.
#include "engine/draw/Image.h"

namespace mr {

class UiSpritePainter {
public:
    // A rounded panel, white-ish to be tinted, nine-slice borders set.
    static ImagePtr Panel();
    // A rounded button with a light top band and a darker lip, nine-slice.
    static ImagePtr Button();
    // A round button.
    static ImagePtr RoundButton();
    // The joystick's translucent base ring, about 360 px.
    static ImagePtr JoystickBase();
    // The joystick's knob, about 150 px.
    static ImagePtr JoystickHandle();
    // A 4 x 4 white square for plain colour fills.
    static ImagePtr White();
    // A rounded bar, nine-slice.
    static ImagePtr Bar();
    // The semicircular fuel gauge face; its needle pivot is the image's bottom centre.
    static ImagePtr FuelGauge();
    // The gauge needle, pointing up, its pivot at the image's bottom centre.
    static ImagePtr FuelNeedle();
};

}  // namespace mr
