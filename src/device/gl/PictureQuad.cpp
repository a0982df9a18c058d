#include "device/gl/PictureQuad.h"

#include <algorithm>

namespace mr {

namespace {
// The stretch [s0, s1] of 0..1 where a coordinate running from a (at 0) to b (at 1) lies in [lo, hi].
void Stretch(float lo, float hi, float a, float b, float& s0, float& s1) {
    float p = (lo - a) / (b - a), q = (hi - a) / (b - a);
    s0 = std::max(0.f, std::min(p, q));
    s1 = std::min(1.f, std::max(p, q));
}
}  // namespace

bool PictureQuad::Trim(const PictureCoverage& coverage) {
    if (coverage.empty()) return false;
    if (u1 == u0 || v1 == v0) return true;
    Vec2 origin = corners[0], across = corners[1] - corners[0], up = corners[3] - corners[0];
    Vec2 miss = corners[2] - (corners[1] + up);
    float extent = std::max(across.Magnitude(), up.Magnitude());
    if (miss.Magnitude() > extent * 1e-4f) return true;
    // s runs along the bottom edge (u from u0 to u1), t up the left edge (v from v1 to v0).
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    Stretch(coverage.u0, coverage.u1, u0, u1, s0, s1);
    Stretch(coverage.v0, coverage.v1, v1, v0, t0, t1);
    if (s1 <= s0 || t1 <= t0) return false;
    if (s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1) return true;
    auto at = [&](float s, float t) { return origin + across * s + up * t; };
    corners = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    float du = u1 - u0, dv = v0 - v1;
    float left = u0 + du * s0, right = u0 + du * s1, bottom = v1 + dv * t0, top = v1 + dv * t1;
    u0 = left;
    u1 = right;
    v1 = bottom;
    v0 = top;
    return true;
}

}  // namespace mr
