#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace platform {

namespace {

const sTestClock* s_TestClock = nullptr;
tErrorBoxHook s_ErrorBoxHook = nullptr;
tFileCallHook s_FileCallHook = nullptr;
uint32_t s_RandState = 1;

// The CPU set the thread had before pinning, restored by UnpinThread.
cpu_set_t s_UnpinnedCpus;
bool s_HaveUnpinnedCpus = false;

// Whether the test's hook lets the call be made; when it does not, errno
// holds the failure it asked for.
bool Allowed(const sFileCall& call) {
    if (!s_FileCallHook) return true;
    const int failure = s_FileCallHook(call);
    if (failure == 0) return true;
    errno = failure;
    return false;
}

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// Headless video drivers have no desktop to show a box on.
bool CanShowBoxes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = getenv("SDL_VIDEODRIVER");
    return !driver || (strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0);
}

// The game window, once it is on screen, owns the box, so the box stays above
// it (a full-screen window too). It is the one window holding a GL context.
SDL_Window* BoxOwner() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) ? window : nullptr;
}

}  // namespace

int64_t GetCounter() {
    if (s_TestClock) {
        const int64_t now = *s_TestClock->counter;
        *s_TestClock->counter += s_TestClock->stepPerRead;
        return now;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t GetCounterFrequency() { return s_TestClock ? s_TestClock->frequency : 1000000000; }

void SleepMilliseconds(uint32_t milliseconds) {
    if (s_TestClock) {
        if (s_TestClock->sleptMilliseconds) *s_TestClock->sleptMilliseconds += milliseconds;
        *s_TestClock->counter += int64_t(milliseconds) * s_TestClock->frequency / 1000;
        return;
    }
    timespec wait{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

void SetTestClock(const sTestClock* clock) { s_TestClock = clock; }

void PinThreadToLowestCpu() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        // A thread pinned already allows only its one CPU: the set to give back is the first one.
        if (pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0 && !s_HaveUnpinnedCpus) {
            s_UnpinnedCpus = allowed;
            s_HaveUnpinnedCpus = true;
        }
        return;
    }
}

void UnpinThread() {
    if (s_HaveUnpinnedCpus) pthread_setaffinity_np(pthread_self(), sizeof s_UnpinnedCpus, &s_UnpinnedCpus);
}

std::string GetAppDataFolder() {
    if (const char* appData = getenv("APPDATA"); IsSet(appData)) return appData;
    if (const char* xdg = getenv("XDG_DATA_HOME"); IsSet(xdg)) return xdg;
    if (const char* home = getenv("HOME"); IsSet(home)) return std::string(home) + "/.local/share";
    return {};
}

std::string NativePath(const char* path) {
    std::string native = path;
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

bool DirectoryExists(const char* path) {
    struct stat info{};
    return stat(NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectory(const char* path) {
    std::string native = NativePath(path);
    for (size_t slash = native.find('/', 1); slash != std::string::npos; slash = native.find('/', slash + 1))
        mkdir(native.substr(0, slash).c_str(), 0755);
    mkdir(native.c_str(), 0755);
    return DirectoryExists(path);
}

FILE* OpenFile(const char* path, const char* mode) { return fopen(NativePath(path).c_str(), mode); }

int GetProcessId() { return int(getpid()); }

FILE* CreateNewFile(const char* path) {
    if (!Allowed({eFileCall::Create, path, nullptr})) return nullptr;
    // "x": created here, or not opened at all.
    return fopen(NativePath(path).c_str(), "wbx");
}

bool WriteFile(FILE* file, const void* bytes, size_t size) {
    return Allowed({eFileCall::Write, nullptr, nullptr}) && fwrite(bytes, 1, size, file) == size;
}

bool FlushFile(FILE* file) { return Allowed({eFileCall::Flush, nullptr, nullptr}) && fflush(file) == 0; }

bool SyncFile(FILE* file) { return Allowed({eFileCall::Sync, nullptr, nullptr}) && fsync(fileno(file)) == 0; }

bool CloseFile(FILE* file) {
    if (Allowed({eFileCall::Close, nullptr, nullptr})) return fclose(file) == 0;
    const int reason = errno;
    fclose(file);
    errno = reason;
    return false;
}

bool RenameFile(const char* from, const char* to) {
    return Allowed({eFileCall::Rename, from, to}) && rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool RemoveFile(const char* path) {
    return Allowed({eFileCall::Remove, path, nullptr}) && remove(NativePath(path).c_str()) == 0;
}

bool SyncFolder(const char* path) {
    if (!Allowed({eFileCall::SyncFolder, path, nullptr})) return false;
    const int folder = open(NativePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // Some file systems cannot sync a folder and say so with EINVAL; there the rename is all there is.
    const bool synced = fsync(folder) == 0 || errno == EINVAL;
    close(folder);
    return synced;
}

void ShowErrorBox(const char* caption, const char* text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\n') c = ' ';
    fprintf(stderr, "%s %s\n", caption, line.c_str());
    if (s_ErrorBoxHook) {
        s_ErrorBoxHook(caption, text);
        return;
    }
    if (CanShowBoxes()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, BoxOwner());
}

void SetErrorBoxHook(tErrorBoxHook hook) { s_ErrorBoxHook = hook; }

void SetFileCallHook(tFileCallHook hook) { s_FileCallHook = hook; }

bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return atoi(line.c_str() + 10) != 0;
    return false;
}

namespace {

void ExitOnFatalSignal(int signal) {
    // Only async-signal-safe calls here: the process state is not to be trusted.
    char line[] = "dorvek: fatal signal   \n";
    line[21] = char('0' + signal / 10 % 10);
    line[22] = char('0' + signal % 10);
    ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    (void)written;
    _exit(255);
}

}  // namespace

void InstallCrashExit() {
    for (int fatal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) signal(fatal, ExitOnFatalSignal);
}

void SeedRand(uint32_t seed) { s_RandState = seed; }

int Rand() {
    s_RandState = s_RandState * 214013u + 2531011u;
    return int((s_RandState >> 16) & kRandMax);
}

}  // namespace platform
