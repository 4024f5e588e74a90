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
#include <string>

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

// Copies the save folder's file aside before a save replaces it. Empty once it is kept (or is gone,
// so there is nothing to keep), else why not: the copy's own reason, which errno does not hold.
std::string KeepAside(const std::string& path)
{
    const std::string keptAside = SaveFolderPath(cProfileStore::kKeptAsideName);
    if (keptAside.empty())
        return std::strerror(ENAMETOOLONG);
    std::error_code error;
    std::filesystem::copy_file(path, keptAside, std::filesystem::copy_options::overwrite_existing, error);
    std::error_code unknown;
    if (!error || (!std::filesystem::exists(path, unknown) && !unknown))
        return {};
    return std::string("the file there could not be kept aside as ") + cProfileStore::kKeptAsideName + ": " +
           error.message();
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
    {
        RemoveAbandonedTemporaryFiles(savePath.c_str());
        bytes = ReadFileUpTo(savePath.c_str(), kMaxFileSize);
    }
    const bool inSaveFolder = bytes.has_value();
    if (!bytes)
        bytes = ReadFileUpTo(kFileName, kMaxFileSize);
    if (bytes)
    {
        const bool ofThisVersion = ReadStore(*bytes);
        // What the game cannot take whole is kept for whoever can, before the first save replaces it.
        keepAsideOnSave = inSaveFolder && (!ofThisVersion || IsCutShort(*bytes));
    }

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
    // Why nothing was written; the folder's name may leave no room for the file's.
    std::string failure = path.empty() ? std::strerror(ENAMETOOLONG) : "";
    if (failure.empty() && keepAsideOnSave)
    {
        // Until the old file is kept, it is not replaced; each save tries again.
        failure = KeepAside(path);
        keepAsideOnSave = !failure.empty();
    }
    if (failure.empty())
    {
        const eReplaceResult result = ReplaceWholeFile(path.c_str(), WriteStore());
        if (result == eReplaceResult::FolderNotSynced && !folderSyncFailureTold)
        {
            std::fprintf(stderr,
                         "Saved the progress to %s, but the save folder could not be synced to the disk (%s).\n",
                         path.c_str(), std::strerror(errno));
            folderSyncFailureTold = true;
        }
        if (result != eReplaceResult::NotReplaced)
            return true;
        failure = std::strerror(errno);
    }
    // Once is enough: the game saves after every lasting change, and would repeat it all along.
    if (!saveFailureTold)
    {
        std::fprintf(stderr, "Could not save the progress to %s/%s (%s); the game goes on without saving.\n",
                     g_SaveFolder, kFileName, failure.c_str());
        saveFailureTold = true;
    }
    return false;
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
