#pragma once
// Process services the framework needs from the machine: a monotonic clock,
// sleeping, thread pinning, the per-user data folder, directories and files,
// the error message box, the crash exit and the game's pseudo-random generator.
//
// Callers may rely on: the counter never goes backwards and ticks at
// GetCounterFrequency() per second; paths given here may use '\' or '/';
// ShowErrorBox always writes one line to stderr, even where no box can be
// shown; Rand() follows the classic 15-bit rand/srand contract, so a seed
// gives the same sequence on every machine. Tests can replace the clock and
// sleep, and capture error boxes.
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// --- Clock -----------------------------------------------------------------
int64_t GetCounter();
int64_t GetCounterFrequency();
void SleepMilliseconds(uint32_t milliseconds);

// A stand-in clock for tests: while installed, GetCounter returns *counter,
// GetCounterFrequency returns frequency, and SleepMilliseconds records the
// request in *sleptMilliseconds (when not null) and advances *counter by it
// instead of sleeping. With stepPerRead, every GetCounter moves *counter on by
// that many ticks after reading it, so loops that wait for time to pass (the
// screen fade) run through at once. Pass null to go back to the real clock.
struct sTestClock {
    int64_t* counter;
    int64_t frequency;
    uint64_t* sleptMilliseconds;
    int64_t stepPerRead = 0;
};
void SetTestClock(const sTestClock* clock);

// --- Threads ---------------------------------------------------------------
// Restricts the calling thread to the lowest CPU it may run on, so the counter
// is always read on the same core. Threads created afterwards inherit that
// restriction on Linux; they call UnpinThread to get back the set the first
// pinned thread had before it was pinned (pinning again keeps that set).
void PinThreadToLowestCpu();
void UnpinThread();

// --- Files -----------------------------------------------------------------
// The folder per-user data goes under: $APPDATA when set, else
// $XDG_DATA_HOME, else ~/.local/share. Empty when none of them is known.
std::string GetAppDataFolder();
// Both read '\' as '/'. CreateDirectory makes the directory and any missing
// parents, and reports whether the directory exists afterwards.
bool CreateDirectory(const char* path);
bool DirectoryExists(const char* path);
// fopen with '\' read as '/'.
FILE* OpenFile(const char* path, const char* mode);
// The path with every '\' turned into '/'.
std::string NativePath(const char* path);
// Flushes the file's buffers and waits until its contents are on the disk;
// false when either fails (a full disk shows here at the latest).
bool SyncFile(FILE* file);
// Waits until the folder's entries (a file just renamed into it) are on the
// disk; true also where the file system keeps no folder to sync.
bool SyncFolder(const char* path);

// --- Errors ----------------------------------------------------------------
// A modal error box (SDL message box, owned by the game window once that is
// shown) with the caption and text, and always one line "<caption> <text>" on
// stderr (newlines in the text become spaces), so the reason is kept where no
// box can be shown.
void ShowErrorBox(const char* caption, const char* text);
// Tests capture boxes instead of showing them; null shows them again.
using tErrorBoxHook = void (*)(const char* caption, const char* text);
void SetErrorBoxHook(tErrorBoxHook hook);

// --- Crashes ---------------------------------------------------------------
bool IsDebuggerAttached();
// From here on a fatal signal (segmentation fault, bus error, illegal
// instruction, arithmetic fault, abort) ends the process with exit code 255
// after one line on stderr.
void InstallCrashExit();

// --- Random numbers --------------------------------------------------------
// state = state * 214013 + 2531011; result = bits 16..30 of the new state.
constexpr int kRandMax = 0x7FFF;
void SeedRand(uint32_t seed);
int Rand();

}  // namespace platform
