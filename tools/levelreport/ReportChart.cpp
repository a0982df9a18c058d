/*
 * Lays out two plots, one above the other, on a single canvas and hands its pixels to the PNG
 * writer. Write fixes the geometry first: the plot width is shared out in slots of equal width,
 * one per level, and the bands, level numbers and player lines are placed by slot index, so they
 * line up only while they get the same levels and slot. Heights go through Plot::Y. The order of
 * calls is the order of painting: in both plots the bands go down before the grid, and the
 * players' lines come last, on top of everything.
 */
#include "ReportChart.h"

#include <algorithm>

#include "ChartText.h"
#include "SegmentDigits.h"
#include "art/Canvas.h"
#include "art/PngFile.h"

namespace mr {

namespace {

constexpr Color kBackground = Color::Hex(0x1b2329);
constexpr Color kGrid = Color::Hex(0x3a4650);
constexpr Color kText = Color::Hex(0xc9d3da);
// The low alpha keeps the bands faint over the background. Both colour tables hold three entries,
// so their users clamp the index to 2 and a fourth chapter or player repeats the last colour.
constexpr Color kBands[3] = {Color::Hex(0x4f9d69, 0.16f), Color::Hex(0xd9893b, 0.16f), Color::Hex(0x6aa7e0, 0.16f)};
constexpr Color kPlayers[3] = {Color::Hex(0x6aa7e0), Color::Hex(0xf2a541), Color::Hex(0xe05a5a)};
constexpr float kLeft = 120, kRight = 40;   // margins beside the plots

// A plot area: its box and the range of values it shows.
struct Plot {
    Box box;
    float top;   // the value at the top edge (the bottom is 0)
    // Canvas y grows downwards, so a larger value gives a smaller y. Values outside the range stay
    // on the edge: with a top of 150, 75 lands halfway up and 180 on the top edge.
    float Y(float v) const { return box.y1 - std::clamp(v / top, 0.f, 1.f) * box.H(); }
};

// Horizontal grid lines with their values at the left.
void Grid(Canvas& c, const Plot& p, const std::vector<float>& values, const std::string& unit) {
    for (float v : values) {
        const float y = p.Y(v);
        c.Line({p.box.x0, y}, {p.box.x1, y}, 1.5f, kGrid);
        const std::string label = std::to_string(int(v)) + unit;
        // Right-aligned, 14 pixels short of the plot; taking off 9, half the digit height, centres
        // the label on its grid line.
        SegmentDigits::Draw(c, label, {p.box.x0 - 14 - SegmentDigits::Measure(label, 18), y - 9}, 18, kText);
    }
}

// A band behind each chapter's levels, with the chapter's name on top.
void ChapterBands(Canvas& c, const ChartText& text, const Plot& p, const std::vector<LevelStats>& levels, float slot,
                  bool named) {
    for (size_t i = 0; i < levels.size();) {
        // The level is an index from 0 with twenty to a chapter, so index 19 gives chapter 0 and
        // index 20 chapter 1.
        const int chapter = levels[i].level / 20;
        // Finds the end of the run of levels in this chapter. A report on part of a chapter gets a
        // narrower band: indices 15 to 24 make two bands of five slots. Levels must be in order,
        // or a chapter would be split.
        size_t end = i;
        while (end < levels.size() && levels[end].level / 20 == chapter) ++end;
        const float x0 = p.box.x0 + float(i) * slot, x1 = p.box.x0 + float(end) * slot;
        c.RoundRect({x0 + 1, p.box.y0, x1 - 1, p.box.y1}, 0, kBands[std::min(chapter, 2)]);
        if (named) {
            const std::string name = "Chapter " + std::to_string(chapter + 1);
            text.Draw(c, name, {(x0 + x1) / 2 - text.Measure(name, 22) / 2, p.box.y0 - 32}, 22, kText);
        }
        // The end is at least one past i, so the loop always moves on.
        i = end;
    }
}

// The level numbers 1, 10, 20 ... under a plot.
void LevelTicks(Canvas& c, const Plot& p, const std::vector<LevelStats>& levels, float slot) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = levels[i].level + 1;
        if (n != 1 && n % 10 != 0) continue;
        const std::string label = std::to_string(n);
        // The middle of the slot, as in Series, so that a number stands under its level's dot.
        const float x = p.box.x0 + (float(i) + 0.5f) * slot;
        SegmentDigits::Draw(c, label, {x - SegmentDigits::Measure(label, 16) / 2 + 3, p.box.y1 + 10}, 16, kText);
    }
}

// One player's values as a line with dots, a value per level.
void Series(Canvas& c, const Plot& p, const std::vector<float>& values, float slot, Color color) {
    std::vector<Vec2> points;
    for (size_t i = 0; i < values.size(); ++i)
        points.push_back({p.box.x0 + (float(i) + 0.5f) * slot, p.Y(values[i])});
    // A line needs two points; a report of a single level shows just the dot.
    if (points.size() > 1) c.Polyline(points, 3, color);
    for (Vec2 q : points) c.Circle(q, 4.5f, color);
}

}  // namespace

bool ReportChart::Write(const std::string& path, const std::vector<PlayerReport>& players) const {
    Canvas c(width, height);
    c.Clear(kBackground);
    ChartText text;
    if (!font.empty()) text.Load(font);
    const std::vector<LevelStats> none;
    // The first player's levels set the slots for all players, and Series goes by index alone, so
    // the players must cover the same levels in the same order.
    const std::vector<LevelStats>& levels = players.empty() ? none : players.front().levels;
    // At least one slot, so that an empty report does not divide by zero.
    const size_t n = std::max<size_t>(levels.size(), 1);
    const float plotWidth = float(width) - kLeft - kRight;
    const float slot = plotWidth / float(n);
    // At the default height of 1000 this plot runs from y 150 to 600 and the one below from 700 to
    // 930; the gaps hold titles, chapter names and level numbers.
    const Plot rates{{kLeft, 150, kLeft + plotWidth, float(height) * 0.6f}, 100};
    const Plot left{{kLeft, float(height) * 0.6f + 100, kLeft + plotWidth, float(height) - 70}, 150};

    text.Draw(c, "Maze Rally levels: first-try win rate and time left, by player", {kLeft, 18}, 34, kText);
    // The legend, at the top right: a short line in each player's colour and its name.
    float legendX = float(width) - kRight;
    // Goes backwards because the legend grows leftwards from the right margin, which leaves the
    // first player leftmost. The test compares before it decrements, so the unsigned k ends the
    // loop after 0 without wrapping.
    for (size_t k = players.size(); k-- > 0;) {
        const float w = text.Measure(players[k].name, 24);
        // The 70 pixels are the 40 of the line, 10 up to the name and 20 to the next entry.
        legendX -= w + 70;
        c.Line({legendX, 36}, {legendX + 40, 36}, 4, kPlayers[std::min<size_t>(k, 2)]);
        text.Draw(c, players[k].name, {legendX + 50, 22}, 24, kText);
    }

    text.Draw(c, "Win rate at the first try (%)", {kLeft, rates.box.y0 - 72}, 24, kText);
    ChapterBands(c, text, rates, levels, slot, true);
    Grid(c, rates, {0, 25, 50, 75, 100}, "%");
    LevelTicks(c, rates, levels, slot);

    text.Draw(c, "Median time left at a win (seconds)", {kLeft, left.box.y0 - 44}, 24, kText);
    ChapterBands(c, text, left, levels, slot, false);
    Grid(c, left, {0, 30, 60, 90, 120, 150}, "");
    LevelTicks(c, left, levels, slot);
    const std::string axis = "Level";
    text.Draw(c, axis, {kLeft + plotWidth / 2 - text.Measure(axis, 24) / 2, float(height) - 36}, 24, kText);

    for (size_t k = 0; k < players.size(); ++k) {
        std::vector<float> wins, time;
        for (const LevelStats& s : players[k].levels) {
            wins.push_back(s.WinRate() * 100);
            time.push_back(LevelStats::Median(s.timeLeft));
        }
        Series(c, rates, wins, slot, kPlayers[std::min<size_t>(k, 2)]);
        Series(c, left, time, slot, kPlayers[std::min<size_t>(k, 2)]);
    }
    return WritePng(path, c.Pixels());
}

}  // namespace mr
