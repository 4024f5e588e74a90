#include "frontend/menu.h"

#include "framework/music_player.h"
#include "framework/screen_fade.h"
#include "frontend/menu_handlers.h"

void cMenu::RunStartUpSequence()
{
    ShowSplash("olvaren_logo", 1.5f, 2.0f);
    g_MusicPlayer->Play("sound/music/menu.ogg", 2);
    ShowMainMenu();
    OnFirstUpdate();
    FadeScreen({0, 0, 0, 1}, {0, 0, 0, 0}, 1.0f, 1.0f);
}

// No splash picture is shown yet: the splash is over at once.
void cMenu::ShowSplash(const char*, float, float)
{
    splashState = eSplashState_Over;
}

// The story panel, the final win and its ending are still empty.
void cMenu::ShowStory(const wchar_t*) {}
void cMenu::CloseStory() {}
void cMenu::ShowFinalWin() {}
void cMenu::UpdateEnding(float) {}
void cMenu::DrawEnding() {}

void OnStoryClose(cWindowButton*) {}
