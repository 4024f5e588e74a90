#pragma once
// The platform statistics client as the game sees it: twelve achievements,
// three progress statistics and the "Hall of Fame" leaderboard. One instance,
// g_Steam, made by CreateSteam at start-up and deleted by DestroySteam.
//
// When the platform has no statistics client every call here is skipped and
// the game runs fully; achievements then live in the save file only. Results
// arrive only from Update (once per frame): the statistics listener when the
// user's statistics are in, the row listener once per downloaded row.
#include "platform/stats.h"

#include <cstdint>
#include <string>
#include <vector>

struct sLeaderboardRow {
    uint64_t accountId = 0;
    int32_t score = 0;
    int32_t globalRank = 0;
};

using tStatsListener = void (*)(void* object);
using tLeaderboardRowListener = void (*)(const sLeaderboardRow& row, void* context);

constexpr int kAchievementCount = 12;
// Achievement API names by index, and the progress statistic each has (null: none).
extern const char* const g_AchievementNames[kAchievementCount];
extern const char* const g_StatNames[kAchievementCount];
extern const char* const kHallOfFameBoard;

struct sSteamAchievement {
    std::string name;
    bool unlocked = false;
};

struct sSteamLeaderboard {
    std::string name;
    platform::tLeaderboardHandle handle = 0;  // 0 until a search has found it
};

class cSteam final : private platform::IStatsEvents {
public:
    // Talks to the given client (the machine's own when none is given).
    explicit cSteam(platform::IStatsClient& client = platform::GetStatsClient());
    ~cSteam() override;
    cSteam(const cSteam&) = delete;
    cSteam& operator=(const cSteam&) = delete;

    // Starts the platform client; IsAvailable tells whether it has started.
    void Init();
    // Stores statistics changed since the last store, then delivers results.
    void Update();
    void Shutdown();
    bool IsAvailable() const { return m_Available; }

    void SetStatsListener(tStatsListener listener, void* object);
    void SetLeaderboardRowListener(tLeaderboardRowListener listener, void* context);

    void AddAchievement(const char* name);
    // The flag as the platform last reported it; setting does not change it.
    bool IsAchievementUnlocked(const char* name) const;
    void SetAchievement(const char* name);
    void IndicateAchievementProgress(const char* name, uint32_t current, uint32_t maximum);
    void SetStatInt(const char* name, int32_t value);
    int32_t GetStatInt(const char* name, int32_t defaultValue);
    void RequestStats();

    // 0 when there is no platform user.
    uint64_t GetUserId();
    // The account's display name; 0 for the signed-in user. Never null.
    const char* GetPlayerName(uint64_t accountId);

    void FindLeaderboard(const char* name);
    // Both do nothing until the board has been found.
    void UploadScore(const char* board, int32_t score, const int32_t* details, int detailCount);
    // Rows start to start + count of the kind (platform::kLeaderboard...).
    void DownloadScores(const char* board, int32_t start, int32_t count, int kind);

private:
    void OnUserStatsReceived(const platform::sUserStatsReceived& received) override;
    void OnUserStatsStored(const platform::sUserStatsStored& stored) override;
    void OnAchievementStored(const platform::sAchievementStored& stored) override;
    void OnLeaderboardFound(const platform::sLeaderboardFound& found) override;
    void OnScoreUploaded(const platform::sScoreUploaded& uploaded) override;
    void OnScoresDownloaded(const platform::sScoresDownloaded& downloaded) override;

    bool IsThisApp(uint64_t gameId);
    sSteamLeaderboard* FindBoard(const char* name);

    platform::IStatsClient& m_Client;
    std::vector<sSteamAchievement> m_Achievements;
    tStatsListener m_StatsListener = nullptr;
    void* m_ListenerObject = nullptr;
    std::vector<sSteamLeaderboard> m_Leaderboards;
    tLeaderboardRowListener m_RowListener = nullptr;
    void* m_RowContext = nullptr;
    bool m_StatsDirty = false;
    bool m_Available = false;
    bool m_FindPending = false;
    // The one request of each kind whose result is followed; a newer request
    // replaces the one before.
    platform::tStatsCall m_FindCall = 0;
    platform::tStatsCall m_UploadCall = 0;
    platform::tStatsCall m_DownloadCall = 0;
};

extern cSteam* g_Steam;

// Start-up: makes g_Steam, registers the listeners and the twelve
// achievements, asks for the user's statistics and looks for the board.
void CreateSteam(tStatsListener statsListener, tLeaderboardRowListener rowListener);
void DestroySteam();
