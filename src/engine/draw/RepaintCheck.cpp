/*
 * Decides whether a frame must be painted by flattening its drawing list into bytes and comparing
 * them with those of the last list that needed a paint. Tilemaps and pictures go in as address and
 * version, so a change made in place is noticed only through a new version.
 */
#include "engine/draw/RepaintCheck.h"

#include <cstring>
#include <type_traits>

#include "engine/draw/Tilemap.h"
#include "engine/ui/UIText.h"

namespace mr {
namespace {

template <class T>
void Add(std::string& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void AddPicture(std::string& out, const ImagePtr& image) {
    Add(out, image.get());
    Add(out, image ? image->version : 0u);
}

void AddText(std::string& out, const UIText& text) {
    // The length goes first, so the characters cannot be mistaken for the fields that follow.
    Add(out, text.text.size());
    out += text.text;
    Add(out, text.fontSize);
    Add(out, text.alignment);
    Add(out, text.bold);
}

}  // namespace

void RepaintCheck::Describe(const DrawList& list, std::string& out) {
    Add(out, list.width);
    Add(out, list.height);
    Add(out, list.background);
    Add(out, list.hasCamera);
    if (list.hasCamera) Add(out, list.view);
    Add(out, list.commands.size());
    for (const DrawCommand& c : list.commands) {
        Add(out, c.kind);
        Add(out, c.color);
        switch (c.kind) {
        case DrawCommand::Kind::Tilemap:
            Add(out, c.tilemap);
            Add(out, c.tilemap ? c.tilemap->version() : 0ul);
            Add(out, c.origin);
            break;
        case DrawCommand::Kind::Sprite:
        case DrawCommand::Kind::Quad:
            AddPicture(out, c.image);
            Add(out, c.corners);
            Add(out, std::array<float, 5>{c.u0, c.v0, c.u1, c.v1, c.dissolveAmount});
            break;
        case DrawCommand::Kind::Text:
            if (c.text) AddText(out, *c.text);
            Add(out, c.box);
            Add(out, std::array<float, 2>{c.pixelSize, c.placeScale});
            Add(out, c.placeOffset);
            break;
        }
    }
}

bool RepaintCheck::NeedsPaint(const DrawList& list) {
    current.clear();
    Describe(list, current);
    // A description holds at least the frame's size, so an empty one can only mean that nothing
    // counts as painted.
    if (!painted.empty() && current == painted) return false;
    // Swapping keeps both buffers' memory for the next frame.
    painted.swap(current);
    return true;
}

}  // namespace mr
