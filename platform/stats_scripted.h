#pragma once
// A statistics client for tests: the test sets what the platform knows (the
// user, names, achievements, statistics, boards, rows) and how it answers
// (result codes, failed searches, I/O failures, unreadable rows). Every call
// is written to `calls`; results are queued and reach the events object only
// when RunCallbacks runs, so a test decides in which frame they arrive.
#include "platform/stats.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class cScriptedStatsClient final : public IStatsClient {
public:
    // --- What the platform knows -------------------------------------------
    bool available = true;
    bool loggedOn = true;
    uint32_t appId = 480;
    uint64_t userId = 76561197960287930ull;
    std::string personaName = "Player";
    std::map<uint64_t, std::string> friendNames;
    std::map<std::string, bool> achievements;  // names the platform knows, and their flags
    std::map<std::string, int32_t> stats;
    std::map<std::string, tLeaderboardHandle> boards;  // boards a search finds
    std::vector<sLeaderboardEntry> rows;               // what a download returns

    // --- How it answers ----------------------------------------------------
    int receivedResult = kStatsResultOk;  // of the stats a request brings
    int storedResult = kStatsResultOk;    // of each store
    bool findCallFails = false;           // FindLeaderboard cannot be made
    bool findIoFailure = false;
    bool downloadIoFailure = false;
    std::set<int> unreadableRows;  // row indices GetDownloadedEntry fails on

    // --- What happened -----------------------------------------------------
    std::vector<std::string> calls;
    int CountCalls(const std::string& prefix) const;

    // Results a test wants to arrive without a request.
    void QueueStatsReceived(uint64_t gameId, int result);
    void QueueStatsStored(uint64_t gameId, int result);

    bool Start(IStatsEvents* events) override;
    void Shutdown() override;
    void RunCallbacks() override;
    uint32_t GetAppId() override { return appId; }
    bool IsLoggedOn() override { return loggedOn; }
    uint64_t GetUserId() override { return userId; }
    const char* GetPersonaName() override { return personaName.c_str(); }
    const char* GetFriendPersonaName(uint64_t user) override;
    bool RequestCurrentStats() override;
    bool GetAchievement(const char* name, bool* achieved) override;
    bool SetAchievement(const char* name) override;
    bool IndicateAchievementProgress(const char* name, uint32_t current, uint32_t maximum) override;
    bool GetStat(const char* name, int32_t* value) override;
    bool SetStat(const char* name, int32_t value) override;
    bool StoreStats() override;
    tStatsCall FindLeaderboard(const char* name) override;
    const char* GetLeaderboardName(tLeaderboardHandle board) override;
    tStatsCall UploadScoreKeepBest(tLeaderboardHandle board, int32_t score, const int32_t* details,
                                   int detailCount) override;
    tStatsCall DownloadEntries(tLeaderboardHandle board, int kind, int rangeStart, int rangeEnd) override;
    bool GetDownloadedEntry(uint64_t entries, int index, sLeaderboardEntry* entry) override;

private:
    void Log(std::string call) { calls.push_back(std::move(call)); }

    IStatsEvents* m_Events = nullptr;
    tStatsCall m_LastCall = 0;
    std::deque<std::function<void(IStatsEvents&)>> m_Queue;
    std::map<uint64_t, std::vector<sLeaderboardEntry>> m_Downloads;
    std::string m_NameBuffer;
};

}  // namespace platform
