#pragma once
// Whether the car buy panel of the garage is open.

namespace mr {

// `buyTokensBuyCar` while the car buy panel is open, `none` otherwise.
enum class StatusBuyButton { none, buyTokensBuyCar };

}  // namespace mr
