#include "frontend/menu.h"

#include "framework/input.h"
#include "framework/sound_manager.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"

namespace
{

// This frame's presses of everything the menu reads.
struct sMenuPresses
{
    bool escape = false;
    bool click = false;
    bool directions[4] = {}; // by eDirection4
    bool enter = false;
};

// The arrow of each direction, and the letter that stands for it.
constexpr uint8_t kArrowKeys[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
constexpr uint8_t kLetterKeys[4] = {KEY_W, KEY_S, KEY_A, KEY_D};

bool EitherPressed(uint8_t first, uint8_t second)
{
    // Both are asked: a press of the second must not stay armed for a later frame.
    const bool a = g_Input->KeyPressed(first);
    const bool b = g_Input->KeyPressed(second);
    return a || b;
}

// Every press is taken in the frame it happens, whether this frame uses it or not, so none is
// reported again in a later frame while its key is still held.
sMenuPresses ReadPresses()
{
    sMenuPresses presses;
    presses.escape = g_Input->KeyPressed(KEY_ESCAPE);
    presses.click = g_Input->ButtonPressed(0);
    for (int d = 0; d < 4; ++d)
        presses.directions[d] = EitherPressed(kArrowKeys[d], kLetterKeys[d]);
    presses.enter = EitherPressed(KEY_RETURN, KEY_NUMPADENTER);
    return presses;
}

// The screens Escape leaves, in the order they are asked.
struct sEscapeTarget
{
    eMenuScreen screen;
    tButtonCallback handler;
};
constexpr sEscapeTarget kEscapeTargets[] = {
    {eMenuScreen_MainMenu, OnMainExit},
    {eMenuScreen_Achievements, OnBackToMainMenu},
    {eMenuScreen_WorldMap, OnMapBack},
    {eMenuScreen_FinalWin, OnFinalScreenOk},
};

void HandleEscape(cMenu& menu)
{
    for (const sEscapeTarget& target : kEscapeTargets)
    {
        if (!menu.IsVisibleAndEnabled(target.screen))
            continue;
        if (menu.focus)
            menu.focus->SetState(kButtonNormal);
        g_SoundManager->PlaySound("menu_select", false);
        target.handler(nullptr);
        return;
    }
}

// The boxes lie over the screens, so they are asked first. The first widget that reports a hit
// ends the search: after a click its handler may have shown another screen, which must not take
// the same click.
bool HitTestWidgets(cMenu& menu, int x, int y, bool click)
{
    cWindowButton* hit = nullptr;
    for (auto& box : menu.boxes)
        if ((hit = box->HitTest(x, y, click)) != nullptr)
            break;
    for (size_t s = 0; !hit && s < menu.screens.size(); ++s)
        hit = menu.screens[s]->HitTest(x, y, click);
    if (!hit)
        return false;
    // The hit test has given the button its hovered look already; SetFocus would store that state
    // as the button's own, and a check box would then flip the wrong way on its next click.
    if (!click)
        menu.focus = hit;
    return true;
}

void HandleMapInput(cMenu& menu, const sMenuPresses& presses)
{
    for (int d = 0; d < 4; ++d)
        if (presses.directions[d])
            menu.NavigateMap(kArrowKeys[d]);
    if (!presses.click && !presses.enter)
        return;
    // Asked anew: the navigation above may just have moved the cursor.
    int x = 0, y = 0;
    g_Input->GetCursorPosition(&x, &y);
    const uint8_t region = menu.RegionAt(x, y);
    if (region == kNoRegion)
        return;
    g_SoundManager->PlaySound("menu_select", false);
    StartLevelFromMap(region);
}

void HandleFocusKeys(cMenu& menu, const sMenuPresses& presses)
{
    for (int d = 0; d < 4; ++d)
        if (presses.directions[d])
            menu.focus = menu.focus->MoveFocus(d);
    if (presses.enter)
        menu.focus->HitTest(int(menu.focus->GetX()) + 1, int(menu.focus->GetY()) + 1, 1);
}

} // namespace

void cMenu::HandleInput()
{
    const sMenuPresses presses = ReadPresses();
    // Until the start-up sequence has chosen the first screen every screen is hidden and nothing
    // has the focus; a key or button held at start-up is used up above and changes nothing.
    if (splashState != eSplashState_Over)
        return;
    if (presses.escape)
    {
        HandleEscape(*this);
        return;
    }
    const bool moved = g_Input->GetMouseAxis(0) != 0 || g_Input->GetMouseAxis(1) != 0;
    if (moved || presses.click)
    {
        int x = 0, y = 0;
        g_Input->GetCursorPosition(&x, &y);
        if (HitTestWidgets(*this, x, y, presses.click))
            return;
    }
    if (IsVisibleAndEnabled(eMenuScreen_WorldMap))
    {
        HandleMapInput(*this, presses);
        return;
    }
    if (focus)
        HandleFocusKeys(*this, presses);
}

void cMenu::OnChar(uint8_t)
{
    // A typed character only ends a splash's hold.
    if (splashState == eSplashState_Holding)
        splashState = eSplashState_Over;
}
