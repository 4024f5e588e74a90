#include "frontend/menu.h"

#include "framework/device_reset.h"
#include "framework/font_manager.h"
#include "framework/language.h"
#include "framework/main_loop.h"
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/screen_fade.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "frontend/menu_handlers.h"
#include "game/difficulty.h"
#include "game/profile_store.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

constexpr sColour kOpaqueBlack{0, 0, 0, 1};
constexpr sColour kClearBlack{0, 0, 0, 0};

// The publisher's picture is optional: its splash runs only when the file is there.
constexpr const char* kPublisherLogoFile = "textures/publisher_logo.tga";
constexpr float kSplashFadeSeconds = 1.5f;
constexpr float kSplashHoldSeconds = 2.0f;

// The congratulation text: hidden for its first second, in over the next, out over its last; it
// rises from y 600 during its last 7 s.
constexpr float kEndingTextSeconds = 10.0f;
constexpr float kEndingStartY = 600.0f;
constexpr float kEndingRiseFrom = 7.0f;
constexpr float kEndingRiseSpeed = 40.0f;
constexpr size_t kEndingTextCharacters = 1023;

// The credits: twelve lines 45 apart rising from 760, shown only between y 255 and 730 with a
// 20-pixel fade at both edges, starting again once the first line has passed -259.
constexpr int kCreditLines = 12;
constexpr int kCreditLineSpacing = 45;
constexpr float kCreditsStartY = 760.0f;
constexpr float kCreditsRestartBelow = -259.0f;
constexpr float kCreditsSpeed = 70.0f;
constexpr int kCreditsTop = 255;
constexpr int kCreditsBottom = 730;
constexpr float kCreditsFadeLength = 20.0f;

// The ending's own colour, 0xFFEAB7, in its big script (slot 6), centred on x 512.
constexpr uint32_t kEndingRgb = 0xFFEAB7;
constexpr uint8_t kEndingFont = 6;
constexpr uint32_t kBothCentred = 5;
constexpr int kEndingX = 512;

uint32_t EndingColour(float alpha)
{
    return uint32_t(int(alpha * 255.0f)) << 24 | kEndingRgb;
}

void DrawEndingLine(const wchar_t* text, float alpha, int y)
{
    DrawTextInRectW(text, kEndingFont, kBothCentred, EndingColour(alpha), kEndingX, y, 0, 0, 0);
}

std::wstring Text(const char* key)
{
    return g_Language->Get(key);
}

// One turn of a splash's hold: the clock, at most one window message (a typed character ends the
// hold), and the splash drawn.
void HoldTurn(cMenu& menu, float& held)
{
    g_Timer->Update();
    held += g_Timer->GetDelta();
    DispatchOneWindowMessage();
    // The window may have been fitted again to its frame: the device is reset to the new size then,
    // as the other loops do.
    if (BeginFrameResettingDevice() != eGpuResult::Ok)
        return;
    menu.Draw();
    g_Renderer->EndFrame();
}

// The credits' alpha at a line's height: 0 to 1 over the 20 pixels inside each edge.
float CreditAlpha(int y)
{
    if (y < kCreditsTop + int(kCreditsFadeLength))
        return std::clamp(float(y - kCreditsTop) / kCreditsFadeLength, 0.0f, 1.0f);
    if (y > kCreditsBottom - int(kCreditsFadeLength))
        return std::clamp(float(kCreditsBottom - y) / kCreditsFadeLength, 0.0f, 1.0f);
    return 1.0f;
}

} // namespace

void cMenu::RunStartUpSequence()
{
    if (FILE* file = std::fopen(kPublisherLogoFile, "rb"))
    {
        std::fclose(file);
        ShowSplash("publisher_logo", kSplashFadeSeconds, kSplashHoldSeconds);
    }
    ShowSplash("olvaren_logo", kSplashFadeSeconds, kSplashHoldSeconds);
    g_MusicPlayer->Play("sound/music/menu.ogg", 2);
    ShowMainMenu();
    OnFirstUpdate();
    FadeScreen(kOpaqueBlack, kClearBlack, 1.0f, 1.0f);
}

void cMenu::ShowSplash(const char* textureName, float fadeSeconds, float holdSeconds)
{
    splashState = eSplashState_NotYet;
    splashSprite = std::make_unique<cSprite>();
    splashSprite->frameWidth = 1024;
    splashSprite->frameHeight = 768;
    splashSprite->position = {512, 384};
    splashSprite->texture = g_TextureManager->GetTexture(textureName);
    splashSprite->CreateDeviceObjects();
    FadeScreen(kOpaqueBlack, kClearBlack, fadeSeconds, 1.0f);

    // A typed character ends the hold early; so does the window's close box, whose quit the main
    // loop still takes once the start-up is over.
    float held = 0.0f;
    splashState = eSplashState_Holding;
    while (held < holdSeconds && splashState == eSplashState_Holding && !IsQuitRequested())
        HoldTurn(*this, held);
    splashState = eSplashState_Over;

    FadeScreen(kClearBlack, kOpaqueBlack, fadeSeconds, -1.0f);
    splashSprite.reset();
    g_TextureManager->Unload(textureName);
}

void cMenu::ShowStory(const wchar_t* text)
{
    if (!text)
        return;
    story = text;
    // The map stays in view under the panel but answers nothing until the story is closed.
    screens[eMenuScreen_WorldMap]->flags |= kWindowDisabled;
    screens[eMenuScreen_FinalWin]->flags |= kWindowDisabled;
    screens[eMenuScreen_Story]->flags &= ~kWindowHidden;
    SetFocus(ScreenButton(eMenuScreen_Story, 0));
    g_SoundManager->PlaySound("scroll", false);
}

void cMenu::CloseStory()
{
    story.reset();
    screens[eMenuScreen_WorldMap]->flags &= ~kWindowDisabled;
    screens[eMenuScreen_FinalWin]->flags &= ~kWindowDisabled;
    screens[eMenuScreen_Story]->flags |= kWindowHidden;
    SetFocus(nullptr);
}

void cMenu::ShowFinalWin()
{
    HideAllScreens();
    screens[eMenuScreen_FinalWin]->flags &= ~kWindowHidden;
    // Its one button has the focus, so Enter leaves the ending as Escape does.
    SetFocus(ScreenButton(eMenuScreen_FinalWin, 0));
    g_MusicPlayer->Play("sound/music/finalwin.ogg", 2);
    endingTimer = kEndingTextSeconds;
    scrollY = kEndingStartY;
    if (g_CurrentProfile)
    {
        g_CurrentProfile->finalSeen[CurrentDifficulty()] = 1;
        g_ProfileStore.Save();
    }
}

void cMenu::UpdateEnding(float dt)
{
    if (endingTimer > 0.0f)
    {
        endingTimer -= dt;
        if (endingTimer <= 0.0f)
            scrollY = kCreditsStartY;
        else if (endingTimer < kEndingRiseFrom)
            scrollY -= kEndingRiseSpeed * dt;
        return;
    }
    scrollY -= kCreditsSpeed * dt;
    if (scrollY < kCreditsRestartBelow)
        scrollY = kCreditsStartY;
}

void cMenu::DrawEnding()
{
    const int top = RoundHalfAway(scrollY);
    if (endingTimer > 0.0f)
    {
        if (!g_CurrentProfile)
            return;
        std::wstring text = Text("Congratulations") + L" " +
                            TitleAndName(*g_CurrentProfile, nameBeforeTitle) + L",\n" + Text("endingText0") +
                            L"\n" + Text("endingText1");
        if (text.size() > kEndingTextCharacters)
            text.resize(kEndingTextCharacters);
        const float alpha = endingTimer >= 1.0f
                                ? std::clamp(kEndingTextSeconds - 1.0f - endingTimer, 0.0f, 1.0f)
                                : std::clamp(endingTimer, 0.0f, 1.0f);
        DrawEndingLine(text.c_str(), alpha, top);
        return;
    }
    for (int i = 0; i < kCreditLines; ++i)
    {
        const int y = top + kCreditLineSpacing * i;
        if (y <= kCreditsTop || y >= kCreditsBottom)
            continue;
        char key[24];
        std::snprintf(key, sizeof key, "creditsLine%d", i);
        DrawEndingLine(g_Language->Get(key), CreditAlpha(y), y);
    }
}

void OnStoryClose(cWindowButton* button)
{
    if (button)
        button->SetState(kButtonNormal);
    g_Menu->CloseStory();
}
