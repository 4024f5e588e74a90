#pragma once
// The folder the save file lives in: "Dorvek" under the per-user data folder.
#include <cstddef>
#include <string>

constexpr size_t kSaveFolderSize = 260;
// Empty when there is no save folder (none could be named, the name does not
// fit, or it could not be made). No path may then be formed from it (it would
// name the root folder): the save file is not written, and is read only from
// the working directory, as when the save folder holds none.
extern char g_SaveFolder[kSaveFolderSize];

// "<dataFolder>/Dorvek" into folder; false (and folder empty) when dataFolder
// is empty or the result does not fit with its terminating zero. Never cuts
// the path short.
bool FormSaveFolder(const std::string& dataFolder, char (&folder)[kSaveFolderSize]);
// Start-up: names g_SaveFolder, creates it, and when it does not exist
// afterwards tells the player their progress will not be saved.
void MakeSaveFolder();
