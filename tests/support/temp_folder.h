// A test's own empty folder under the system's temporary folder, removed with
// everything in it when the object goes. The name is made unique by the
// system (mkdtemp), so tests and test programs run side by side never share
// a folder or find one another's files.
#pragma once

#include <filesystem>
#include <string>

class cTempFolder
{
  public:
    // `prefix` starts the folder's name, to tell whose a left-over folder is.
    explicit cTempFolder(const std::string& prefix);
    ~cTempFolder();
    cTempFolder(const cTempFolder&) = delete;
    cTempFolder& operator=(const cTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Makes this the current folder, as the game's run folder is, until the
    // object goes; the folder current before is current again then.
    void MakeCurrent();

  private:
    std::filesystem::path path;
    std::filesystem::path previous;
};
