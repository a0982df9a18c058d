#pragma once
// A control that the keys change in place rather than press (a slider): left
// and right on it step its value instead of moving the key focus away.
namespace mr {

struct IKeyAdjustHandler {
    // One step down (-1) or up (+1).
    virtual void OnKeyAdjust(int steps) = 0;
    virtual ~IKeyAdjustHandler() = default;
};

}  // namespace mr
