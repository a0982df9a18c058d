#pragma once
// Pictures for the loading hints, about 400 x 300 at screen size. Painted at
// once, or a stage at a time by one painter object (the same picture).
#include <memory>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/math/Math.h"

namespace mr {

class PixelCanvas;

class HintPainter {
public:
    // Number of hint pictures.
    static constexpr int kCount = 5;
    // Hint n: 0 joystick steering, 1 flags open the parking, 2 clock adds 5 s,
    // 3 jerry can refuels, 4 enemy cars are dangerous.
    static ImagePtr Paint(int n);

    // The stages: the card, what it shows, the shadow.
    static constexpr int kStages = 3;
    explicit HintPainter(int n);
    ~HintPainter();
    // The hint whose picture this painter paints.
    int hint() const { return number; }
    // Paints the next stage; true once every stage is painted.
    bool PaintStage();
    // The picture, its remaining stages painted first (the painter is spent).
    ImagePtr Take();

private:
    // What hint n's card shows.
    static void Content(PixelCanvas& c, int n);
    // Joystick with the knob pushed right, and a car driving right.
    static void Steering(PixelCanvas& c);
    // Flags leading to an open parking.
    static void Flags(PixelCanvas& c);
    // Clock and "+5".
    static void Clock(PixelCanvas& c);
    // Jerry can filling the gauge.
    static void Fuel(PixelCanvas& c);
    // An enemy car meeting the player's car, with a warning sign.
    static void Danger(PixelCanvas& c);
    // A thick arrow from a to b.
    static void Arrow(PixelCanvas& c, Vec2 a, Vec2 b, Color colour);
    // The player's red hatchback, centred at c, turned by `angle`, at a scale.
    static void PlayerCar(PixelCanvas& c, Vec2 centre, float angle, float scale);

    int number;   // the hint
    std::unique_ptr<PixelCanvas> canvas;
    int next = 0;   // the next stage to paint
};

}  // namespace mr
