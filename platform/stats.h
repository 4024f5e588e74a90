#pragma once
// The platform statistics client: the signed-in user, achievements, integer
// statistics and leaderboards kept by the platform the game is played on.
//
// Callers may rely on: every call can be made whether or not a client is
// there; results are never delivered from inside a call, only from
// RunCallbacks, to the events object given to Start; each asynchronous
// request returns a call number (0 when the request could not be made) that
// its result carries, so a caller can tell which request a result answers.
// Names are never null.
//
// Two backends: "not available", what a player gets (Start fails, every call
// does nothing, names are ""), and a scripted one for tests (stats_scripted.h).
#include <cstdint>

namespace platform {

// The platform's own result codes, as the statistics records carry them.
constexpr int kStatsResultOk = 1;
constexpr int kStatsResultFail = 2;
constexpr int kStatsResultInvalidParam = 8;

// Which rows a leaderboard download asks for.
constexpr int kLeaderboardGlobal = 0;
constexpr int kLeaderboardAroundUser = 1;
constexpr int kLeaderboardFriends = 2;

using tStatsCall = uint64_t;
using tLeaderboardHandle = uint64_t;

struct sUserStatsReceived {
    uint64_t gameId = 0;
    int result = 0;
};

struct sUserStatsStored {
    uint64_t gameId = 0;
    int result = 0;
};

struct sAchievementStored {
    uint64_t gameId = 0;
    const char* name = "";
};

struct sLeaderboardFound {
    tStatsCall call = 0;
    tLeaderboardHandle board = 0;
    bool found = false;
    bool ioFailure = false;
};

struct sScoreUploaded {
    tStatsCall call = 0;
    bool success = false;
    bool ioFailure = false;
};

struct sScoresDownloaded {
    tStatsCall call = 0;
    uint64_t entries = 0;  // handle for GetDownloadedEntry
    int entryCount = 0;
    bool ioFailure = false;
};

struct sLeaderboardEntry {
    uint64_t userId = 0;
    int32_t score = 0;
    int32_t globalRank = 0;
};

// What the client calls from RunCallbacks.
class IStatsEvents {
public:
    virtual ~IStatsEvents() = default;
    virtual void OnUserStatsReceived(const sUserStatsReceived& received) = 0;
    virtual void OnUserStatsStored(const sUserStatsStored& stored) = 0;
    virtual void OnAchievementStored(const sAchievementStored& stored) = 0;
    virtual void OnLeaderboardFound(const sLeaderboardFound& found) = 0;
    virtual void OnScoreUploaded(const sScoreUploaded& uploaded) = 0;
    virtual void OnScoresDownloaded(const sScoresDownloaded& downloaded) = 0;
};

class IStatsClient {
public:
    virtual ~IStatsClient() = default;

    // True when the platform client runs; events go to `events` from then on.
    virtual bool Start(IStatsEvents* events) = 0;
    virtual void Shutdown() = 0;
    virtual void RunCallbacks() = 0;

    virtual uint32_t GetAppId() = 0;
    virtual bool IsLoggedOn() = 0;
    virtual uint64_t GetUserId() = 0;
    virtual const char* GetPersonaName() = 0;
    virtual const char* GetFriendPersonaName(uint64_t userId) = 0;

    virtual bool RequestCurrentStats() = 0;
    virtual bool GetAchievement(const char* name, bool* achieved) = 0;
    virtual bool SetAchievement(const char* name) = 0;
    virtual bool IndicateAchievementProgress(const char* name, uint32_t current, uint32_t maximum) = 0;
    virtual bool GetStat(const char* name, int32_t* value) = 0;
    virtual bool SetStat(const char* name, int32_t value) = 0;
    virtual bool StoreStats() = 0;

    virtual tStatsCall FindLeaderboard(const char* name) = 0;
    virtual const char* GetLeaderboardName(tLeaderboardHandle board) = 0;
    // Keeps the better of the stored and the new score.
    virtual tStatsCall UploadScoreKeepBest(tLeaderboardHandle board, int32_t score, const int32_t* details,
                                           int detailCount) = 0;
    // Rows rangeStart to rangeEnd of the kind (kLeaderboard...).
    virtual tStatsCall DownloadEntries(tLeaderboardHandle board, int kind, int rangeStart, int rangeEnd) = 0;
    virtual bool GetDownloadedEntry(uint64_t entries, int index, sLeaderboardEntry* entry) = 0;
};

// The client the game talks to: "not available" unless a test has put
// another in with SetStatsClient (null puts the default back).
IStatsClient& GetStatsClient();
void SetStatsClient(IStatsClient* client);

}  // namespace platform
