#include "game/game.h"

#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/level_desc.h"
#include "game/level_loader.h"

cGame* g_Game = nullptr;

const char* const g_ResultLabels[kResultRowCount] = {
    "Level score:",     "Perfect Bonus:",    "Time bonus:",        "Best Combo:",        "Largest capture:",
    "Dragons captured:", "Powerups captured:", "Triggers captured:", "Turrets destroyed:",
};

cGame::cGame() : player(std::make_unique<cPlayer>(*this)) { BuildScreens(); }

cGame::~cGame()
{
    capturedPolygon.Clear();
    tutorialHintPath.Clear();
}

const std::vector<sPointList>* cGame::Zones(int list) const
{
    if (!levelDesc || list < 0 || list >= int(levelDesc->zones.size()))
        return nullptr;
    return &levelDesc->zones[list];
}

void cGame::AddEntity(cEntity*, bool) {}

bool cGame::RemoveEntity(cEntity*, bool) { return true; }

cSprite* cGame::GetParticle(uint32_t index) const
{
    return index < sparkles.size() ? sparkles[index].get() : nullptr;
}

void cGame::ResetParticles() {}

bool cGame::IsPlayerDrawing() const { return player->GetLinePointCount() > 1; }

sVector2 cGame::GetPlayerPosition() const { return {}; }

void cGame::CountBossEgg() {}
