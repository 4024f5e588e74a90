#include "framework/device_reset.h"

#include "framework/font_manager.h"
#include "framework/renderer.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"

// The owners of default-pool objects release theirs in this order, and make
// them again in the same order. An owner that does not exist (yet) holds
// nothing to release.
void ReleaseDeviceObjects() {
    if (g_TextureManager) g_TextureManager->OnLostDevice();
    if (g_SpriteRegistry) g_SpriteRegistry->OnLostDevice();
    if (g_FontManager) g_FontManager->OnLostDevice();
}

void RestoreDeviceObjects() {
    if (g_TextureManager) g_TextureManager->OnResetDevice();
    if (g_SpriteRegistry) g_SpriteRegistry->OnResetDevice();
    if (g_FontManager) g_FontManager->OnResetDevice();
}

void RunDeviceResetSequence() {
    ReleaseDeviceObjects();
    // A failed reset ends the program inside ResetDevice.
    if (g_Renderer->ResetDevice() == eGpuResult::Ok) RestoreDeviceObjects();
}

eGpuResult BeginFrameResettingDevice() {
    cRenderer* renderer = cRenderer::Get();
    const eGpuResult result = renderer->BeginFrame();
    if (result != eGpuResult::DeviceNotReset) return result;
    RunDeviceResetSequence();
    return renderer->BeginFrame();
}
