#pragma once
// The texts of the play screen's HUD and of the win screen's result rows, formatted as they are shown.

#include <array>
#include <cstdint>
#include <string>

// The captured share of the target pixels in tenths of a percent, truncated, at most 100: "65.3 %".
// A picture without target pixels has nothing left to capture and shows 100.0 %.
std::string HudPercentText(uint32_t capturedTargetPixels, uint32_t targetPixels);
// The stage clock in whole seconds: "01:05".
std::string HudClockText(float timeLeft);
// "stage/stages" in the twelve regions; "-" in the tutorial and the bonus levels.
std::string HudStageText(uint8_t level, uint8_t stage);

// The win screen shows at most five result rows, those with points, first row lowest.
constexpr int kShownResultRows = 5;
struct sShownResults
{
    std::array<int, kShownResultRows> rows{}; // result row indices, bottom-up
    int count = 0;
};
sShownResults ShownResultRows(const uint32_t* resultPoints, int rowCount);
// The count column of a result row ("1:05 =", "3x =", "12.5% =", "4 ="); empty for rows 0 and 1.
std::string ResultCountText(int row, uint32_t count);
