// An enemy's road as a person guesses it: on along the road, round its bends,
// back from a dead end, and every way at a fork.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "autopilot/RoadGuess.h"

namespace mr {
namespace {

// The points the tracks reach after `seconds`, to a tenth of a cell, sorted, each once.
std::vector<std::pair<float, float>> Reached(const std::vector<EnemyTrack>& tracks, float seconds) {
    std::vector<std::pair<float, float>> points;
    for (const EnemyTrack& t : tracks)
        points.push_back({std::round(t.At(seconds).x * 10) / 10, std::round(t.At(seconds).y * 10) / 10});
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

TEST(RoadGuess, TheRoadIsFollowedRoundBendsBackFromDeadEndsAndEveryWayAtAFork) {
    const auto never = [] { return false; };
    // A crossing at (4, 2); dead end at (1, 2) on the left; the right arm ends at (7, 2).
    const MazeGrid grid = MazeGrid::FromRows({
        "#########",
        "####.####",
        "#.......#",
        "####.####",
        "#########",
    });
    struct Case {
        const char* what;
        Vec2 at, velocity;
        float seconds;
        std::vector<std::pair<float, float>> reached;
    };
    const Case cases[] = {
        {"standing: stays", {2, 2}, {0.05f, 0}, 4, {{2, 2}}},
        {"slow but moving: on along the road", {2, 2}, {0.3f, 0}, 1, {{2.3f, 2}}},
        {"slowly left", {6, 2}, {-0.5f, 0}, 1, {{5.5f, 2}}},
        {"slowly down from the crossing", {4, 2}, {0, -0.5f}, 1, {{4, 1.5f}}},
        {"toward the dead end: there, then back", {2, 2}, {-1, 0}, 2, {{2, 2}}},
        {"into the crossing: straight, up and down", {3, 2}, {1, 0}, 2, {{4, 1}, {4, 3}, {5, 2}}},
        {"up a dead end and back: then every way from the crossing", {4, 2}, {0, 1}, 3, {{3, 2}, {4, 1}, {5, 2}}},
        {"at the end of the right arm: back, then every way", {7, 2}, {1, 0}, 4, {{3, 2}, {4, 1}, {4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<EnemyTrack> tracks = RoadGuess::Along(grid, c.at, c.velocity, never);
        const auto got = Reached(tracks, c.seconds);
        ASSERT_EQ(got.size(), c.reached.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // Every waypoint costs a frame's turn, so a long way falls a little short.
            EXPECT_NEAR(got[i].first, c.reached[i].first, 0.15f);
            EXPECT_NEAR(got[i].second, c.reached[i].second, 0.15f);
        }
    }
}

TEST(RoadGuess, AForkOnOneSideAndAComblikeRoadKeepToAFewTracks) {
    const auto never = [] { return false; };
    // A side road up at x 3 only; then a comb of side roads up at x 5, 7, 9 and 11; the road ends at x 12.
    const MazeGrid grid = MazeGrid::FromRows({
        "##############",
        "###.#.#.#.#.##",
        "#...........##",
        "##############",
    });
    // From x 2 heading right: after a second it is either one cell up the side road or on along the road.
    const auto oneSide = Reached(RoadGuess::Along(grid, {2, 1}, {1, 0}, never), 1.1f);
    ASSERT_EQ(oneSide.size(), 2u);
    EXPECT_NEAR(oneSide[0].first, 3, 0.15f);
    EXPECT_NEAR(oneSide[0].second, 1.1f, 0.15f) << "just into the side road";
    EXPECT_NEAR(oneSide[1].first, 3.1f, 0.15f);
    EXPECT_NEAR(oneSide[1].second, 1, 0.15f) << "on along the road";
    // Five side roads, but only four tracks: the nearest forks are followed, the rest of the way is one guess.
    const std::vector<EnemyTrack> comb = RoadGuess::Along(grid, {2, 1}, {1, 0}, never);
    EXPECT_EQ(comb.size(), size_t(RoadGuess::kMostWays));
    // Which side road each track goes up (none: on along the road to its end).
    std::vector<int> sideRoads;
    for (const EnemyTrack& t : comb) {
        int up = 0;
        for (float s = 0; s < 12 && up == 0; s += 0.05f)
            if (t.At(s).y > 1.5f) up = int(std::lround(t.At(s).x));
        sideRoads.push_back(up);
    }
    std::sort(sideRoads.begin(), sideRoads.end());
    EXPECT_EQ(sideRoads, (std::vector<int>{3, 5, 7, 11})) << "the nearest three side roads, and the road on to its bend";

}

TEST(RoadGuess, OutOfTracksAtAJunctionOfTwoSidesTheSidePickedIsTaken) {
    // Side roads up at x 3, 5 and 7 take the tracks; the road ends at x 9 in a junction up and down.
    const MazeGrid grid = MazeGrid::FromRows({
        "###########",
        "#########.#",
        "###.#.#.#.#",
        "#.........#",
        "#########.#",
        "#########.#",
        "###########",
    });
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left picked" : "right picked");
        int asked = 0;
        const std::vector<EnemyTrack> tracks = RoadGuess::Along(grid, {2, 3}, {1, 0}, [&] {
            ++asked;
            return left;
        });
        EXPECT_GE(asked, 1) << "asked where the tracks ran out";
        // After 8.5 s only the track that stayed on the road has come to the junction's arms.
        std::vector<Vec2> there;
        for (const EnemyTrack& t : tracks)
            if (t.At(8.5f).x > 8.5f) there.push_back(t.At(8.5f));
        ASSERT_EQ(there.size(), 1u);
        EXPECT_NEAR(there[0].x, 9, 0.15f);
        if (left) EXPECT_GT(there[0].y, 3.5f) << "up: the driver's left";
        else EXPECT_LT(there[0].y, 2.5f) << "down: the driver's right";
    }
}

}  // namespace
}  // namespace mr
