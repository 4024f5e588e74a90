// Every service the play-field uses, made as the program makes them, over the run folder's real
// content, with the game object itself: what a test of the game builds on.
#pragma once

#include "game/game.h"
#include "game/profile_store.h"
#include "support/headless_renderer.h"

#include <filesystem>
#include <memory>

class cAudioDevice;

class cGameWorld
{
  public:
    // The working folder becomes the run folder; the services and g_Game are made; the profile
    // store holds one fresh profile (Easy), which is current. g_Steam talks to the statistics client
    // in place when the world is made (platform::SetStatsClient), "not available" by default.
    cGameWorld();
    // The same over another run folder (a copy a test has damaged), with the sounds and the music
    // played through `audio` (a capturing device a test listens to; null is silent).
    cGameWorld(const std::filesystem::path& runFolder, std::shared_ptr<cAudioDevice> audio);
    ~cGameWorld();
    cGameWorld(const cGameWorld&) = delete;
    cGameWorld& operator=(const cGameWorld&) = delete;

    bool IsReady() const { return renderer.IsReady() && g_Game; }
    cGame& Game() const { return *g_Game; }
    cHeadlessRenderer& Renderer() { return renderer; }

  private:
    std::filesystem::path previousFolder;
    cHeadlessRenderer renderer;
};
