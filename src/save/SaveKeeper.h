#pragma once
// What every save file's keeper shares: its file, written whole, and opened with its checks, its repair
// and its last good copy.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"
#include "save/SaveRepair.h"

namespace mr {

class SaveKeeper {
public:
    virtual ~SaveKeeper() = default;

    // What the file holds, as it stands now.
    virtual Json ToJson() const = 0;
    // Writes the whole file.
    void Saved() const;

protected:
    // Keeps `fileName`; a usable file holds every one of `needed` keys.
    SaveKeeper(const char* fileName, std::initializer_list<const char*> needed);
    SaveKeeper(const SaveKeeper&) = default;
    SaveKeeper& operator=(const SaveKeeper&) = default;

    // Loads the file, or its last good copy, through Take (values brought into range are written back);
    // false when neither could be used, leaving the first-run values.
    bool OpenFile();
    // Takes over the content of a file that parses and holds every needed key; false when it cannot be used.
    virtual bool Take(const Json& file, SaveRepair& repair) = 0;

private:
    // Parses `text` and hands it to Take; false when it is unusable.
    bool Load(const std::string& text, SaveRepair& repair);

    const char* file;                  // the file name in the data directory
    std::vector<const char*> needed;   // keys the game cannot do without
};

}  // namespace mr
