// A copy of the run folder that a test may damage. Every file is a link to the run folder's own,
// so the copy is made at once whatever the content weighs; a file the test removes or rewrites
// changes in the copy only. Removed with everything in it when the object goes.
#pragma once

#include "support/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class cRunFolderCopy
{
  public:
    cRunFolderCopy();

    const std::filesystem::path& Path() const { return folder.Path(); }
    // `file` is relative to the run folder, such as "textures/level01_1.tga".
    void Remove(const std::string& file);
    void Rewrite(const std::string& file, const std::vector<uint8_t>& bytes);
    // The run folder's own file again.
    void Restore(const std::string& file);
    // The bytes the run folder itself holds.
    static std::vector<uint8_t> Original(const std::string& file);

  private:
    void Link(const std::filesystem::path& file);

    cTempFolder folder{"dorvek_run_copy"};
};
