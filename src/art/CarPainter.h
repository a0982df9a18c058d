#pragma once
// Draws a car model into its five layers: body, trim, windows (light and dark) and spoiler.
#include "art/CarLayers.h"
#include "art/CarSketch.h"

namespace mr {

class CarPainter {
public:
    // Draws every layer of a model.
    static CarLayers Paint(const CarModel& model);

private:
    // The body shape with its shading and outline.
    static void Body(CarSketch& s);
    // The roof panel with a light band on its upper edge.
    static void Roof(CarSketch& s);
    // Fine panel lines: hood creases and door seams.
    static void PanelLines(CarSketch& s);
    // Windshield, rear window and side windows.
    static void Windows(CarSketch& s);
    // Four tyres (more for long trucks), hidden where the body covers them.
    static void Tyres(CarSketch& s);
    // One tyre centred at c.
    static void Tyre(CarSketch& s, Vec2 c, float length, float width);
    // Bumpers, head and tail lights, grille and mirrors.
    static void Trim(CarSketch& s);
    // The rear wing.
    static void Spoiler(CarSketch& s);
    // Whether the model has no roof.
    static bool OpenTop(const CarModel& m);
};

}  // namespace mr
