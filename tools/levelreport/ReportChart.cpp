#include "ReportChart.h"

#include <algorithm>

#include "ChartText.h"
#include "CurveTargets.h"
#include "SegmentDigits.h"
#include "art/PixelCanvas.h"
#include "art/PngFile.h"

namespace mr {

namespace {

constexpr Color kBackground = Color::Hex(0x1b2329);
constexpr Color kGrid = Color::Hex(0x3a4650);
constexpr Color kText = Color::Hex(0xc9d3da);
constexpr Color kBands[3] = {Color::Hex(0x4f9d69, 0.16f), Color::Hex(0xd9893b, 0.16f), Color::Hex(0x6aa7e0, 0.16f)};
constexpr Color kPlayers[3] = {Color::Hex(0x6aa7e0), Color::Hex(0xf2a541), Color::Hex(0xe05a5a)};
constexpr Color kTarget = Color::Hex(0xf4f1e6, 0.13f);      // the target band of a level's win rate
constexpr Color kFloorLine = Color::Hex(0xe05a5a, 0.8f);     // the lowest win rate a level may have
constexpr float kLeft = 120, kRight = 40;   // margins beside the plots

// A number on an axis: in the chart's font when it loaded, in segment digits otherwise.
void Number(PixelCanvas& c, const ChartText& text, const std::string& label, Vec2 centreRight, float height,
            bool alignRight) {
    const float w = text.loaded() ? text.Measure(label, height) : SegmentDigits::Measure(label, height);
    const Vec2 at{alignRight ? centreRight.x - w : centreRight.x - w / 2, centreRight.y - height / 2};
    if (text.loaded()) text.Draw(c, label, at, height, kText);
    else SegmentDigits::Draw(c, label, at, height, kText);
}

// A plot area: its box and the range of values it shows.
struct Plot {
    Box box;
    float top;   // the value at the top edge (the bottom is 0)
    // Canvas y grows downwards, so a larger value gives a smaller y. Values outside the range stay
    // on the edge: with a top of 150, 75 lands halfway up and 180 on the top edge.
    float Y(float v) const { return box.y1 - std::clamp(v / top, 0.f, 1.f) * box.H(); }
};

// Horizontal grid lines with their values at the left.
void Grid(PixelCanvas& c, const ChartText& text, const Plot& p, const std::vector<float>& values,
          const std::string& unit) {
    for (float v : values) {
        const float y = p.Y(v);
        c.Line({p.box.x0, y}, {p.box.x1, y}, 1.5f, kGrid);
        Number(c, text, std::to_string(int(v)) + unit, {p.box.x0 - 14, y}, 22, true);
    }
}

// Each level's target band of win rates behind its slot, and the floor as a line across.
void TargetBands(PixelCanvas& c, const Plot& p, const std::vector<LevelStats>& levels, float slot) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const CurveTargets::Band band = CurveTargets::BandOf(levels[i].level);
        const float x0 = p.box.x0 + float(i) * slot;
        c.RoundRect({x0, p.Y(band.high * 100), x0 + slot, p.Y(band.low * 100)}, 0, kTarget);
    }
    const float floorY = p.Y(CurveTargets::kFloor * 100);
    c.Line({p.box.x0, floorY}, {p.box.x1, floorY}, 2, kFloorLine);
}

// One player's 95 % intervals as whiskers, a little beside the level's centre so that players do not cover each other.
void Intervals(PixelCanvas& c, const Plot& p, const std::vector<LevelStats>& levels, float slot, float offset,
               Color color) {
    Color faded = color;
    faded.a = 0.55f;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].trials == 0) continue;
        const LevelStats::Interval w = levels[i].WinInterval();
        const float x = p.box.x0 + (float(i) + 0.5f) * slot + offset;
        c.Line({x, p.Y(w.low * 100)}, {x, p.Y(w.high * 100)}, 2.5f, faded);
        for (float v : {w.low, w.high}) c.Line({x - 4, p.Y(v * 100)}, {x + 4, p.Y(v * 100)}, 2, faded);
    }
}

// A band behind each chapter's levels, with the chapter's name on top.
void ChapterBands(PixelCanvas& c, const ChartText& text, const Plot& p, const std::vector<LevelStats>& levels, float slot,
                  bool named) {
    for (size_t i = 0; i < levels.size();) {
        const int chapter = levels[i].level / 20;
        size_t end = i;
        while (end < levels.size() && levels[end].level / 20 == chapter) ++end;
        const float x0 = p.box.x0 + float(i) * slot, x1 = p.box.x0 + float(end) * slot;
        c.RoundRect({x0 + 1, p.box.y0, x1 - 1, p.box.y1}, 0, kBands[std::min(chapter, 2)]);
        if (named) {
            const std::string name = "Chapter " + std::to_string(chapter + 1);
            text.Draw(c, name, {(x0 + x1) / 2 - text.Measure(name, 22) / 2, p.box.y0 - 32}, 22, kText);
        }
        i = end;
    }
}

// The level numbers 1, 10, 20 ... under a plot.
void LevelTicks(PixelCanvas& c, const ChartText& text, const Plot& p, const std::vector<LevelStats>& levels,
                float slot) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = levels[i].level + 1;
        if (n != 1 && n % 10 != 0) continue;
        const float x = p.box.x0 + (float(i) + 0.5f) * slot;
        Number(c, text, std::to_string(n), {x, p.box.y1 + 22}, 20, false);
    }
}

// One player's values as a line with dots, a value per level.
void Series(PixelCanvas& c, const Plot& p, const std::vector<float>& values, float slot, Color color) {
    std::vector<Vec2> points;
    for (size_t i = 0; i < values.size(); ++i)
        points.push_back({p.box.x0 + (float(i) + 0.5f) * slot, p.Y(values[i])});
    if (points.size() > 1) c.Polyline(points, 3, color);
    for (Vec2 q : points) c.Circle(q, 4.5f, color);
}

}  // namespace

bool ReportChart::Write(const std::string& path, const std::vector<PlayerReport>& players) const {
    PixelCanvas c(width, height);
    c.Clear(kBackground);
    ChartText text;
    if (!font.empty()) text.Load(font);
    const std::vector<LevelStats> none;
    const std::vector<LevelStats>& levels = players.empty() ? none : players.front().levels;
    const size_t n = std::max<size_t>(levels.size(), 1);
    const float plotWidth = float(width) - kLeft - kRight;
    const float slot = plotWidth / float(n);
    const Plot rates{{kLeft, 150, kLeft + plotWidth, float(height) * 0.6f}, 100};
    const Plot left{{kLeft, float(height) * 0.6f + 100, kLeft + plotWidth, float(height) - 70}, 150};

    text.Draw(c, "Maze Rally levels: first-try win rate and time left, by player", {kLeft, 18}, 34, kText);
    // The legend, at the top right: a short line in each player's colour and its name.
    float legendX = float(width) - kRight;
    for (size_t k = players.size(); k-- > 0;) {
        const float w = text.Measure(players[k].name, 24);
        legendX -= w + 70;
        c.Line({legendX, 36}, {legendX + 40, 36}, 4, kPlayers[std::min<size_t>(k, 2)]);
        text.Draw(c, players[k].name, {legendX + 50, 22}, 24, kText);
    }

    text.Draw(c, "Win rate at the first try (%), with 95 % intervals; light: the target band, red: the 35 % floor",
              {kLeft, rates.box.y0 - 72}, 24, kText);
    ChapterBands(c, text, rates, levels, slot, true);
    TargetBands(c, rates, levels, slot);
    Grid(c, text, rates, {0, 25, 50, 75, 100}, "%");
    LevelTicks(c, text, rates, levels, slot);

    text.Draw(c, "Median time left at a win (seconds)", {kLeft, left.box.y0 - 44}, 24, kText);
    ChapterBands(c, text, left, levels, slot, false);
    Grid(c, text, left, {0, 30, 60, 90, 120, 150}, "");
    LevelTicks(c, text, left, levels, slot);
    const std::string axis = "Level";
    text.Draw(c, axis, {kLeft + plotWidth / 2 - text.Measure(axis, 24) / 2, float(height) - 36}, 24, kText);

    for (size_t k = 0; k < players.size(); ++k) {
        std::vector<float> wins, time;
        for (const LevelStats& s : players[k].levels) {
            wins.push_back(s.WinRate() * 100);
            time.push_back(LevelStats::Median(s.timeLeft));
        }
        const float offset = (float(k) - float(players.size() - 1) / 2) * std::min(8.f, slot / 4);
        Intervals(c, rates, players[k].levels, slot, offset, kPlayers[std::min<size_t>(k, 2)]);
        Series(c, rates, wins, slot, kPlayers[std::min<size_t>(k, 2)]);
        Series(c, left, time, slot, kPlayers[std::min<size_t>(k, 2)]);
    }
    return WritePng(path, c.Pixels());
}

}  // namespace mr
