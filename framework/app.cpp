/*
 * Starts the program, runs it and takes it down again. RunProgram chooses how a crash ends the
 * process and then calls AppMain, which makes the renderer first because the input service needs
 * its window. The services, the save folder and the screens follow, and the window is shown only
 * after them. When the message loop returns, the screens' hook runs first, then the services go,
 * then the renderer and Steam.
 */
#include "framework/app.h"

#include "framework/font_manager.h"
#include "framework/input.h"
#include "framework/language.h"
#include "framework/main_loop.h"
#include "framework/music_player.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/save_folder.h"
#include "framework/sound_manager.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "platform/system.h"

#include <ctime>

namespace {

constexpr uint16_t kDesignWidth = 1024;
constexpr uint16_t kDesignHeight = 768;

// The services every screen uses, in the order they depend on each other.
void CreateServices() {
    g_Input = new cInput(g_Renderer->GetWindow());
    g_Timer = new cTimer();
    g_TextureManager = new cTextureManager();
    g_SpriteRegistry = new cSpriteRegistry();
    g_FontManager = new cFontManager();
    g_SoundManager = new cSoundManager();
    g_MusicPlayer = new cMusicPlayer();  // plays through the sound manager's output
    g_Language = new cLanguage();
    g_Language->Load("data\\language.lang");
}

// Takes the pointer by reference so that the global itself becomes null; code that tests it, as
// the device reset does, then sees that the service is gone.
template <typename T>
void Delete(T*& service) {
    delete service;
    service = nullptr;
}

// The reverse order; the music player's worker has ended when its delete returns.
void DestroyServices() {
    Delete(g_Language);
    Delete(g_MusicPlayer);
    Delete(g_SoundManager);
    Delete(g_FontManager);
    Delete(g_SpriteRegistry);
    Delete(g_TextureManager);
    Delete(g_Timer);
    Delete(g_Input);
}

void ShowWindowWithCursorInTheMiddle() {
    cWindow* window = g_Renderer->GetWindow();
    window->Show();
    sSize client = window->GetClientSize();
    window->SetCursorPosition(int32_t(client.width / 2), int32_t(client.height / 2));
}

}  // namespace

int AppMain(const sAppHooks& hooks) {
    SeedRand(uint32_t(time(nullptr)));
    CreateSteam(hooks.onProfileStatsReceived, hooks.onLeaderboardRow);
    g_Renderer = cRenderer::Get();
    if (!g_Renderer->Init("Dorvek", true, kDesignWidth, kDesignHeight)) return 1;
    CreateServices();
    MakeSaveFolder();
    // Set before the window is shown and the loop starts, since both reach the current screen
    // through this pointer.
    g_CurrentApp = hooks.createScreens();
    ShowWindowWithCursorInTheMiddle();
    g_Timer->Reset();

    int quitCode = RunMessageLoop();

    // This hook may be null, unlike createScreens, which is called without a test.
    if (hooks.destroyScreens) hooks.destroyScreens();
    DestroyServices();
    cRenderer::Destroy();
    g_Renderer = nullptr;
    DestroySteam();
    return quitCode;
}

int RunProgram(const sAppHooks& hooks) {
    // Under a debugger a crash should stop where it happens.
    if (platform::IsDebuggerAttached()) return AppMain(hooks);
    platform::InstallCrashExit();
    try {
        return AppMain(hooks);
    } catch (...) {
        return -1;
    }
}
