/*
 * Feeds a test's keys, mouse and frame times to g_Input, g_Timer and g_CurrentApp. Key, Button and
 * Motion only inject events, which wait for the next read by Input, Frame or LoopFrame. Key and
 * Button also note what is down, so that the destructor can let go of it.
 */
#include "support/frame_driver.h"

#include "framework/application.h"
#include "framework/input.h"
#include "framework/main_loop.h"
#include "framework/renderer.h"
#include "platform/input.h"
#include "support/key_scancode.h"

cFrameDriver::cFrameDriver()
{
    SimulateFocusForTests(*g_Renderer->GetWindow(), true);
    g_Input->Update();
}

cFrameDriver::~cFrameDriver()
{
    for (int code = 0; code < 256; ++code)
        if (heldKeys[code])
            SimulateKeyForTests(ScancodeOf(uint8_t(code)), false);
    for (int button = 0; button < 8; ++button)
        if (heldButtons[button])
            SimulateMouseButtonForTests(button, false);
    g_Input->Update();
}

void cFrameDriver::Key(uint8_t code, bool down)
{
    heldKeys[code] = down;
    SimulateKeyForTests(ScancodeOf(code), down);
}

void cFrameDriver::Button(int button, bool down)
{
    // `button` must be 0 to 7, the range of heldButtons.
    heldButtons[button] = down;
    SimulateMouseButtonForTests(button, down);
}

void cFrameDriver::Motion(int32_t dx, int32_t dy)
{
    SimulateMouseMotionForTests(dx, dy);
}

void cFrameDriver::Cursor(int x, int y)
{
    g_Input->SetCursorPosition(x, y);
    g_Input->Update();
}

void cFrameDriver::Advance(float seconds)
{
    clock.Step(seconds);
}

void cFrameDriver::LoopFrame(float seconds)
{
    // With Step, RunFrame's own timer update would find the counter unmoved.
    clock.Tick(seconds);
    RunFrame();
}

void cFrameDriver::Input(float seconds)
{
    Advance(seconds);
    g_Input->Update();
    g_CurrentApp->HandleInput();
}

void cFrameDriver::Frame(float seconds)
{
    Input(seconds);
    g_CurrentApp->Update();
}
