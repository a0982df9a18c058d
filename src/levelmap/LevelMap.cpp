/*
 * Passes reading and writing on to LevelMapReader and LevelMapWriter, and keeps the three tile
 * layers at width * height entries.
 */
#include "levelmap/LevelMap.h"

#include "levelmap/LevelMapReader.h"
#include "levelmap/LevelMapWriter.h"

namespace mr {

LevelMap LevelMap::Load(const std::string& path) { return LevelMapReader::Read(path); }

void LevelMap::Write(const std::string& path) const { LevelMapWriter::Write(*this, path); }

const std::string& LevelMap::TileAt(const std::vector<std::string>& layer, int x, int y) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    // The size test also covers a layer that was never filled.
    if (!Contains(x, y) || layer.size() != size_t(width) * height) return empty;
    return layer[size_t(Index(x, y))];
}

void LevelMap::Resize(int w, int h) {
    width = w;
    height = h;
    road.assign(size_t(w) * h, "");
    walls.assign(size_t(w) * h, "");
    props.assign(size_t(w) * h, "");
}

}  // namespace mr
