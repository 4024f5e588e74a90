/*
 * Holds the one pointer through which the game reaches its statistics client. It starts at an
 * object whose calls do nothing and answer false, 0 or an empty string, so GetStatsClient can
 * return a reference without a null check. SetStatsClient affects later GetStatsClient calls; a
 * reference taken earlier still names the previous client.
 */
#include "platform/stats.h"

namespace platform {

namespace {

// No statistics client on this machine: the game keeps its achievements in
// the save file only.
class cUnavailableStatsClient final : public IStatsClient {
public:
    bool Start(IStatsEvents*) override { return false; }
    void Shutdown() override {}
    void RunCallbacks() override {}
    uint32_t GetAppId() override { return 0; }
    bool IsLoggedOn() override { return false; }
    uint64_t GetUserId() override { return 0; }
    const char* GetPersonaName() override { return ""; }
    const char* GetFriendPersonaName(uint64_t) override { return ""; }
    bool RequestCurrentStats() override { return false; }
    // The output is left untouched here, as in GetStat and GetDownloadedEntry, so the result must
    // be tested first.
    bool GetAchievement(const char*, bool*) override { return false; }
    bool SetAchievement(const char*) override { return false; }
    bool IndicateAchievementProgress(const char*, uint32_t, uint32_t) override { return false; }
    bool GetStat(const char*, int32_t*) override { return false; }
    bool SetStat(const char*, int32_t) override { return false; }
    bool StoreStats() override { return false; }
    tStatsCall FindLeaderboard(const char*) override { return 0; }
    const char* GetLeaderboardName(tLeaderboardHandle) override { return ""; }
    tStatsCall UploadScoreKeepBest(tLeaderboardHandle, int32_t, const int32_t*, int) override { return 0; }
    tStatsCall DownloadEntries(tLeaderboardHandle, int, int, int) override { return 0; }
    bool GetDownloadedEntry(uint64_t, int, sLeaderboardEntry*) override { return false; }
};

cUnavailableStatsClient s_Unavailable;
IStatsClient* s_Client = &s_Unavailable;

}  // namespace

IStatsClient& GetStatsClient() { return *s_Client; }

// The client is not owned: it must stay alive until it is replaced or null is passed.
void SetStatsClient(IStatsClient* client) { s_Client = client ? client : &s_Unavailable; }

}  // namespace platform
