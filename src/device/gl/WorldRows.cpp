#include "device/gl/WorldRows.h"

#include <algorithm>
#include <cmath>

namespace mr {

namespace {
// Whether a command is a plain opaque rectangle the framebuffer's full width across.
bool OpaqueBand(const DrawCommand& c, int width) {
    if (c.kind != DrawCommand::Kind::Quad || c.image || c.color.a < 1) return false;
    const auto& p = c.corners;
    bool upright = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
    return upright && std::min(p[0].x, p[1].x) <= 0 && std::max(p[0].x, p[1].x) >= float(width);
}
}  // namespace

WorldRows WorldRows::Of(const DrawList& list) {
    WorldRows rows{0, list.height};
    for (const DrawCommand& c : list.commands) {
        if (c.InWorld() || !OpaqueBand(c, list.width)) continue;
        float low = std::min(c.corners[0].y, c.corners[2].y), high = std::max(c.corners[0].y, c.corners[2].y);
        // A row is painted over when its middle lies in the band; the rows kept may only err towards more.
        if (high >= float(list.height)) rows.top = std::min(rows.top, int(std::ceil(low)));
        if (low <= 0) rows.bottom = std::max(rows.bottom, int(std::floor(high)));
    }
    return rows;
}

}  // namespace mr
