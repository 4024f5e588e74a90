// The local high scores built from every profile's totals, and the online hall of fame: its pages,
// the upload before each, and the rows the platform hands in through the listener at a later frame.
#include "framework/sprite.h"
#include "framework/steam.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "frontend/platform_listeners.h"
#include "platform/stats_scripted.h"
#include "support/menu_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr platform::tLeaderboardHandle kBoard = 77;

// The scripted platform client, in place before the world makes g_Steam over it.
struct sScriptedPlatform
{
    sScriptedPlatform()
    {
        client.boards[kHallOfFameBoard] = kBoard;
        platform::SetStatsClient(&client);
    }
    ~sScriptedPlatform() { platform::SetStatsClient(nullptr); }
    sScriptedPlatform(const sScriptedPlatform&) = delete;
    sScriptedPlatform& operator=(const sScriptedPlatform&) = delete;

    platform::cScriptedStatsClient client;
};

struct sTotals
{
    const char* name;
    uint32_t totals[4];
};

using tRows = std::vector<std::pair<std::string, uint32_t>>;

class HallsOfFame : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        // The first frame: the board's search comes back.
        g_Steam->Update();
        g_Steam->SetLeaderboardRowListener(OnLeaderboardRow, nullptr);
        client.calls.clear();
    }

    // The store holds these profiles; the one at `current` is the player's.
    void SetProfiles(const std::vector<sTotals>& list, size_t current = 0)
    {
        g_ProfileStore.profiles.assign(list.size(), sProfile{});
        for (size_t i = 0; i < list.size(); ++i)
        {
            std::strcpy(g_ProfileStore.profiles[i].name, list[i].name);
            std::copy(std::begin(list[i].totals), std::end(list[i].totals),
                      g_ProfileStore.profiles[i].totalScore);
        }
        g_CurrentProfile = &g_ProfileStore.profiles[current];
    }

    tRows LocalRows() const
    {
        tRows rows;
        for (const sHighScoreRow& row : menu.highScoreRows)
            rows.emplace_back(row.name, row.score);
        return rows;
    }

    // The leaderboard's rows as the platform would send them: ids from 1001, ranks from 1.
    void SetBoardRows(int count)
    {
        client.rows.clear();
        for (int i = 0; i < count; ++i)
        {
            const uint64_t id = 1001 + uint64_t(i);
            client.rows.push_back({id, 10000 - i, i + 1});
            client.friendNames[id] = "Friend " + std::to_string(i + 1);
        }
    }

    cWindowButton* Button(eMenuScreen screen, size_t index) const { return menu.ScreenButton(screen, index); }

    sScriptedPlatform scripted;
    platform::cScriptedStatsClient& client = scripted.client;
    cMenuWorld world;
    cMenu& menu = world.Menu();
};

// Eight rows, the ones given first and empty ones after them.
tRows Padded(tRows rows)
{
    rows.resize(kHighScoreRowCount, {"", 0});
    return rows;
}

TEST_F(HallsOfFame, TheLocalTableSortsEveryTotalHighestFirstAndKeepsEight)
{
    const struct
    {
        const char* what;
        std::vector<sTotals> profiles;
        tRows rows;
    } cases[] = {
        {"equal totals keep the store's order", {{"Ada", {500}}, {"Bo", {500}}}, {{"Ada", 500}, {"Bo", 500}}},
        {"a profile's totals by difficulty, then the next profile's",
         {{"Ada", {100, 0, 0, 300}}, {"Bo", {0, 300, 300, 0}}},
         {{"Ada", 300}, {"Bo", 300}, {"Bo", 300}, {"Ada", 100}}},
        {"the ninth total is lost",
         {{"P1", {100}},
          {"P2", {200}},
          {"P3", {300}},
          {"P4", {400}},
          {"P5", {500}},
          {"P6", {600}},
          {"P7", {700}},
          {"P8", {800}},
          {"P9", {900}}},
         {{"P9", 900},
          {"P8", 800},
          {"P7", 700},
          {"P6", 600},
          {"P5", 500},
          {"P4", 400},
          {"P3", 300},
          {"P2", 200}}},
        {"a name of ten bytes whole", {{"Ragnhildur", {0, 0, 7, 0}}}, {{"Ragnhildur", 7}}},
        {"no totals at all", {{"Ada", {0, 0, 0, 0}}, {"Bo", {0, 0, 0, 0}}}, {}},
    };
    for (const auto& c : cases)
    {
        SetProfiles(c.profiles);
        menu.ShowHighScores();
        EXPECT_EQ(LocalRows(), Padded(c.rows)) << c.what;
    }
}

TEST_F(HallsOfFame, TheLocalTableIsTheOnlyScreenShownEnabledWithOkFocused)
{
    menu.ShowMainMenu();
    menu.Screen(eMenuScreen_HighScores).flags = kWindowHidden | kWindowDisabled;
    menu.ShowHighScores();
    for (int s = 0; s < kMenuScreenCount; ++s)
        EXPECT_EQ(menu.IsVisible(eMenuScreen(s)), s == eMenuScreen_HighScores) << "screen " << s;
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_HighScores));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_HighScores, 0));
}

TEST_F(HallsOfFame, EachPageUploadsTheOwnBestTotalThenAsksForItsRows)
{
    // The player's best is 900 on Normal; another profile of the same name has more, and the
    // player's totals do not even reach the local table's eight rows.
    std::vector<sTotals> profiles = {{"Aldric", {100, 900, 300, 0}}, {"Aldric", {5000}}};
    for (int i = 0; i < 8; ++i)
        profiles.push_back({"Other", {1000}});
    SetProfiles(profiles);
    menu.ShowHighScores();
    cWindowButton* online = Button(eMenuScreen_HighScores, 1);
    online->SetState(kButtonPressed);
    OnHallOfFameOpen(online);
    EXPECT_EQ(online->GetState(), kButtonNormal);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_HighScores));
    EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_HighScores));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_OnlineHall));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_OnlineHall, 0));

    // The global page, then around the player, the friends and the global page again.
    const struct
    {
        uint8_t mode;
        float titleV;
        std::string download;
    } pages[] = {
        {eHallOfFameMode_Global, 192, "DownloadEntries 77 0 0 12"},
        {eHallOfFameMode_AroundUser, 240, "DownloadEntries 77 1 -6 6"},
        {eHallOfFameMode_Friends, 288, "DownloadEntries 77 2 0 12"},
        {eHallOfFameMode_Global, 192, "DownloadEntries 77 0 0 12"},
    };
    cWindowButton* next = Button(eMenuScreen_OnlineHall, 1);
    for (const auto& page : pages)
    {
        if (&page != &pages[0])
        {
            client.calls.clear();
            OnHallOfFameNext(next);
        }
        EXPECT_EQ(client.calls, (std::vector<std::string>{"UploadScoreKeepBest 77 900 0", page.download}))
            << int(page.mode);
        EXPECT_EQ(menu.hofMode, page.mode);
        EXPECT_FLOAT_EQ(menu.hallTitle->sourceY, page.titleV);
        EXPECT_FLOAT_EQ(menu.hallTitle->sourceX, 557.0f);
    }

    // A player without any total sends nothing, but the page still asks for its rows.
    SetProfiles({{"Aldric", {0, 0, 0, 0}}});
    client.calls.clear();
    OnHallOfFameOpen(online);
    EXPECT_EQ(client.calls, std::vector<std::string>{"DownloadEntries 77 0 0 12"});
}

TEST_F(HallsOfFame, RowsArriveAtALaterFrameNamelessOnesDroppedAndTwelveAtMost)
{
    SetBoardRows(14);
    client.friendNames.erase(1003); // the platform cannot name the third account
    SetProfiles({{"Aldric", {800}}});
    menu.ShowHighScores();
    OnHallOfFameOpen(Button(eMenuScreen_HighScores, 1));
    EXPECT_EQ(menu.rowCount, 0);

    g_Steam->Update();
    ASSERT_EQ(menu.rowCount, kOnlineRowCount);
    const sOnlineScoreRow& first = menu.onlineRows[0];
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(first.score, 10000);
    EXPECT_EQ(std::wstring(first.name), L"Friend 1");
    EXPECT_EQ(menu.onlineRows[2].rank, 4);
    EXPECT_EQ(std::wstring(menu.onlineRows[2].name), L"Friend 4");
    // The thirteenth named row is the last kept; the fourteenth is ignored.
    EXPECT_EQ(menu.onlineRows[11].rank, 13);

    // The next page empties the rows at once; its own come with the next frame.
    OnHallOfFameNext(Button(eMenuScreen_OnlineHall, 1));
    EXPECT_EQ(menu.rowCount, 0);
    g_Steam->Update();
    EXPECT_EQ(menu.rowCount, kOnlineRowCount);

    // Back shows the rebuilt local table; the rows stay as they were, hidden.
    cWindowButton* back = Button(eMenuScreen_OnlineHall, 0);
    back->SetState(kButtonPressed);
    OnHallOfFameBack(back);
    EXPECT_EQ(back->GetState(), kButtonNormal);
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_OnlineHall));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_HighScores));
    EXPECT_EQ(menu.focus, Button(eMenuScreen_HighScores, 0));
    EXPECT_EQ(menu.rowCount, kOnlineRowCount);
}

TEST_F(HallsOfFame, LongNamesAreCutToSixtyThreeWholeCharacters)
{
    SetBoardRows(3);
    // 70 characters, the 63rd of three bytes; 63 characters exactly; a name of one character.
    client.friendNames[1001] = std::string(62, 'a') + "\xE2\x82\xAC" + std::string(7, 'b');
    client.friendNames[1002] = std::string(63, 'c');
    client.friendNames[1003] = "\xC3\xA9";
    menu.ShowOnlineHallOfFame(false);
    g_Steam->Update();
    ASSERT_EQ(menu.rowCount, 3);
    EXPECT_EQ(std::wstring(menu.onlineRows[0].name), std::wstring(62, L'a') + L"\u20AC");
    EXPECT_EQ(std::wstring(menu.onlineRows[1].name), std::wstring(63, L'c'));
    EXPECT_EQ(std::wstring(menu.onlineRows[2].name), L"\u00E9");
    EXPECT_EQ(menu.onlineRows[0].name[63], L'\0');
}

TEST_F(HallsOfFame, OkLeadsToTheMainMenuOrAfterTheEndingToTheDifficulties)
{
    cWindowButton* ok = Button(eMenuScreen_HighScores, 0);
    cWindowMessageBox& hint = menu.Box(eMenuBox_DifficultyHint);
    // Opened from the main menu, the table leads back to it, even after an ending seen before.
    menu.afterFinal = 1;
    OnMainHighScores(Button(eMenuScreen_MainMenu, eMainMenuButton_HighScores));
    EXPECT_EQ(menu.afterFinal, 0);
    ok->SetState(kButtonPressed);
    OnHighScoresOk(ok);
    EXPECT_EQ(ok->GetState(), kButtonNormal);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_HighScores));

    // Every difficulty completed: only the difficulty screen, no hint.
    menu.afterFinal = 1;
    for (uint32_t& mask : world.Profile().completedMask)
        mask = 0xFFF;
    menu.ShowHighScores();
    OnHighScoresOk(ok);
    EXPECT_TRUE(hint.flags & kWindowHidden);
    EXPECT_FALSE(menu.Screen(eMenuScreen_Difficulty).flags & kWindowDisabled);
    EXPECT_EQ(menu.afterFinal, 1);

    // Hard still at 92 %: the hint over the disabled difficulty screen, its button focused.
    world.Profile().completedMask[2] = 0x7FF;
    menu.ShowHighScores();
    OnHighScoresOk(ok);
    EXPECT_FALSE(hint.flags & kWindowHidden);
    EXPECT_TRUE(menu.Screen(eMenuScreen_Difficulty).flags & kWindowDisabled);
    EXPECT_EQ(Button(eMenuScreen_Difficulty, 0)->GetState(), kButtonNormal);
    EXPECT_EQ(menu.focus, hint.buttons[cWindowMessageBox::kOk]);
}

} // namespace
