#include "frontend/menu.h"

#include "framework/font_manager.h"
#include "framework/language.h"
#include "framework/sprite.h"
#include "framework/steam.h"
#include "framework/wide_text.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "game/difficulty.h"
#include "game/profile_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{

// Text formats, as the text drawing takes them.
constexpr uint32_t kVCentred = 4;
constexpr uint32_t kBothCentred = 5;
constexpr uint32_t kRightVCentred = 6;

// A local row's name holds at most ten bytes, as a profile's does.
constexpr size_t kRowNameBytes = 10;
constexpr size_t kOnlineNameCharacters = std::size(sOnlineScoreRow{}.name) - 1;
constexpr size_t kOnlineLineCharacters = 127;
constexpr int kOnlineRowsAsked = 12;

// What each page of the online hall asks the board for, and where its title strip lies in the atlas.
struct sHallPage
{
    float titleV;
    int32_t firstRow;
    int requestKind;
};
constexpr sHallPage kHallPages[] = {
    {192, 0, platform::kLeaderboardGlobal},
    {240, -6, platform::kLeaderboardAroundUser},
    {288, 0, platform::kLeaderboardFriends},
};
constexpr float kHallTitleU = 557;

void ResetButton(cWindowButton* button)
{
    if (button)
        button->SetState(kButtonNormal);
}

// Every non-zero total of every profile, in store order and by difficulty within a profile, sorted
// highest first; equal totals keep that order.
std::vector<sHighScoreRow> CollectHighScores(const std::vector<sProfile>& profiles)
{
    std::vector<sHighScoreRow> entries;
    for (const sProfile& profile : profiles)
    {
        for (uint8_t d = 0; d < kDifficultyCount; ++d)
        {
            if (profile.totalScore[d] == 0)
                continue;
            sHighScoreRow entry;
            std::memcpy(entry.name, profile.name, strnlen(profile.name, kRowNameBytes));
            entry.score = profile.totalScore[d];
            entries.push_back(entry);
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const sHighScoreRow& a, const sHighScoreRow& b) { return a.score > b.score; });
    return entries;
}

// What the player sends to the board: the best of the current profile's own four totals, as the
// board's score type holds it.
int32_t BestOwnTotal()
{
    if (!g_CurrentProfile)
        return 0;
    const uint32_t best =
        *std::max_element(std::begin(g_CurrentProfile->totalScore), std::end(g_CurrentProfile->totalScore));
    return int32_t(std::min<uint32_t>(best, std::numeric_limits<int32_t>::max()));
}

void DrawMenuText(const char* text, uint8_t slot, uint32_t format, int x, int y, int width, int height,
                  uint8_t clip = 0)
{
    DrawTextInRect(text, slot, format, kMenuRed, x, y, width, height, clip);
}

} // namespace

void cMenu::ShowHighScores()
{
    HideAllScreens();
    screens[eMenuScreen_HighScores]->flags &= ~(kWindowHidden | kWindowDisabled);
    SetFocus(ScreenButton(eMenuScreen_HighScores, 0));
    const std::vector<sHighScoreRow> entries = CollectHighScores(g_ProfileStore.profiles);
    for (size_t i = 0; i < highScoreRows.size(); ++i)
        highScoreRows[i] = i < entries.size() ? entries[i] : sHighScoreRow{};
}

void cMenu::ShowOnlineHallOfFame(bool next)
{
    // The local table stays in view under the online hall.
    screens[eMenuScreen_HighScores]->flags |= kWindowDisabled;
    screens[eMenuScreen_OnlineHall]->flags &= ~kWindowHidden;
    SetFocus(ScreenButton(eMenuScreen_OnlineHall, 0));
    const int32_t best = BestOwnTotal();
    if (best != 0 && g_Steam)
        g_Steam->UploadScore(kHallOfFameBoard, best, nullptr, 0);

    // The rows of the page before go at once; the new page's come in as the platform sends them.
    rowCount = 0;
    hofMode = next ? uint8_t((hofMode + 1) % std::size(kHallPages)) : uint8_t(eHallOfFameMode_Global);
    const sHallPage& page = kHallPages[hofMode];
    hallTitle->SetSourceOffset(kHallTitleU, page.titleV);
    if (g_Steam)
        g_Steam->DownloadScores(kHallOfFameBoard, page.firstRow, kOnlineRowsAsked, page.requestKind);
}

void cMenu::AddOnlineScoreRow(const sLeaderboardRow& row)
{
    if (rowCount == kOnlineRowCount || !g_Steam)
        return;
    // An account the platform cannot name is left out; the platform gives such names as "".
    const char* name = g_Steam->GetPlayerName(row.accountId);
    if (!name || !*name)
        return;
    sOnlineScoreRow& added = onlineRows[rowCount++];
    added = {};
    added.rank = row.globalRank;
    added.score = row.score;
    // Cut between characters, never inside one.
    const std::wstring wide = WideFromUtf8(name, kOnlineNameCharacters);
    std::copy(wide.begin(), wide.end(), added.name);
}

void cMenu::DrawHighScoreRows()
{
    for (size_t i = 0; i < highScoreRows.size(); ++i)
    {
        const sHighScoreRow& row = highScoreRows[i];
        const int y = 353 + 21 * int(i);
        // Names are UTF-8, as the save file keeps them.
        if (row.name[0])
            DrawMenuText(row.name, 1, kBothCentred, 636, y, 191, 19);
        else
            DrawTextInRectW(g_Language->Get("Anonymus"), 1, kBothCentred, kMenuRed, 636, y, 191, 19, 0);
        char score[16];
        std::snprintf(score, sizeof score, "%u", row.score);
        DrawMenuText(score, 1, kRightVCentred, 842, y, 63, 19);
    }
}

void cMenu::DrawOnlineRows()
{
    for (int i = 0; i < rowCount; ++i)
    {
        const sOnlineScoreRow& row = onlineRows[size_t(i)];
        std::wstring line = std::to_wstring(row.rank) + L". " + row.name;
        if (line.size() > kOnlineLineCharacters)
            line.resize(kOnlineLineCharacters);
        DrawTextInRectW(line.c_str(), 0, kVCentred, kMenuRed, 290, 280 + 20 * i, 320, 20, 1);
        char score[16];
        std::snprintf(score, sizeof score, "%d", row.score);
        DrawMenuText(score, 0, kRightVCentred, 730, 290 + 20 * i, 0, 0);
    }
}

void OnHallOfFameOpen(cWindowButton* button)
{
    ResetButton(button);
    g_Menu->ShowOnlineHallOfFame(false);
}

void OnHallOfFameNext(cWindowButton* button)
{
    ResetButton(button);
    g_Menu->ShowOnlineHallOfFame(true);
}

void OnHallOfFameBack(cWindowButton* button)
{
    ResetButton(button);
    g_Menu->ShowHighScores();
}

// After the ending the table leads on to the difficulty screen, with a hint while any difficulty is
// still to be completed.
void OnHighScoresOk(cWindowButton* button)
{
    ResetButton(button);
    cMenu& menu = *g_Menu;
    if (!menu.afterFinal)
    {
        menu.ShowMainMenu();
        return;
    }
    menu.ShowDifficultyScreen();
    if (!g_CurrentProfile)
        return;
    for (uint8_t d = 0; d < kDifficultyCount; ++d)
    {
        if (DifficultyCompletion(g_CurrentProfile->completedMask[d]) == 100)
            continue;
        ResetButton(menu.ScreenButton(eMenuScreen_Difficulty, 0));
        menu.Screen(eMenuScreen_Difficulty).flags |= kWindowDisabled;
        cWindowMessageBox& hint = menu.Box(eMenuBox_DifficultyHint);
        hint.flags &= ~kWindowHidden;
        menu.SetFocus(hint.buttons[cWindowMessageBox::kOk]);
        return;
    }
}
