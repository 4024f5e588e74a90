#include "framework/device_reset.h"

#include "framework/renderer.h"

// The owners of default-pool objects release theirs in this order, and make
// them again in the same order: the texture manager, the sprite registry, the
// font manager. Each joins here as it is built.
void ReleaseDeviceObjects() {}

void RestoreDeviceObjects() {}

void RunDeviceResetSequence() {
    ReleaseDeviceObjects();
    // A failed reset ends the program inside ResetDevice.
    if (g_Renderer->ResetDevice() == eGpuResult::Ok) RestoreDeviceObjects();
}
