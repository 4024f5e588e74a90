#pragma once
// The device reset: every default-pool device object is released, the
// renderer resets the device (and ends the program when it cannot), and the
// objects are made again in the same order. The main loop and the screen fade
// run the whole sequence; the options run its two halves around the switch to
// full screen.

void ReleaseDeviceObjects();
void RestoreDeviceObjects();
void RunDeviceResetSequence();
