#pragma once
// The "MAZE RALLY" title art: a maze badge, the title in chunky letters and a small car.
// Painted at once, or a stage at a time by one painter object (the same picture).
#include <memory>

#include "art/CarLayers.h"
#include "engine/draw/Image.h"

namespace mr {

class PixelCanvas;

class LogoPainter {
public:
    // The title art at screen size (1024 x 400).
    static ImagePtr Paint();

    // The stages: the badge, its maze walls, the car's layers, the car's body, its glass, each word of the
    // title, the shadow.
    static constexpr int kStages = 8;
    LogoPainter();
    ~LogoPainter();
    // Paints the next stage; true once every stage is painted.
    bool PaintStage();
    // The title art, its remaining stages painted first (the painter is spent).
    ImagePtr Take();

private:
    // The badge, and its faint maze walls.
    static void Badge(PixelCanvas& c);
    static void Walls(PixelCanvas& c);
    // The small car's layers; the car speeding out of the badge: its body (and speed lines), its glass.
    static CarLayers CarPainted();
    static void CarBody(PixelCanvas& c, const CarLayers& car);
    static void CarGlass(PixelCanvas& c, const CarLayers& car);
    // One word of the title at its place.
    static void Word(PixelCanvas& c, const char* word, float x, float y);

    std::unique_ptr<PixelCanvas> canvas;
    CarLayers car;   // painted a stage before it is drawn
    int next = 0;   // the next stage to paint
};

}  // namespace mr
