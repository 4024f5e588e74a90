/*
 * Acts out a statistics platform from tables and switches held in the object. Requests are logged,
 * and those answered later queue a closure with the result already fixed; RunCallbacks hands
 * these, in order, to the events object given to Start. The leaderboard requests draw their call
 * numbers from one shared counter.
 */
#include "platform/stats_scripted.h"

namespace platform {

int cScriptedStatsClient::CountCalls(const std::string& prefix) const {
    int count = 0;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) ++count;
    return count;
}

void cScriptedStatsClient::QueueStatsReceived(uint64_t gameId, int result) {
    m_Queue.push_back([=](IStatsEvents& events) { events.OnUserStatsReceived({gameId, result}); });
}

void cScriptedStatsClient::QueueStatsStored(uint64_t gameId, int result) {
    m_Queue.push_back([=](IStatsEvents& events) { events.OnUserStatsStored({gameId, result}); });
}

bool cScriptedStatsClient::Start(IStatsEvents* events) {
    Log("Start");
    if (!available) return false;
    m_Events = events;
    return true;
}

void cScriptedStatsClient::Shutdown() {
    Log("Shutdown");
    // Results still queued are not cleared here; they are dropped by the next RunCallbacks unless
    // Start comes first.
    m_Events = nullptr;
}

void cScriptedStatsClient::RunCallbacks() {
    Log("RunCallbacks");
    // Only what was queued before this call; handlers may queue more for later.
    std::deque<std::function<void(IStatsEvents&)>> ready;
    ready.swap(m_Queue);
    for (auto& deliver : ready)
        if (m_Events) deliver(*m_Events);
}

const char* cScriptedStatsClient::GetFriendPersonaName(uint64_t user) {
    auto found = friendNames.find(user);
    // GetLeaderboardName writes to the same buffer, so a returned name holds only until the next
    // call of either method.
    m_NameBuffer = found != friendNames.end() ? found->second : "";
    return m_NameBuffer.c_str();
}

bool cScriptedStatsClient::RequestCurrentStats() {
    Log("RequestCurrentStats");
    // A failing receivedResult still arrives this way; the return value says only that the request
    // was made.
    QueueStatsReceived(appId, receivedResult);
    return true;
}

bool cScriptedStatsClient::GetAchievement(const char* name, bool* achieved) {
    auto found = achievements.find(name);
    if (found == achievements.end()) return false;
    *achieved = found->second;
    return true;
}

bool cScriptedStatsClient::SetAchievement(const char* name) {
    Log(std::string("SetAchievement ") + name);
    auto found = achievements.find(name);
    // Only names already in the table can be set, whereas SetStat adds unknown ones.
    if (found == achievements.end()) return false;
    found->second = true;
    return true;
}

bool cScriptedStatsClient::IndicateAchievementProgress(const char* name, uint32_t current, uint32_t maximum) {
    Log("IndicateAchievementProgress " + std::string(name) + " " + std::to_string(current) + "/" +
        std::to_string(maximum));
    // Progress is logged but not stored, and reaching the maximum does not set the achievement.
    return achievements.count(name) != 0;
}

bool cScriptedStatsClient::GetStat(const char* name, int32_t* value) {
    auto found = stats.find(name);
    if (found == stats.end()) return false;
    *value = found->second;
    return true;
}

bool cScriptedStatsClient::SetStat(const char* name, int32_t value) {
    Log("SetStat " + std::string(name) + " " + std::to_string(value));
    stats[name] = value;
    return true;
}

bool cScriptedStatsClient::StoreStats() {
    Log("StoreStats");
    QueueStatsStored(appId, storedResult);
    return true;
}

tStatsCall cScriptedStatsClient::FindLeaderboard(const char* name) {
    Log(std::string("FindLeaderboard ") + name);
    // The refused request is logged, but uses up no call number and queues no result.
    if (findCallFails) return 0;
    tStatsCall call = ++m_LastCall;
    auto found = boards.find(name);
    // An unknown name is still answered, with board 0 and found false. findIoFailure is read now,
    // so changing it later does not alter this result.
    sLeaderboardFound result{call, found != boards.end() ? found->second : 0, found != boards.end(), findIoFailure};
    m_Queue.push_back([=](IStatsEvents& events) { events.OnLeaderboardFound(result); });
    return call;
}

const char* cScriptedStatsClient::GetLeaderboardName(tLeaderboardHandle board) {
    m_NameBuffer.clear();
    // With no early exit, the last match wins if names share a handle; no match leaves the name
    // empty.
    for (const auto& [name, handle] : boards)
        if (handle == board) m_NameBuffer = name;
    return m_NameBuffer.c_str();
}

tStatsCall cScriptedStatsClient::UploadScoreKeepBest(tLeaderboardHandle board, int32_t score, const int32_t*,
                                                     int detailCount) {
    Log("UploadScoreKeepBest " + std::to_string(board) + " " + std::to_string(score) + " " +
        std::to_string(detailCount));
    tStatsCall call = ++m_LastCall;
    // The score is only logged, neither compared nor kept, and the upload is reported as a
    // success.
    m_Queue.push_back([=](IStatsEvents& events) { events.OnScoreUploaded({call, true, false}); });
    return call;
}

tStatsCall cScriptedStatsClient::DownloadEntries(tLeaderboardHandle board, int kind, int rangeStart, int rangeEnd) {
    Log("DownloadEntries " + std::to_string(board) + " " + std::to_string(kind) + " " + std::to_string(rangeStart) +
        " " + std::to_string(rangeEnd));
    tStatsCall call = ++m_LastCall;
    // The call number doubles as the entries handle, so earlier downloads stay readable. Kind and
    // range do not filter: with 5 rows, asking for 1 to 3 still reports 5.
    m_Downloads[call] = rows;
    sScoresDownloaded result{call, call, int(rows.size()), downloadIoFailure};
    m_Queue.push_back([=](IStatsEvents& events) { events.OnScoresDownloaded(result); });
    return call;
}

bool cScriptedStatsClient::GetDownloadedEntry(uint64_t entries, int index, sLeaderboardEntry* entry) {
    auto found = m_Downloads.find(entries);
    if (found == m_Downloads.end() || index < 0 || size_t(index) >= found->second.size()) return false;
    // Such a row still counts in entryCount, so a caller can meet a failed read in the middle of
    // the list. The indexes apply to every download.
    if (unreadableRows.count(index)) return false;
    *entry = found->second[size_t(index)];
    return true;
}

}  // namespace platform
