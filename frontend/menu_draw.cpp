#include "frontend/menu.h"

#include "framework/font_manager.h"
#include "framework/language.h"
#include "framework/main_loop.h"
#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/sprite.h"
#include "framework/wide_text.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "game/difficulty.h"
#include "game/profile_store.h"

#include <cstdio>
#include <cstring>

namespace
{

// Text formats, as the text drawing takes them.
constexpr uint32_t kCentred = 1;
constexpr uint32_t kVCentred = 4;
constexpr uint32_t kBothCentred = 5;
constexpr uint32_t kRightVCentred = 6;
constexpr uint32_t kWrappedCentred = 0x15;

// The profile's name holds at most ten characters.
constexpr size_t kNameCharacters = 10;

void DrawWide(const std::wstring& text, uint8_t slot, uint32_t format, int x, int y, int width = 0,
              int height = 0)
{
    DrawTextInRectW(text.c_str(), slot, format, kMenuRed, x, y, width, height, 0);
}

void DrawPercent(int percent, uint8_t slot, uint32_t format, int x, int y, int width = 0, int height = 0)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d %%", percent);
    DrawTextInRect(text, slot, format, kMenuRed, x, y, width, height, 0);
}

std::wstring Text(const char* key)
{
    return g_Language->Get(key);
}

void DrawMainMenuTexts(const cMenu& menu)
{
    if (g_CurrentProfile)
        DrawWide(Text("Welcome") + L"\n" + TitleAndName(*g_CurrentProfile, menu.nameBeforeTitle), 4, kCentred,
                 604, 248, 337, 0);
    if (const cSprite* panel = menu.bonusPanel)
    {
        const int left = int(panel->position.x) - panel->frameWidth / 2;
        const int top = int(panel->position.y) - panel->frameHeight / 2;
        DrawWide(Text("BONUS LEVELS"), 0, kCentred, left + 194, top + 85);
    }
}

void DrawOptionsTexts()
{
    DrawPercent(g_ProfileStore.musicVolume, 0, kBothCentred, 835, 364, 51, 48);
    DrawPercent(g_ProfileStore.effectsVolume, 0, kBothCentred, 835, 412, 51, 48);
}

void DrawDifficultyTexts(const cMenu& menu)
{
    if (!g_CurrentProfile)
        return;
    DrawWide(TitleAndName(*g_CurrentProfile, menu.nameBeforeTitle), 4, kBothCentred, 774, 281);
    DrawWide(Text("Difficulty"), 1, kVCentred, 677, 361);
    for (uint8_t d = 0; d < kDifficultyCount; ++d)
    {
        const int x = int(menu.difficultyRows[d]->GetX());
        const int y = int(menu.difficultyRows[d]->GetY());
        DrawWide(Text(g_DifficultyNames[d]) + L":", 1, kVCentred, x + 20, y + 10);
        DrawPercent(DifficultyCompletion(g_CurrentProfile->completedMask[d]), 1, kRightVCentred, x + 173,
                    y + 10);
    }
}

// The texts of the first visible screen of these, in this order.
void DrawScreenTexts(cMenu& menu)
{
    if (menu.IsVisible(eMenuScreen_MainMenu))
        DrawMainMenuTexts(menu);
    else if (menu.IsVisible(eMenuScreen_Options))
        DrawOptionsTexts();
    else if (menu.IsVisible(eMenuScreen_Difficulty))
        DrawDifficultyTexts(menu);
    else if (menu.IsVisible(eMenuScreen_WorldMap))
        menu.DrawMapMarkers();
    else if (menu.IsVisible(eMenuScreen_HighScores))
        menu.DrawHighScoreRows();
    else if (menu.IsVisible(eMenuScreen_FinalWin))
        menu.DrawEnding();
}

// The screens drawn under the boxes, in this order; the three that open over others come after.
constexpr eMenuScreen kLowerScreens[] = {
    eMenuScreen_MainMenu,   eMenuScreen_Options,  eMenuScreen_HighScores, eMenuScreen_Achievements,
    eMenuScreen_Difficulty, eMenuScreen_WorldMap, eMenuScreen_FinalWin,
};

} // namespace

std::wstring TitleAndName(const sProfile& profile, uint8_t nameBeforeTitle)
{
    const std::wstring title = Text(profile.title == 1 ? "Lady" : "Sir");
    const std::wstring name = WideFromUtf8(
        std::string_view(profile.name, strnlen(profile.name, sizeof profile.name)), kNameCharacters);
    // Without the platform's user the profile has no name: the title stands alone, so that the
    // ending does not read "Sir ,".
    if (name.empty())
        return title;
    return nameBeforeTitle ? name + L" " + title : title + L" " + name;
}

int DifficultyCompletion(uint32_t completedMask)
{
    float completion = 0.0f;
    for (int level = 0; level < kMapRegionCount; ++level)
        if (completedMask & (1u << level))
            completion += 8.333333f;
    return RoundHalfAway(completion);
}

void cMenu::Draw()
{
    // The frame in which the end was asked for still completes, and the window goes only once
    // everything is shut down: the menu stays black, as the exit has faded it, until then.
    if (IsQuitRequested())
    {
        g_Renderer->DrawFilledRect(0, 0, 1024, 768, 0xFF000000);
        return;
    }
    if (splashSprite)
    {
        g_Renderer->DrawSprite(*splashSprite);
        return;
    }
    g_Renderer->DrawSprite(*background);
    for (eMenuScreen screen : kLowerScreens)
        screens[screen]->Draw();
    DrawScreenTexts(*this);
    for (auto& box : boxes)
        box->Draw();

    // What opens over the other screens lies over the boxes' panels too.
    g_Renderer->SetZEnable(false);
    if (IsVisible(eMenuScreen_OnlineHall))
    {
        screens[eMenuScreen_OnlineHall]->Draw();
        DrawOnlineRows();
    }
    if (IsVisible(eMenuScreen_Story))
    {
        screens[eMenuScreen_Story]->Draw();
        if (story)
            DrawWide(*story, 0, kWrappedCentred, 285, kStoryScreenY + 106, 450, 259);
    }
    screens[eMenuScreen_DifficultyChooser]->Draw();
    g_Renderer->SetZEnable(true);
}
