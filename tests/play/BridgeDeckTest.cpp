// Which car positions a bridge carries: those whose nearest cell is the bridge's, halves rounded upward as the
// tilemap rounds.
#include <gtest/gtest.h>

#include "play/BridgeDeck.h"

namespace mr {
namespace {

TEST(BridgeDeck, CarriesACarWhoseNearestCellIsABridges) {
    BridgeDeck deck;
    deck.cells = {{3, 2}, {7, 5}};
    struct Case { Vec2 car; bool carried; };
    for (const Case& c : {Case{{3, 2}, true}, Case{{3.49f, 2}, true}, Case{{2.5f, 2}, true}, Case{{3.5f, 2}, false},
                          Case{{2.49f, 2}, false}, Case{{3, 1.7f}, true}, Case{{3, 2.49f}, true}, Case{{3, 1.49f}, false},
                          Case{{3, 2.5f}, false}, Case{{7, 5}, true}, Case{{7, 2}, false}, Case{{3, 5}, false}})
        EXPECT_EQ(deck.Carries(c.car), c.carried) << c.car.x << ", " << c.car.y;
    EXPECT_FALSE(deck.CarriesCar()) << "no car";
}

}  // namespace
}  // namespace mr
