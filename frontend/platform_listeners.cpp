#include "frontend/platform_listeners.h"

// The profile store fills this in: name the selected profile after the
// platform user, copy the achievement states and progress, save.
void OnProfileStatsReceived(void*) {}

// The online hall of fame fills this in: add the row to the board shown.
void OnLeaderboardRow(const sLeaderboardRow&, void*) {}
