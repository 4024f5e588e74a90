/*
 * Turns game values into short display strings and picks which result rows are shown, keeping no
 * state between calls.
 */
#include "game/hud_text.h"

#include "game/game.h"
#include "game/levels.h"

#include <algorithm>
#include <cstdio>

namespace
{

template <typename... tArgs> std::string Format(const char* format, tArgs... args)
{
    // Longer output is cut to 31 characters plus the terminator. Arguments pass through varargs,
    // so each must match its format specifier.
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

std::string HudPercentText(uint32_t capturedTargetPixels, uint32_t targetPixels)
{
    float percent = 100;
    // The cast to int drops digits past the tenth: 1999 of 2000 gives 999.5, then 999, and shows
    // 99.9 instead of rounding up to 100.0.
    if (targetPixels)
        percent = std::min(float(int(float(capturedTargetPixels) / float(targetPixels) * 1000)) / 10, 100.0f);
    return Format("%.1f %%", double(percent));
}

std::string HudClockText(float timeLeft)
{
    const int seconds = int(timeLeft);
    return Format("%02d:%02d", seconds / 60, seconds % 60);
}

std::string HudStageText(uint8_t level, uint8_t stage)
{
    // Levels count from 1 but the table from 0, so this check also keeps the index in range.
    if (level < 1 || level > kRegionCount)
        return "-";
    return Format("%d/%d", int(stage), int(g_StagesPerLevel[level - 1]));
}

sShownResults ShownResultRows(const uint32_t* resultPoints, int rowCount)
{
    sShownResults shown;
    // Points {0, 50, 0, 20} give rows 1 and 3 with count 2; entries from count on stay 0 and name
    // no row.
    for (int r = 0; r < rowCount && shown.count < kShownResultRows; ++r)
        if (resultPoints[r])
            shown.rows[shown.count++] = r;
    return shown;
}

std::string ResultCountText(int row, uint32_t count)
{
    switch (row)
    {
    case eResultRow_LevelScore:
    case eResultRow_Perfect: return "";
    case eResultRow_Time: return Format("%01d:%02d =", int(count / 60), int(count % 60));
    // The combo row counts its kind, 0 for 2x.
    case eResultRow_Combo: return Format("%ux =", count + 2);
    // Per mille of the field.
    case eResultRow_LargestCapture: return Format("%.1f%% =", double(float(count) / 10));
    default: return Format("%u =", count);
    }
}
