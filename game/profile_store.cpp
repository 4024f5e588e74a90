// The store's own work: which file it reads, where it writes, the current profile and additions.
// The bytes of the file are save_file.cpp's.

#include "game/profile_store.h"

#include "framework/safe_file.h"
#include "framework/save_folder.h"
#include "framework/screen_fade.h"
#include "framework/steam.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

cProfileStore g_ProfileStore;
sProfile* g_CurrentProfile = nullptr;

namespace
{

// The path of a file in the save folder; empty without a save folder, or when the path would not
// fit the folder's buffer (it is never cut short).
std::string SaveFolderPath(const char* fileName)
{
    if (g_SaveFolder[0] == '\0')
        return {};
    std::string path = std::string(g_SaveFolder) + "/" + fileName;
    return path.size() < kSaveFolderSize ? path : std::string();
}

// The old file stays in place until the new one replaces it.
bool KeepAside(const std::string& path)
{
    std::error_code error;
    std::filesystem::copy_file(path, SaveFolderPath(cProfileStore::kKeptAsideName),
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error || !std::filesystem::exists(path, error);
}

int ReadMusicVolumeOption()
{
    return g_ProfileStore.musicVolume;
}

} // namespace

void cProfileStore::Load()
{
    g_ReadMusicVolumeOption = ReadMusicVolumeOption;
    const std::string savePath = SaveFolderPath(kFileName);
    std::optional<std::vector<uint8_t>> bytes;
    if (!savePath.empty())
        bytes = ReadWholeFile(savePath.c_str());
    const bool inSaveFolder = bytes.has_value();
    if (!bytes)
        bytes = ReadWholeFile(kFileName);
    if (bytes && !ReadStore(*bytes))
        keepAsideOnSave = inSaveFolder;

    g_CurrentProfile = nullptr;
    const uint64_t user = g_Steam ? g_Steam->GetUserId() : 0;
    for (sProfile& profile : profiles)
    {
        if (profile.accountId == user)
        {
            g_CurrentProfile = &profile;
            return;
        }
    }
    Add(g_Steam ? g_Steam->GetPlayerName(0) : "", 0);
    g_CurrentProfile->accountId = user;
    Save();
}

bool cProfileStore::Save()
{
    // Without a save folder the shell has told the player at start.
    if (g_SaveFolder[0] == '\0')
        return false;
    const std::string path = SaveFolderPath(kFileName);
    if (path.empty())
        errno = ENAMETOOLONG; // the folder's name leaves no room for the file's
    else if (keepAsideOnSave && KeepAside(path))
        keepAsideOnSave = false;
    const bool saved = !path.empty() && !keepAsideOnSave && ReplaceWholeFile(path.c_str(), WriteStore());
    // Once is enough: the game saves after every lasting change, and would repeat it all along.
    if (!saved && !saveFailureTold)
    {
        std::fprintf(stderr, "Could not save the progress to %s/%s (%s); the game goes on without saving.\n",
                     g_SaveFolder, kFileName, std::strerror(errno));
        saveFailureTold = true;
    }
    return saved;
}

void cProfileStore::Add(const char* name, uint8_t title)
{
    sProfile profile;
    CopyProfileName(profile.name, name);
    profile.title = title;
    if (profiles.size() < kMaxProfiles)
        profiles.push_back(profile);
    else
        profiles.back() = profile;
    selected = uint8_t(profiles.size() - 1);
    g_CurrentProfile = &profiles.back();
}
