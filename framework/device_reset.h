#pragma once
// The device reset: every default-pool device object is released, the
// renderer resets the device (and ends the program when it cannot), and the
// objects are made again in the same order. The main loop and the screen fade
// run the whole sequence; the options run its two halves around the switch to
// full screen.
#include "platform/gpu.h"

void ReleaseDeviceObjects();
void RestoreDeviceObjects();
void RunDeviceResetSequence();

// The frame start of the blocking loops (the screen fade, the menu's splash):
// when the device must be reset (after it was lost, or after the window was
// fitted again to its frame) the sequence runs and the frame starts again.
// Ok means the frame may be drawn and presented.
eGpuResult BeginFrameResettingDevice();
