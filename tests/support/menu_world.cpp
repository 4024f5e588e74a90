#include "support/menu_world.h"

#include "framework/input.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "platform/input.h"

namespace
{

// The game's capture sparkles, as the game object makes them, for as long as it does not yet.
void MakeSparkles(cGame& game)
{
    for (size_t i = 0; i < game.sparkles.size(); ++i)
    {
        if (game.sparkles[i])
            continue;
        auto sparkle = std::make_unique<cSprite>();
        sparkle->texture = g_TextureManager->GetTexture("magic.tga");
        sparkle->frameWidth = sparkle->frameHeight = 32;
        sparkle->columns = 8;
        sparkle->rows = 1;
        sparkle->sourceY = float(32 * (i % 5));
        sparkle->CreateDeviceObjects();
        game.sparkles[i] = std::move(sparkle);
    }
}

} // namespace

cMenuWorld::cMenuWorld()
{
    if (!world.IsReady())
        return;
    g_ProfileStore.fullScreen = 0;
    g_Menu = new cMenu();
    g_ProfileStore.profiles.assign(1, sProfile{});
    g_CurrentProfile = &g_ProfileStore.profiles[0];
    g_Menu->splashState = eSplashState_Over;
    MakeSparkles(world.Game());
    // The headless window never gets the focus by itself; without it the devices read nothing.
    SimulateFocusForTests(*world.Renderer()->GetWindow(), true);
    g_Input->Update();
}

cMenuWorld::~cMenuWorld()
{
    delete g_Menu;
    g_Menu = nullptr;
}

void cMenuWorld::InputFrame() const
{
    g_Input->Update();
    g_Menu->HandleInput();
}

void cMenuWorld::MoveCursor(int x, int y) const
{
    g_Input->SetCursorPosition(x, y);
    SimulateMouseMotionForTests(1, 0);
}
