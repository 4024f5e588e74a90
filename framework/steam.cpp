/*
 * Passes the game's achievement, statistic and leaderboard calls on to a statistics client and
 * keeps a local table of what comes back. Setting a value only marks the statistics dirty; the
 * next Update sends them in one store and then runs the callbacks, which land in the On...
 * handlers. Leaderboard results are matched to their request by call handle, and a board takes
 * uploads and downloads only once its search has filled in its handle. Nearly every call depends
 * on m_Available, which Init sets and Shutdown clears.
 */
#include "framework/steam.h"

cSteam* g_Steam = nullptr;

const char* const g_AchievementNames[kAchievementCount] = {
    "ACH_FLAWLESS_VICTORY", "ACH_MISSION_IMPOSSIBLE", "ACH_THE_CONQUEROR", "ACH_ZOO_MASTER",
    "ACH_DRAGON_MASTER",    "ACH_COLLECTOR",          "ACH_POWERED_UP",    "ACH_TRIPLE_X",
    "ACH_FACE_OFF",         "ACH_ONE_MORE",           "ACH_ALL_BIRDS_WITH_ONE_STONE", "ACH_DRAGON_CRISIS",
};

// Runs parallel to g_AchievementNames, so both lists must keep the same order: index 3 pairs
// ACH_ZOO_MASTER with stat_zooMask.
const char* const g_StatNames[kAchievementCount] = {
    nullptr, nullptr, nullptr, "stat_zooMask", "stat_nCapturedDragon", "stat_nCapturedPowerup",
    nullptr, nullptr, nullptr, nullptr,        nullptr,                nullptr,
};

const char* const kHallOfFameBoard = "Hall of Fame";

cSteam::cSteam(platform::IStatsClient& client) : m_Client(client) {}

cSteam::~cSteam() { Shutdown(); }

void cSteam::Init() { m_Available = m_Client.Start(this); }

void cSteam::Update() {
    if (!m_Available) return;
    // One store carries all values set since the last Update. What a listener sets during
    // RunCallbacks below waits for the next one.
    if (m_StatsDirty) {
        m_Client.StoreStats();
        m_StatsDirty = false;
    }
    m_Client.RunCallbacks();
}

void cSteam::Shutdown() {
    if (!m_Available) return;
    m_Available = false;
    m_Client.Shutdown();
}

void cSteam::SetStatsListener(tStatsListener listener, void* object) {
    m_StatsListener = listener;
    m_ListenerObject = object;
}

void cSteam::SetLeaderboardRowListener(tLeaderboardRowListener listener, void* context) {
    m_RowListener = listener;
    m_RowContext = context;
}

// Dropped unless Init has succeeded, so registration must come after it. An entry counts as locked
// until statistics arrive.
void cSteam::AddAchievement(const char* name) {
    if (m_Available) m_Achievements.push_back({name, false});
}

// A name that was never registered gives false, just like a locked achievement.
bool cSteam::IsAchievementUnlocked(const char* name) const {
    for (const sSteamAchievement& achievement : m_Achievements)
        if (achievement.name == name) return achievement.unlocked;
    return false;
}

void cSteam::SetAchievement(const char* name) {
    if (!m_Available) return;
    m_Client.SetAchievement(name);
    m_StatsDirty = true;
}

void cSteam::IndicateAchievementProgress(const char* name, uint32_t current, uint32_t maximum) {
    if (m_Available) m_Client.IndicateAchievementProgress(name, current, maximum);
}

void cSteam::SetStatInt(const char* name, int32_t value) {
    if (!m_Available) return;
    m_Client.SetStat(name, value);
    m_StatsDirty = true;
}

int32_t cSteam::GetStatInt(const char* name, int32_t defaultValue) {
    int32_t value = defaultValue;
    // A failed read may already have written to value, so the default is put back.
    if (m_Available && !m_Client.GetStat(name, &value)) value = defaultValue;
    return value;
}

void cSteam::RequestStats() {
    if (m_Available && m_Client.IsLoggedOn()) m_Client.RequestCurrentStats();
}

uint64_t cSteam::GetUserId() { return m_Available ? m_Client.GetUserId() : 0; }

const char* cSteam::GetPlayerName(uint64_t accountId) {
    if (!m_Available) return "";
    const char* name = accountId == 0 ? m_Client.GetPersonaName() : m_Client.GetFriendPersonaName(accountId);
    return name ? name : "";
}

// The pointer goes into m_Leaderboards and is invalid after the next push_back; use it at once and
// do not keep it.
sSteamLeaderboard* cSteam::FindBoard(const char* name) {
    for (sSteamLeaderboard& board : m_Leaderboards)
        if (board.name == name) return &board;
    return nullptr;
}

// One search runs at a time: a name asked for while another is pending is dropped, not queued. A
// board whose search failed keeps its entry with handle 0 and may be searched for again.
void cSteam::FindLeaderboard(const char* name) {
    if (!m_Available || m_FindPending) return;
    sSteamLeaderboard* board = FindBoard(name);
    if (board && board->handle != 0) return;
    // The entry must exist before the result arrives, because OnLeaderboardFound looks the board
    // up by name to store its handle.
    if (!board) m_Leaderboards.push_back({name, 0});
    // A search that cannot be made leaves nothing pending, so it can be asked again.
    m_FindCall = m_Client.FindLeaderboard(name);
    m_FindPending = m_FindCall != 0;
}

void cSteam::UploadScore(const char* board, int32_t score, const int32_t* details, int detailCount) {
    if (!m_Available) return;
    const sSteamLeaderboard* entry = FindBoard(board);
    if (!entry || entry->handle == 0) return;
    m_UploadCall = m_Client.UploadScoreKeepBest(entry->handle, score, details, detailCount);
}

void cSteam::DownloadScores(const char* board, int32_t start, int32_t count, int kind) {
    if (!m_Available) return;
    const sSteamLeaderboard* entry = FindBoard(board);
    if (!entry || entry->handle == 0) return;
    // Overwriting the call handle means that rows of an earlier download still under way are
    // ignored when they arrive.
    m_DownloadCall = m_Client.DownloadEntries(entry->handle, kind, start, start + count);
}

bool cSteam::IsThisApp(uint64_t gameId) { return gameId == uint64_t(m_Client.GetAppId()); }

// A result for another app, or a failed one, leaves the table as it was and does not call the
// listener. An achievement that the client cannot read keeps its earlier flag.
void cSteam::OnUserStatsReceived(const platform::sUserStatsReceived& received) {
    if (!IsThisApp(received.gameId) || received.result != platform::kStatsResultOk) return;
    for (sSteamAchievement& achievement : m_Achievements) {
        bool achieved = false;
        if (m_Client.GetAchievement(achievement.name.c_str(), &achieved)) achievement.unlocked = achieved;
    }
    if (m_StatsListener) m_StatsListener(m_ListenerObject);
}

void cSteam::OnUserStatsStored(const platform::sUserStatsStored& stored) {
    // The platform refused part of the store and put its own values back:
    // read them again so the table and the listener follow.
    if (IsThisApp(stored.gameId) && stored.result == platform::kStatsResultInvalidParam)
        OnUserStatsReceived({uint64_t(m_Client.GetAppId()), platform::kStatsResultOk});
}

void cSteam::OnAchievementStored(const platform::sAchievementStored&) {}

void cSteam::OnLeaderboardFound(const platform::sLeaderboardFound& found) {
    if (found.call != m_FindCall) return;
    // Lifted before the outcome is checked; otherwise one failed search would block every later
    // one.
    m_FindPending = false;
    if (!found.found || found.ioFailure) return;
    if (sSteamLeaderboard* board = FindBoard(m_Client.GetLeaderboardName(found.board))) board->handle = found.board;
}

void cSteam::OnScoreUploaded(const platform::sScoreUploaded&) {}

void cSteam::OnScoresDownloaded(const platform::sScoresDownloaded& downloaded) {
    // Rows of a failed download, or an entry that cannot be read, would be
    // garbage: they never reach the hall of fame.
    if (downloaded.call != m_DownloadCall || downloaded.ioFailure) return;
    for (int index = 0; index < downloaded.entryCount; ++index) {
        platform::sLeaderboardEntry entry;
        // Only the unreadable entry is left out; the rows after it are still delivered.
        if (!m_Client.GetDownloadedEntry(downloaded.entries, index, &entry)) continue;
        if (m_RowListener) m_RowListener({entry.userId, entry.score, entry.globalRank}, m_RowContext);
    }
}

// The order matters: Init comes first because the later registrations and requests do nothing
// while the client is unavailable, and the achievements are added before RequestStats so that its
// reply finds them in the table.
void CreateSteam(tStatsListener statsListener, tLeaderboardRowListener rowListener) {
    g_Steam = new cSteam();
    g_Steam->Init();
    g_Steam->SetStatsListener(statsListener, nullptr);
    for (const char* name : g_AchievementNames) g_Steam->AddAchievement(name);
    g_Steam->RequestStats();
    g_Steam->SetLeaderboardRowListener(rowListener, nullptr);
    g_Steam->FindLeaderboard(kHallOfFameBoard);
}

// The destructor shuts the client down. Clearing the pointer makes a second call delete null,
// which does nothing.
void DestroySteam() {
    delete g_Steam;
    g_Steam = nullptr;
}
