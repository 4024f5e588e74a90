#include "framework/main_loop.h"

#include "framework/application.h"
#include "framework/device_reset.h"
#include "framework/input.h"
#include "framework/renderer.h"
#include "framework/steam.h"
#include "framework/timer.h"
#include "platform/system.h"

IApplication* g_CurrentApp = nullptr;

namespace {

// While the device is lost there is nothing to draw; the loop keeps running
// input and update but gives the machine back most of the time.
constexpr uint32_t kDeviceLostSleepMilliseconds = 50;

void DrawFrame() {
    g_CurrentApp->Draw();
    int cursorX = 0, cursorY = 0;
    g_Input->GetCursorPosition(&cursorX, &cursorY);
    g_Renderer->DrawCursor(cursorX, cursorY);
    g_Renderer->EndFrame();
}

}  // namespace

void RunFrame() {
    g_Timer->Update();
    if (g_Steam) g_Steam->Update();
    g_Input->Update();
    // The application is read anew before each call: a switch made while
    // handling input takes effect for this turn's update and drawing.
    g_CurrentApp->HandleInput();
    g_CurrentApp->Update();
    switch (g_Renderer->BeginFrame()) {
        case eGpuResult::Ok: DrawFrame(); break;
        case eGpuResult::DriverInternalError:
            platform::ShowErrorBox("Error!", "Driver Internal Error!");
            RequestQuit(0);
            break;
        case eGpuResult::DeviceLost:
            // Free the mouse so the player can use the desktop meanwhile.
            g_Input->SetMouseMode(0, 1);
            platform::SleepMilliseconds(kDeviceLostSleepMilliseconds);
            break;
        case eGpuResult::DeviceNotReset: RunDeviceResetSequence(); break;
        default: break;
    }
}

void HandleWindowMessage(const platform::sMessage& message) {
    switch (message.kind) {
        case platform::eMessageKind::Close: RequestQuit(0); break;
        case platform::eMessageKind::Size:
            // Minimising keeps the clock going; coming back from it, or any
            // other size change, starts the next frame's time afresh.
            if (!message.minimised && g_Timer) g_Timer->Reset();
            break;
        case platform::eMessageKind::MoveEnded:
            // The time spent dragging the window must not reach the game as one long frame.
            if (g_Timer) g_Timer->Reset();
            break;
        case platform::eMessageKind::Char:
            // Error boxes at start-up can deliver characters before any screen exists.
            if (g_CurrentApp) g_CurrentApp->OnChar(message.character);
            break;
        case platform::eMessageKind::Quit: break;
    }
}

int RunMessageLoop() {
    platform::sMessage message;
    for (;;) {
        if (!platform::TakeMessage(message)) {
            RunFrame();
            continue;
        }
        if (message.kind == platform::eMessageKind::Quit) return message.quitCode;
        HandleWindowMessage(message);
    }
}

bool DispatchOneWindowMessage() {
    platform::sMessage message;
    if (!platform::TakeMessage(message)) return false;
    if (message.kind == platform::eMessageKind::Quit)
        platform::PostQuit(message.quitCode);
    else
        HandleWindowMessage(message);
    return true;
}

void RequestQuit(int code) { platform::PostQuit(code); }

bool IsQuitRequested() { return platform::IsQuitPosted(); }
