// A stand-in for the menu, which the game hands over to when a stage ends for good: it does nothing,
// so a test sees only what the game itself did.
#pragma once

#include "framework/application.h"

#include <cstdint>

class cStandInMenu final : public IApplication
{
  public:
    void Update() override {}
    void Draw() override {}
    void HandleInput() override {}
    void OnChar(uint8_t) override {}
};
