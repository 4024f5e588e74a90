#pragma once
// Reads one level stage from the pack "data/levels.dat" or from a single level
// file (the bonus levels) and builds its sLevelDesc. Owned by the game; the
// stage start is its only caller.
//
// Everything taken from a file is checked before use: a record whose counts
// or lengths run past its end, a pack path outside the size table, a picture
// name that cannot have a companion or a file too short for its header loads
// nothing (null), exactly like a missing file.

#include "game/level_format.h"
#include "game/level_raw.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct sLevelDesc;
struct sPointList;

class cLevelLoader
{
  public:
    // The largest record a single level file may hold (the pack's largest is
    // under 6 KB); a longer file is refused before anything is read.
    static constexpr uint32_t kMaxSingleRecordBytes = 1u << 20;

    cLevelLoader() = default;
    cLevelLoader(const cLevelLoader&) = delete;
    cLevelLoader& operator=(const cLevelLoader&) = delete;

    // Paths beginning with "data/level" name a stage of the pack by the
    // pattern "data/level%d_%d" (level 0-12, stage 1-3); any other path is a
    // single level file. Null when the stage does not load. A missing
    // picture or object texture does not fail the load: the texture manager
    // supplies its error texture. (Defined in level_desc.cpp.)
    std::unique_ptr<sLevelDesc> Load(const char* path);

    // The same reading, up to the parsed record: no sprite, no texture.
    std::unique_ptr<sLevelRaw> LoadRaw(const char* path);

    // Fresh copies of the polygons as point lists the description owns.
    static void CopyPointLists(std::vector<sPointList>& destination,
                                  const std::vector<sLevelPolygon>& source);

    // XORs a record in place with the scramble key, from key index 0.
    static void Descramble(uint8_t* buffer, size_t length);

  private:
    friend class cLevelLoaderProbe;

    // Reads and classifies the header of the open file: the magic (record
    // form) or an XML declaration (text form, recognised but never loaded).
    bool ReadHeader();
    // Reads one line of the text form and normalises its quotes and '>'.
    void ReadTextLine();
    // Where the stage's record lies in the open file; false when the file or
    // the path does not name one.
    bool LocateRecord(const char* path, bool pack, long& offset, uint32_t& size);
    // Reads, descrambles and parses `size` bytes at the file's position.
    bool ParseRecord(uint32_t size);

    std::unique_ptr<sLevelRaw> raw;
    std::string line;
    size_t lineStart = 0;
    bool recordForm = false;
    std::FILE* file = nullptr;
};
