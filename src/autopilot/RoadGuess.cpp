#include "autopilot/RoadGuess.h"

#include <cmath>

namespace mr {

namespace {
constexpr float kStanding = 0.1f;   // units per second below which a car is taken to stand

// The axis step nearest a direction.
GridCell Heading(Vec2 v) {
    if (std::fabs(v.x) >= std::fabs(v.y)) return {v.x > 0 ? 1 : -1, 0};
    return {0, v.y > 0 ? 1 : -1};
}

GridCell Left(GridCell d) { return {-d.y, d.x}; }
GridCell Right(GridCell d) { return {d.y, -d.x}; }
GridCell Back(GridCell d) { return {-d.x, -d.y}; }

// One way being followed: its waypoints so far, the cell reached and the way it drives.
struct Way {
    std::vector<Vec2> waypoints;
    GridCell at;
    GridCell heading;
    int cells = 0;
};
}  // namespace

std::vector<EnemyTrack> RoadGuess::Along(const MazeGrid& grid, Vec2 position, Vec2 velocity,
                                         const std::function<bool()>& pickLeft) {
    EnemyTrack base;
    base.position = position;
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    if (speed < kStanding) {
        base.straight = true;
        return {base};
    }
    base.speed = speed;
    Way first;
    first.heading = Heading(velocity);
    first.at = GridCell::Nearest(position);
    // The cell it drives to first: the one it is on when still short of its middle, else the next.
    const Vec2 toMiddle = first.at.Point() - position;
    if (toMiddle.x * float(first.heading.x) + toMiddle.y * float(first.heading.y) <= 0 &&
        grid.Free(first.at + first.heading))
        first.at = first.at + first.heading;
    first.waypoints.push_back(first.at.Point());
    std::vector<Way> open{first}, done;
    while (!open.empty()) {
        Way w = open.back();
        open.pop_back();
        for (; w.cells < kCells; ++w.cells) {
            std::vector<GridCell> options;
            for (GridCell turn : {w.heading, Left(w.heading), Right(w.heading)})
                if (grid.Free(w.at + turn)) options.push_back(turn);
            if (options.empty() && grid.Free(w.at + Back(w.heading))) options.push_back(Back(w.heading));
            if (options.empty()) break;   // nowhere to go: it stands at the end
            // A fork: each further way is followed on its own while tracks are left.
            for (size_t o = 1; o < options.size(); ++o)
                if (open.size() + done.size() + 2 <= size_t(kMostWays)) {
                    Way other = w;
                    other.waypoints.push_back(w.at.Point());
                    other.heading = options[o];
                    other.at = w.at + options[o];
                    ++other.cells;
                    open.push_back(other);
                } else if (o == 1 && !grid.Free(w.at + w.heading) && pickLeft() == (options[o] == Left(w.heading))) {
                    options[0] = options[o];   // out of tracks at a T: the side picked
                }
            if (!(options[0] == w.heading)) w.waypoints.push_back(w.at.Point());
            w.heading = options[0];
            w.at = w.at + w.heading;
        }
        done.push_back(w);
    }
    std::vector<EnemyTrack> tracks;
    for (Way& w : done) {
        EnemyTrack t = base;
        t.loop = std::move(w.waypoints);
        // The last point is held: the guess goes no further than it follows the road.
        t.loop.push_back(w.at.Point());
        t.loop.push_back(w.at.Point());
        tracks.push_back(std::move(t));
    }
    return tracks;
}

}  // namespace mr
