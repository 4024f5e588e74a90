#pragma once
// What the platform statistics client tells the front end: the user's
// statistics have arrived (the selected profile takes the platform user's
// name and achievements), and one downloaded row of the online hall of fame.
#include "framework/steam.h"

void OnProfileStatsReceived(void* object);
void OnLeaderboardRow(const sLeaderboardRow& row, void* context);
