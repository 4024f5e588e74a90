/*
 * Creates the global services a game needs and tears them down in the reverse order. The renderer
 * is a member, so it exists before the constructor's body runs and outlives every service deleted
 * in the destructor. As the services are globals, only one world can live at a time.
 */
#include "support/game_world.h"

#include "framework/application.h"
#include "framework/font_manager.h"
#include "framework/input.h"
#include "framework/language.h"
#include "framework/music_player.h"
#include "framework/sound_manager.h"
#include "framework/sprite_registry.h"
#include "framework/steam.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "frontend/game_fonts.h"

namespace
{

// Clears the global as well, so that a later null check does not find a deleted object.
template <typename T> void Delete(T*& service)
{
    delete service;
    service = nullptr;
}

} // namespace

cGameWorld::cGameWorld() : cGameWorld(DORVEK_RUN_DIR, nullptr) {}

cGameWorld::cGameWorld(const std::filesystem::path& runFolder, std::shared_ptr<cAudioDevice> audio)
    : previousFolder(std::filesystem::current_path())
{
    if (!renderer.IsReady())
        return;
    // Comes before the services, because the language file below is loaded by a relative path.
    std::filesystem::current_path(runFolder);
    CreateSteam(nullptr, nullptr);
    g_Input = new cInput(renderer->GetWindow());
    g_Timer = new cTimer();
    g_TextureManager = new cTextureManager();
    g_SpriteRegistry = new cSpriteRegistry();
    g_FontManager = new cFontManager();
    // The device is copied here and moved on the next line, so both share it. Moving it first
    // would leave this manager with null.
    g_SoundManager = new cSoundManager(audio);
    g_MusicPlayer = new cMusicPlayer(std::move(audio));
    g_Language = new cLanguage();
    g_Language->Load("data\\language.lang");
    // The slots the game's texts are drawn with, as the menu registers them at start-up.
    RegisterGameFonts();
    g_ProfileStore = cProfileStore();
    g_ProfileStore.profiles.assign(1, sProfile{});
    // Points into the vector, so adding profiles later can leave it dangling.
    g_CurrentProfile = &g_ProfileStore.profiles[0];
    g_Game = new cGame();
}

cGameWorld::~cGameWorld()
{
    // A stage start made the game current; nothing may reach it once it is gone.
    if (g_CurrentApp == g_Game)
        g_CurrentApp = nullptr;
    Delete(g_Game);
    // Cleared before the store that owns the profile is replaced.
    g_CurrentProfile = nullptr;
    g_ProfileStore = cProfileStore();
    Delete(g_Language);
    Delete(g_MusicPlayer);
    Delete(g_SoundManager);
    Delete(g_FontManager);
    Delete(g_SpriteRegistry);
    Delete(g_TextureManager);
    Delete(g_Timer);
    Delete(g_Input);
    DestroySteam();
    std::filesystem::current_path(previousFolder);
}
