#pragma once
// What the customization charges, in tokens; the garage's builder sets them from the content.

namespace mr {

struct CustomizationPrices {
    int color = 0;            // an unowned colour
    int licensePlate = 0;     // an unowned plate
    int horn = 0;             // an unowned horn
    int darkenedWindow = 0;   // darkened windows the car lacks
    int spoiler = 0;          // a spoiler the car lacks
};

}  // namespace mr
