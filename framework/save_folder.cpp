/*
 * Forms the save folder's path and creates it at start-up. When either step fails the shared path
 * is left empty, which is how other code can tell that nothing can be saved.
 */
#include "framework/save_folder.h"

#include "platform/system.h"

#include <cstring>

char g_SaveFolder[kSaveFolderSize] = {};

bool FormSaveFolder(const std::string& dataFolder, char (&folder)[kSaveFolderSize]) {
    folder[0] = '\0';
    if (dataFolder.empty()) return false;
    std::string path = dataFolder + "/Dorvek";
    // The terminating zero needs a byte too, so 259 characters is the longest path accepted and
    // 260 is refused.
    if (path.size() >= kSaveFolderSize) return false;
    memcpy(folder, path.c_str(), path.size() + 1);
    return true;
}

void MakeSaveFolder() {
    bool exists = FormSaveFolder(platform::GetAppDataFolder(), g_SaveFolder) && platform::CreateDirectory(g_SaveFolder);
    if (exists) return;
    // Saving needs the folder; without it the game still runs, but must say so.
    g_SaveFolder[0] = '\0';
    platform::ShowErrorBox("Error!", "Unable to create save directory in My Documents!\nYour progress will not be saved!");
}
