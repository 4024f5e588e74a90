/*
 * Checks how the save path is formed and its directory made, with error boxes going to a recorder
 * instead of the screen. Each fixture test sets the environment variable it needs, calls
 * MakeSaveFolder, then looks at g_SaveFolder, the disk and the recorded texts. The last test hands
 * FormSaveFolder a buffer of its own to pin down the length limit.
 */
#include "framework/save_folder.h"

#include "platform/system.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_Boxes;
void CaptureBox(const char*, const char* text) { s_Boxes.push_back(text); }

const char* kNoSaveFolder = "Unable to create save directory in My Documents!\nYour progress will not be saved!";

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_Boxes.clear();
        platform::SetErrorBoxHook(CaptureBox);
        // Both variables must go before each test: TearDown leaves the environment alone, so a
        // value from the machine or an earlier test would pick the folder.
        unsetenv("APPDATA");
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        platform::SetErrorBoxHook(nullptr);
    }

    cTempFolder m_Folder{"dorvek_save"};
};

}  // namespace

TEST_F(SaveFolderTest, MadeUnderAppDataWithoutMessage) {
    setenv("APPDATA", m_Folder.Path().c_str(), 1);
    MakeSaveFolder();
    EXPECT_EQ(std::string(g_SaveFolder), m_Folder.Path().string() + "/Dorvek");
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder.Path() / "Dorvek"));
    EXPECT_TRUE(s_Boxes.empty());
    MakeSaveFolder();  // an existing folder is no news either
    EXPECT_TRUE(s_Boxes.empty());
}

TEST_F(SaveFolderTest, WithoutAppDataFallsBackToTheDataHome) {
    setenv("XDG_DATA_HOME", (m_Folder.Path() / "share").c_str(), 1);  // not there yet
    MakeSaveFolder();
    EXPECT_EQ(std::string(g_SaveFolder), (m_Folder.Path() / "share" / "Dorvek").string());
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder.Path() / "share" / "Dorvek"));
    EXPECT_TRUE(s_Boxes.empty());
}

TEST_F(SaveFolderTest, NoUsableFolderShowsTheMessageOnceAndLeavesNoPath) {
    const std::string tooLong = "/" + std::string(kSaveFolderSize - 8, 'x');  // "/Dorvek" would not fit
    // The second path is short enough but lies in procfs, where no directory can be made, so the
    // two cases fail for different reasons.
    const std::string cases[] = {tooLong, "/proc/dorvek_cannot_be_here"};
    for (const std::string& appData : cases) {
        s_Boxes.clear();
        setenv("APPDATA", appData.c_str(), 1);
        MakeSaveFolder();
        EXPECT_STREQ(g_SaveFolder, "") << appData;
        ASSERT_EQ(s_Boxes.size(), 1u) << appData;
        EXPECT_EQ(s_Boxes[0], kNoSaveFolder);
    }
}

TEST(FormSaveFolder, FitsExactlyOrNotAtAll) {
    char folder[kSaveFolderSize];
    // 252 + "/Dorvek" = 259 characters and the zero: fits.
    std::string longest(kSaveFolderSize - 8, 'a');
    EXPECT_TRUE(FormSaveFolder(longest, folder));
    EXPECT_EQ(std::string(folder), longest + "/Dorvek");
    // One character more makes 253 + 7 = 260, and the zero no longer fits. The buffer still held
    // the longest path, so the empty string below shows that a refusal clears it.
    EXPECT_FALSE(FormSaveFolder(longest + "a", folder));
    EXPECT_STREQ(folder, "");
    EXPECT_FALSE(FormSaveFolder("", folder));
}
