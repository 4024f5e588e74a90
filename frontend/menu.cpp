/*
 * Sets up and tears down the menu, keeps the keyboard focus and advances whichever animation the
 * visible screen needs. The constructor uses the language, sound, music, texture and renderer
 * globals, so these must exist first; it links itself to the game last, when its screens are
 * built. What is shown lives only in each screen's hidden flag, which the visibility tests and
 * Update read.
 */
#include "frontend/menu.h"

#include "framework/input.h"
#include "framework/language.h"
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/game_fonts.h"
#include "frontend/menu_handlers.h"
#include "game/menu_link.h"
#include "game/profile_store.h"

#include <cwchar>

cMenu* g_Menu = nullptr;

namespace
{

// Every screen uses them, and every button plays the first two, the game's included.
constexpr const char* kMenuSounds[][2] = {
    {"menu_move", "sound/menu_move.wav"},
    {"menu_select", "sound/menu_select.wav"},
    {"scroll", "sound/scroll.wav"},
    {"magicPowder", "sound/magicPowder.wav"},
};

std::unique_ptr<cSprite> MakeMarker(const char* textureName)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->texture = g_TextureManager->GetTexture(textureName);
    sprite->CreateDeviceObjects();
    return sprite;
}

// What the game asks of the menu when play leaves the game.
void LinkToGame(cMenu* menu)
{
    g_MenuLink.menu = menu;
    // The callbacks go through g_Menu, not the pointer passed in, so g_Menu must be set before the
    // game calls one.
    g_MenuLink.showMainMenu = [] { g_Menu->ShowMainMenu(); };
    g_MenuLink.showMap = [](uint8_t region) { g_Menu->ShowMap(region); };
    g_MenuLink.showFinalWin = [] { g_Menu->ShowFinalWin(); };
    g_MenuLink.startNewGame = StartNewGame;
}

} // namespace

cMenu::cMenu()
{
    BuildRegionOutlines();
    for (const auto& sound : kMenuSounds)
        g_SoundManager->LoadSound(sound[0], sound[1], 1.0f);
    // wcscmp gives 0 for equal strings, so the flag is 1 only for "hun".
    nameBeforeTitle = std::wcscmp(g_Language->Get("__LANG__"), L"hun") == 0 ? 1 : 0;
    // Loaded before the volumes below are read from it; a stored 50 becomes 0.5.
    g_ProfileStore.Load();
    ApplyFullScreenOption();
    // The base volume first: the music volume is applied through it.
    g_SoundManager->SetMasterVolume(float(g_ProfileStore.effectsVolume) / 100.0f);
    g_MusicPlayer->SetBaseVolume(0.8f);
    g_MusicPlayer->SetVolume(float(g_ProfileStore.musicVolume) / 100.0f);
    g_Renderer->SetCursorTexture(g_TextureManager->GetTexture("cursor.tga"), 0, 0);
    RegisterGameFonts();
    BuildScreens();
    BuildBonusButtons();
    markerCaptured = MakeMarker("map_captured.tga");
    markerPerfect = MakeMarker("map_captured_perfect.tga");
    markerNext = MakeMarker("map_nextLevel.tga");
    LinkToGame(this);
}

cMenu::~cMenu()
{
    // The game outlives the menu: it must not reach the menu any more.
    g_MenuLink = sMenuLink{};
    for (sPointList& outline : outlines)
        outline.Clear();
    // Each screen deletes its buttons and sprites, so raw pointers to them, such as focus, are
    // dead from here on.
    for (auto& screen : screens)
        screen.reset();
    for (auto& box : boxes)
        box.reset();
    background.reset();
    markerCaptured.reset();
    markerPerfect.reset();
    markerNext.reset();
    splashSprite.reset();
    for (const auto& sound : kMenuSounds)
        g_SoundManager->UnloadSound(sound[0]);
}

void cMenu::SetFocus(cWindowButton* button)
{
    // Stored first, because DimOtherHovers spares this button. A disabled button still becomes the
    // focus, though SetState leaves its look alone.
    focus = button;
    if (button)
        button->SetState(kButtonHovered);
    DimOtherHovers();
}

void cMenu::DimOtherHovers()
{
    // A pointer that cannot be read lies on no button.
    int x = -1, y = -1;
    if (g_Input)
        g_Input->GetCursorPosition(&x, &y);
    // Hidden screens are included, so a button left lit there is at rest when its screen returns.
    // All screens and boxes must exist by now.
    for (const auto& screen : screens)
        screen->DropHoversUnlessUnder(x, y, focus);
    for (const auto& box : boxes)
        for (cWindowButton* button : box->buttons)
            if (button && button != focus)
                button->DropHoverUnlessUnder(x, y);
}

bool cMenu::IsVisible(eMenuScreen screen) const
{
    // A disabled screen still counts as visible.
    return !(screens[screen]->flags & kWindowHidden);
}

bool cMenu::IsVisibleAndEnabled(eMenuScreen screen) const
{
    return !(screens[screen]->flags & (kWindowHidden | kWindowDisabled));
}

void cMenu::HideAllScreens()
{
    // Only the hidden bit is set; a disabled screen stays disabled when shown again.
    for (auto& screen : screens)
        screen->flags |= kWindowHidden;
}

cWindowButton* cMenu::ScreenButton(eMenuScreen screen, size_t index) const
{
    // Null when the index is past the list or the child there is not a button.
    return dynamic_cast<cWindowButton*>(screens[screen]->GetChild(index));
}

void cMenu::Update()
{
    // Tried at every update until splashState leaves NotYet.
    if (splashState == eSplashState_NotYet)
        RunStartUpSequence();
    const float dt = g_Timer->GetDelta();
    if (IsVisible(eMenuScreen_WorldMap))
    {
        // The map is asked first: while it is visible the ending does not advance, even with no
        // capture to animate.
        if (animatedRegion != kNoRegion)
            UpdateCaptureAnimation(dt);
    }
    else if (IsVisible(eMenuScreen_FinalWin))
    {
        UpdateEnding(dt);
    }
}
