#include "framework/device_reset.h"

#include "framework/font_manager.h"
#include "framework/renderer.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"

// The owners of default-pool objects release theirs in this order, and make
// them again in the same order.
void ReleaseDeviceObjects() {
    g_TextureManager->OnLostDevice();
    g_SpriteRegistry->OnLostDevice();
    g_FontManager->OnLostDevice();
}

void RestoreDeviceObjects() {
    g_TextureManager->OnResetDevice();
    g_SpriteRegistry->OnResetDevice();
    g_FontManager->OnResetDevice();
}

void RunDeviceResetSequence() {
    ReleaseDeviceObjects();
    // A failed reset ends the program inside ResetDevice.
    if (g_Renderer->ResetDevice() == eGpuResult::Ok) RestoreDeviceObjects();
}
