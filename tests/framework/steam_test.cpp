/*
 * Tests the achievement, stat and leaderboard layer behind g_Steam against a scripted client that
 * logs the calls it receives. CreateSteam starts the client, requests the stats and looks for the
 * board, but answers are handed on only in Update, so the tests follow a rhythm of request,
 * Update, check. RecordStats and RecordRow are the listeners; they gather what arrives in
 * file-level variables that SetUp clears. The client has to be installed before CreateSteam and
 * has to outlive DestroySteam.
 */
#include "framework/steam.h"

#include "platform/stats_scripted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::cScriptedStatsClient;

namespace {

int s_StatsListenerCalls = 0;
std::vector<bool> s_UnlockedWhenListenerRan;
std::vector<sLeaderboardRow> s_Rows;

// Asks for the achievements from inside the callback, which shows whether they were already up to
// date when the listener ran. The results follow the order of g_AchievementNames and replace those
// of an earlier call.
void RecordStats(void*) {
    ++s_StatsListenerCalls;
    s_UnlockedWhenListenerRan.clear();
    for (const char* name : g_AchievementNames) s_UnlockedWhenListenerRan.push_back(g_Steam->IsAchievementUnlocked(name));
}

void RecordRow(const sLeaderboardRow& row, void*) { s_Rows.push_back(row); }

class SteamTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_StatsListenerCalls = 0;
        s_UnlockedWhenListenerRan.clear();
        s_Rows.clear();
        for (const char* name : g_AchievementNames) m_Client.achievements[name] = false;
        // 77 is the board's handle, which turns up again in the logged upload and download calls.
        m_Client.boards[kHallOfFameBoard] = 77;
        platform::SetStatsClient(&m_Client);
    }
    void TearDown() override {
        // The layer goes first, while m_Client is still installed and alive.
        DestroySteam();
        platform::SetStatsClient(nullptr);
    }

    // Start-up as the shell does it, then the first frame (the stats and the
    // board arrive).
    void StartAndRunFirstFrame() {
        CreateSteam(RecordStats, RecordRow);
        g_Steam->Update();
    }

    cScriptedStatsClient m_Client;
};

}  // namespace

TEST_F(SteamTest, NotAvailableCallsNothingAndGivesDefaults) {
    m_Client.available = false;
    CreateSteam(RecordStats, RecordRow);
    g_Steam->SetAchievement("ACH_ONE_MORE");
    g_Steam->SetStatInt("stat_zooMask", 5);
    g_Steam->IndicateAchievementProgress("ACH_ZOO_MASTER", 1, 9);
    g_Steam->UploadScore(kHallOfFameBoard, 100, nullptr, 0);
    g_Steam->DownloadScores(kHallOfFameBoard, 0, 12, platform::kLeaderboardGlobal);
    g_Steam->FindLeaderboard(kHallOfFameBoard);
    // Several frames, so that a late retry or a queued request would show up in the call log.
    for (int frame = 0; frame < 3; ++frame) g_Steam->Update();
    g_Steam->Shutdown();
    DestroySteam();

    // The failed start is the only call logged: the setters, the board requests and even Shutdown
    // stop before the client.
    EXPECT_EQ(m_Client.calls, std::vector<std::string>{"Start"});
    EXPECT_EQ(s_StatsListenerCalls, 0);
    EXPECT_TRUE(s_Rows.empty());

    platform::SetStatsClient(nullptr);  // the player's own backend
    CreateSteam(RecordStats, RecordRow);
    g_Steam->Update();
    EXPECT_FALSE(g_Steam->IsAvailable());
    EXPECT_EQ(g_Steam->GetUserId(), 0u);
    // Without the service a name is an empty string and not null, so callers can print it
    // unchecked.
    ASSERT_NE(g_Steam->GetPlayerName(0), nullptr);
    EXPECT_STREQ(g_Steam->GetPlayerName(0), "");
    EXPECT_STREQ(g_Steam->GetPlayerName(1234), "");
    EXPECT_EQ(g_Steam->GetStatInt("stat_zooMask", 17), 17);
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_ONE_MORE"));
    EXPECT_EQ(s_StatsListenerCalls, 0);
}

TEST_F(SteamTest, StartUpRegistersAchievementsAndDeliversStatsOnlyInUpdate) {
    m_Client.achievements["ACH_TRIPLE_X"] = true;
    m_Client.friendNames[42] = "Friend";
    CreateSteam(RecordStats, RecordRow);
    EXPECT_EQ(m_Client.calls, (std::vector<std::string>{"Start", "RequestCurrentStats", "FindLeaderboard Hall of Fame"}));
    EXPECT_EQ(s_StatsListenerCalls, 0);
    // The client already has this one unlocked, but the local copy is filled only when the stats
    // answer is handled in Update.
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_TRIPLE_X"));

    g_Steam->Update();
    ASSERT_EQ(s_StatsListenerCalls, 1);
    EXPECT_TRUE(s_UnlockedWhenListenerRan[7]);  // ACH_TRIPLE_X
    EXPECT_FALSE(s_UnlockedWhenListenerRan[0]);
    // A name outside the registered list reads as locked.
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_NEVER_REGISTERED"));
    EXPECT_EQ(g_Steam->GetUserId(), m_Client.userId);
    // Id 0 stands for the signed-in player; other ids are looked up among the friends.
    EXPECT_STREQ(g_Steam->GetPlayerName(0), "Player");
    EXPECT_STREQ(g_Steam->GetPlayerName(42), "Friend");
}

TEST_F(SteamTest, NoStatsRequestWithoutASignedInUser) {
    m_Client.loggedOn = false;
    CreateSteam(RecordStats, RecordRow);
    g_Steam->Update();
    // The request is skipped entirely, not sent and refused, and so the listener has nothing to
    // report.
    EXPECT_EQ(m_Client.CountCalls("RequestCurrentStats"), 0);
    EXPECT_EQ(s_StatsListenerCalls, 0);
}

TEST_F(SteamTest, ChangesInOneFrameAreStoredOnceAtTheNextUpdate) {
    StartAndRunFirstFrame();
    g_Steam->SetStatInt("stat_nCapturedDragon", 3);
    g_Steam->SetStatInt("stat_nCapturedDragon", 4);
    g_Steam->SetAchievement("ACH_DRAGON_MASTER");
    // The setters only note that something changed. Three changes in a frame therefore cost one
    // store, and a frame without changes costs none.
    EXPECT_EQ(m_Client.CountCalls("StoreStats"), 0);
    g_Steam->Update();
    EXPECT_EQ(m_Client.CountCalls("StoreStats"), 1);
    g_Steam->Update();
    EXPECT_EQ(m_Client.CountCalls("StoreStats"), 1);  // nothing new
    EXPECT_EQ(g_Steam->GetStatInt("stat_nCapturedDragon", 0), 4);
    // A stat the client does not know gives back the caller's default.
    EXPECT_EQ(g_Steam->GetStatInt("stat_unknown", -3), -3);
}

TEST_F(SteamTest, SetAchievementStaysLockedLocallyUntilStatsArrive) {
    StartAndRunFirstFrame();
    g_Steam->SetAchievement("ACH_FACE_OFF");
    // Setting goes to the client only. The local state follows received stats, so it takes a new
    // request and the Update after it to show the unlock.
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_FACE_OFF"));
    g_Steam->Update();  // stored; a plain store brings no new stats
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_FACE_OFF"));
    g_Steam->RequestStats();
    g_Steam->Update();
    EXPECT_TRUE(g_Steam->IsAchievementUnlocked("ACH_FACE_OFF"));
}

TEST_F(SteamTest, StatsForAnotherAppOrWithAFailureAreIgnored) {
    StartAndRunFirstFrame();
    ASSERT_EQ(s_StatsListenerCalls, 1);
    // Changed behind the layer's back: if one of the answers below were accepted, this would read
    // as unlocked.
    m_Client.achievements["ACH_ONE_MORE"] = true;
    m_Client.QueueStatsReceived(m_Client.appId + 1, platform::kStatsResultOk);
    // The low 32 bits equal our app id and only bit 32 differs. A comparison cut down to 32 bits
    // would take this answer for ours.
    m_Client.QueueStatsReceived(uint64_t(m_Client.appId) | (uint64_t(1) << 32), platform::kStatsResultOk);
    m_Client.QueueStatsReceived(m_Client.appId, platform::kStatsResultFail);
    // Invalid parameter normally causes a fresh read, but not when it belongs to another app. The
    // plain failure for our own app on the next line causes none either.
    m_Client.QueueStatsStored(m_Client.appId + 1, platform::kStatsResultInvalidParam);
    m_Client.QueueStatsStored(m_Client.appId, platform::kStatsResultFail);
    g_Steam->Update();
    EXPECT_EQ(s_StatsListenerCalls, 1);
    EXPECT_FALSE(g_Steam->IsAchievementUnlocked("ACH_ONE_MORE"));
}

TEST_F(SteamTest, InvalidParameterOnStoreReadsAgainAndCallsTheListenerAgain) {
    StartAndRunFirstFrame();
    ASSERT_EQ(s_StatsListenerCalls, 1);
    m_Client.storedResult = platform::kStatsResultInvalidParam;
    // Set only on the client's side, so seeing it unlocked later proves that the stats were read
    // again.
    m_Client.achievements["ACH_COLLECTOR"] = true;
    g_Steam->SetAchievement("ACH_POWERED_UP");
    g_Steam->Update();  // the store goes out and its answer comes back
    // One call came from the first frame and one from the read that followed the refused store,
    // all within a single Update.
    EXPECT_EQ(s_StatsListenerCalls, 2);
    EXPECT_TRUE(g_Steam->IsAchievementUnlocked("ACH_COLLECTOR"));
    EXPECT_TRUE(g_Steam->IsAchievementUnlocked("ACH_POWERED_UP"));
}

TEST_F(SteamTest, UploadWaitsForTheBoardThenKeepsTheBest) {
    CreateSteam(RecordStats, RecordRow);
    // The board's handle is not known yet, so this upload is dropped and not kept for later: the
    // count at the end is 1, from the repeated call alone.
    g_Steam->UploadScore(kHallOfFameBoard, 500, nullptr, 0);
    g_Steam->DownloadScores(kHallOfFameBoard, 0, 12, platform::kLeaderboardGlobal);
    EXPECT_EQ(m_Client.CountCalls("UploadScoreKeepBest"), 0);
    EXPECT_EQ(m_Client.CountCalls("DownloadEntries"), 0);
    g_Steam->Update();  // the board is found
    g_Steam->UploadScore(kHallOfFameBoard, 500, nullptr, 0);
    // No search was made for this name, so there is no handle and nothing is sent.
    g_Steam->UploadScore("Other board", 500, nullptr, 0);
    EXPECT_EQ(m_Client.calls.back(), "UploadScoreKeepBest 77 500 0");
    EXPECT_EQ(m_Client.CountCalls("UploadScoreKeepBest"), 1);
}

TEST_F(SteamTest, SearchWhilePendingDoesNothingAndAFailedSearchIsAskedAgain) {
    m_Client.findIoFailure = true;
    CreateSteam(RecordStats, RecordRow);
    g_Steam->FindLeaderboard(kHallOfFameBoard);  // the first is still pending
    EXPECT_EQ(m_Client.CountCalls("FindLeaderboard"), 1);
    g_Steam->Update();  // fails
    m_Client.findIoFailure = false;
    g_Steam->FindLeaderboard(kHallOfFameBoard);
    // A pending search swallows a second one, a failed search may be repeated, and a found board
    // is not searched again. The count therefore goes 1, 2, 2.
    EXPECT_EQ(m_Client.CountCalls("FindLeaderboard"), 2);
    g_Steam->Update();
    g_Steam->UploadScore(kHallOfFameBoard, 9, nullptr, 0);
    EXPECT_EQ(m_Client.CountCalls("UploadScoreKeepBest"), 1);  // the same table entry got the handle
    g_Steam->FindLeaderboard(kHallOfFameBoard);  // found already
    EXPECT_EQ(m_Client.CountCalls("FindLeaderboard"), 2);
}

TEST_F(SteamTest, ASearchThatCannotBeMadeLeavesNothingPending) {
    // Here the call itself fails, so no answer will come to end the search. Marking it as pending
    // would block later searches for good.
    m_Client.findCallFails = true;
    CreateSteam(RecordStats, RecordRow);
    g_Steam->Update();
    m_Client.findCallFails = false;
    g_Steam->FindLeaderboard(kHallOfFameBoard);
    // The client logs the failed call too, hence two.
    EXPECT_EQ(m_Client.CountCalls("FindLeaderboard"), 2);
    g_Steam->Update();
    g_Steam->UploadScore(kHallOfFameBoard, 9, nullptr, 0);
    EXPECT_EQ(m_Client.CountCalls("UploadScoreKeepBest"), 1);
}

TEST_F(SteamTest, DownloadedRowsReachTheListenerInOrderSkippingUnreadableOnes) {
    for (int i = 0; i < 13; ++i) m_Client.rows.push_back({uint64_t(1000 + i), 5000 - i * 10, 20 + i});
    m_Client.unreadableRows = {4};
    StartAndRunFirstFrame();
    g_Steam->DownloadScores(kHallOfFameBoard, -6, 12, platform::kLeaderboardAroundUser);
    // Start -6 and count 12 become the inclusive range -6 to 6, which is 13 rows.
    EXPECT_EQ(m_Client.calls.back(), "DownloadEntries 77 1 -6 6");
    EXPECT_TRUE(s_Rows.empty());  // nothing until the next frame
    g_Steam->Update();
    ASSERT_EQ(s_Rows.size(), 12u);
    for (size_t i = 0; i < s_Rows.size(); ++i) {
        // Row 4 is unreadable, so delivered rows from index 4 on lie one further in the source: 3
        // is row 3, 4 is row 5, 11 is row 12.
        int row = int(i < 4 ? i : i + 1);
        EXPECT_EQ(s_Rows[i].accountId, uint64_t(1000 + row));
        EXPECT_EQ(s_Rows[i].score, 5000 - row * 10);
        EXPECT_EQ(s_Rows[i].globalRank, 20 + row);
    }
}

TEST_F(SteamTest, ADownloadWithAnIoFailureDeliversNoRows) {
    m_Client.rows = {{1, 2, 3}, {4, 5, 6}};
    // The client has two rows to give, so an empty list shows that the failure flag is checked
    // before rows are read.
    m_Client.downloadIoFailure = true;
    StartAndRunFirstFrame();
    g_Steam->DownloadScores(kHallOfFameBoard, 0, 12, platform::kLeaderboardGlobal);
    g_Steam->Update();
    EXPECT_TRUE(s_Rows.empty());
}

TEST_F(SteamTest, OnlyTheLatestDownloadIsFollowed) {
    m_Client.rows = {{1, 100, 1}};
    StartAndRunFirstFrame();
    g_Steam->DownloadScores(kHallOfFameBoard, 0, 12, platform::kLeaderboardGlobal);
    // Replaces the request above. Each answer would bring one row, so a single row means the first
    // answer was ignored.
    g_Steam->DownloadScores(kHallOfFameBoard, 0, 12, platform::kLeaderboardFriends);
    g_Steam->Update();
    EXPECT_EQ(s_Rows.size(), 1u);
}
