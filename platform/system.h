#pragma once
// Process services the framework needs from the machine: a monotonic clock,
// sleeping, thread pinning, the per-user data folder, directories and files
// (and the steps that replace a file whole),
// the error message box, the crash exit and the game's pseudo-random generator.
//
// Callers may rely on: the counter never goes backwards and ticks at
// GetCounterFrequency() per second; paths given here may use '\' or '/';
// ShowErrorBox always writes one line to stderr, even where no box can be
// shown; Rand() follows the classic 15-bit rand/srand contract, so a seed
// gives the same sequence on every machine. Tests can replace the clock and
// sleep, capture error boxes, and see and fail the steps of a file replaced.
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
// This process's number, distinct among the processes running.
int GetProcessId();

// --- Files replaced whole --------------------------------------------------
// The steps that write a new file and put it in the place of another, one
// call each, so that tests see their order and can make any of them fail.
// A false or null result leaves errno saying why.
//
// A new file opened for writing; null with EEXIST when the name is taken, so
// two writers never share one file.
FILE* CreateNewFile(const char* path);
// All the bytes into the file, or false.
bool WriteFile(FILE* file, const void* bytes, size_t size);
// Hands the file's buffer to the system (a full disk may show here).
bool FlushFile(FILE* file);
// Waits until what the system holds of the file is on the disk.
bool SyncFile(FILE* file);
// The file is closed either way; false when a write held back fails now.
bool CloseFile(FILE* file);
// Puts the file `from` in the place of `to` in one step.
bool RenameFile(const char* from, const char* to);
bool RemoveFile(const char* path);
// Waits until the folder's entries (a file just renamed into it) are on the
// disk; true also where the file system keeps no folder to sync.
bool SyncFolder(const char* path);

// A test's hook sees each of those calls before it is made: the file's path
// (null for the calls on an open file) and, for a rename, the path it goes
// to. A hook that returns an errno value fails the call with it instead of
// making it (a close still closes the file); 0 lets the call be made. Null
// takes the hook away.
enum class eFileCall { Create, Write, Flush, Sync, Close, Rename, Remove, SyncFolder };
struct sFileCall {
    eFileCall call;
    const char* path;
    const char* to;
};
using tFileCallHook = int (*)(const sFileCall& call);
void SetFileCallHook(tFileCallHook hook);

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
