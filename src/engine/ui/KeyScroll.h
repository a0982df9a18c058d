#pragma once
// A list that the keys page through: when the key focus would leave it up or
// down, the list is asked to show its previous or next page first.
namespace mr {

struct IKeyScrollHandler {
    // Shows the next page (+1) or the previous one (-1); false when there is none that way (or it cannot now).
    virtual bool OnKeyScroll(int pages) = 0;
    virtual ~IKeyScrollHandler() = default;
};

}  // namespace mr
