#pragma once
// Threads inherit the CPU pinning of the thread that starts them; workers
// started after the main thread was pinned for its timer call this first.
void ReleaseThreadPinning();
