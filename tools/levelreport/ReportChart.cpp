#include "ReportChart.h"

#include <algorithm>

#include "SegmentDigits.h"
#include "art/PixelCanvas.h"
#include "art/PngFile.h"

namespace mr {

namespace {

constexpr Color kBackground = Color::Hex(0x1b2329);
constexpr Color kGrid = Color::Hex(0x3a4650);
constexpr Color kText = Color::Hex(0xc9d3da);
constexpr Color kTarget = Color::Hex(0xf2c14e);
constexpr Color kChapters[3] = {Color::Hex(0x4f9d69), Color::Hex(0xd9893b), Color::Hex(0x6aa7e0)};
constexpr Color kFuel = Color::Hex(0xe05a5a);
constexpr float kLeft = 110, kRight = 30;   // margins beside the plots

// A plot area: its box and the range of values it shows.
struct Plot {
    Box box;
    float top;   // the value at the top edge (the bottom is 0)
    float Y(float v) const { return box.y1 - std::clamp(v / top, 0.f, 1.f) * box.H(); }
};

// Horizontal grid lines with their values at the left.
void Grid(PixelCanvas& c, const Plot& p, const std::vector<float>& values, const std::string& unit) {
    for (float v : values) {
        const float y = p.Y(v);
        c.Line({p.box.x0, y}, {p.box.x1, y}, 1.5f, kGrid);
        const std::string label = std::to_string(int(v)) + unit;
        SegmentDigits::Draw(c, label, {p.box.x0 - 14 - SegmentDigits::Measure(label, 18), y - 9}, 18, kText);
    }
}

// The level numbers 1, 10, 20 ... under a plot.
void LevelTicks(PixelCanvas& c, const Plot& p, const std::vector<LevelStats>& levels, float slot) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = levels[i].level + 1;
        if (n != 1 && n % 10 != 0) continue;
        const std::string label = std::to_string(n);
        const float x = p.box.x0 + (float(i) + 0.5f) * slot;
        SegmentDigits::Draw(c, label, {x - SegmentDigits::Measure(label, 16) / 2 + 3, p.box.y1 + 10}, 16, kText);
    }
}

}  // namespace

bool ReportChart::Write(const std::string& path, const std::vector<LevelStats>& levels) const {
    PixelCanvas c(width, height);
    c.Clear(kBackground);
    const size_t n = std::max<size_t>(levels.size(), 1);
    const float plotWidth = float(width) - kLeft - kRight;
    const float slot = plotWidth / float(n);
    const Plot rates{{kLeft, 40, kLeft + plotWidth, float(height) * 0.55f}, 100};
    const Plot left{{kLeft, float(height) * 0.55f + 70, kLeft + plotWidth, float(height) - 50}, 150};

    // Win rates: one bar per level in its chapter's colour, the 90 % mark across.
    Grid(c, rates, {0, 25, 50, 75, 100}, "%");
    for (size_t i = 0; i < levels.size(); ++i) {
        const float x0 = rates.box.x0 + float(i) * slot + slot * 0.15f, x1 = x0 + slot * 0.7f;
        const Color color = kChapters[std::min(levels[i].level / 20, 2)];
        const float y = rates.Y(levels[i].WinRate() * 100);
        if (y < rates.box.y1) c.RoundRect({x0, y, x1, rates.box.y1}, 2, color);
    }
    for (float x = rates.box.x0; x < rates.box.x1; x += 24)
        c.Line({x, rates.Y(90)}, {std::min(x + 12, rates.box.x1), rates.Y(90)}, 3, kTarget);
    LevelTicks(c, rates, levels, slot);

    // Median time left (bars, chapter colours, lighter) and fuel left (a red line), 0 to 150 s.
    Grid(c, left, {0, 30, 60, 90, 120, 150}, "");
    std::vector<Vec2> fuel;
    for (size_t i = 0; i < levels.size(); ++i) {
        const float x0 = left.box.x0 + float(i) * slot + slot * 0.2f, x1 = x0 + slot * 0.6f;
        Color color = kChapters[std::min(levels[i].level / 20, 2)];
        color.a = 0.75f;
        const float t = LevelStats::Median(levels[i].timeLeft);
        if (left.Y(t) < left.box.y1) c.RoundRect({x0, left.Y(t), x1, left.box.y1}, 2, color);
        if (!levels[i].fuelLeft.empty())
            fuel.push_back({left.box.x0 + (float(i) + 0.5f) * slot, left.Y(LevelStats::Median(levels[i].fuelLeft))});
    }
    if (fuel.size() > 1) c.Polyline(fuel, 3, kFuel);
    for (Vec2 p : fuel) c.Circle(p, 4, kFuel);
    LevelTicks(c, left, levels, slot);
    return WritePng(path, c.Pixels());
}

}  // namespace mr
