#pragma once
// The painter's GLSL ES 1.00 sources: one vertex stage; a sprite stage, with
// two lighter ones for plain colours and for pictures drawn as they are; and
// the item dissolve.

namespace mr::shaders {

// Positions are mapped to clip space by uView (scale in xy, offset in zw); uTint multiplies colours.
inline constexpr const char* kVertex = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec4 uView;
uniform vec4 uTint;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor * uTint;
}
)";

// The head of a stage that reads a texture: texture coordinates in high precision where there is one, as a
// picture in a large atlas page needs more than medium precision's ten bits.
#define MAZERALLY_TEXTURE_STAGE_HEAD      \
    "precision mediump float;\n"          \
    "uniform sampler2D uTexture;\n"       \
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n" \
    "varying highp vec2 vTexCoord;\n"     \
    "#else\n"                             \
    "varying vec2 vTexCoord;\n"           \
    "#endif\n"

// A premultiplied texture times a premultiplied colour.
inline constexpr const char* kSprite = MAZERALLY_TEXTURE_STAGE_HEAD R"(
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// A premultiplied colour alone, for plain quads (no texture to read).
inline constexpr const char* kPlain = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

// A premultiplied texture as it is, for opaque tiles in plain white (the sprite stage without its product).
inline constexpr const char* kPicture = MAZERALLY_TEXTURE_STAGE_HEAD R"(
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord);
}
)";

// The sprite breaks up along a value-noise pattern: 0 whole, 1 gone, with a
// brief glowing rim where it is just breaking.
inline constexpr const char* kDissolve = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uDissolveAmount;
varying vec2 vTexCoord;
varying vec4 vColor;
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float valueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float bottom = mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x);
    float top = mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x);
    return mix(bottom, top, u.y);
}
void main() {
    vec4 c = texture2D(uTexture, vTexCoord) * vColor;
    float n = valueNoise(vTexCoord * 6.0) * 0.65 + valueNoise(vTexCoord * 17.0) * 0.35;
    float threshold = clamp(uDissolveAmount, 0.0, 1.0) * 1.05;
    if (n < threshold) discard;
    float rim = (1.0 - smoothstep(0.0, 0.07, n - threshold)) * step(0.001, threshold);
    vec3 glow = vec3(1.0, 0.78, 0.3) * c.a;
    gl_FragColor = vec4(mix(c.rgb, glow, rim), c.a);
}
)";

}  // namespace mr::shaders
