#pragma once
// Scaffolding until the menu exists: the screen that is current at start. It
// draws nothing, so the frame shows the renderer's black clear.
#include "framework/application.h"

class cPlaceholderScreen final : public IApplication {
public:
    void Update() override {}
    void Draw() override {}
    void HandleInput() override {}
    void OnChar(uint8_t) override {}
};
