// The time from the program's start to its first menu frame, measured on the program's own start-up:
// the shell's AppMain with the entry point's screens (the menu, then the game), the run folder, the
// splash and the fade into the main menu. Each run is a fresh process (fork and exec of this program),
// timed from just before the fork, so loading the program and its libraries counts too.
//
// The splash's own minutes of fading and holding are the player's wait, not the program's work: its
// clock moves a quarter second per read, so the fades and the hold run through in a few frames, as
// when the player skips it. What the figures count is the work: everything before the splash's first
// frame, and everything after its last one up to the first menu frame on screen (presented).
//
//   startup_measure [RUNS]    (default 10; prints each run and the median)
//
// The save folder is a fresh folder of its own (no profiles yet, as on a first start); the video
// and audio drivers are SDL's offscreen and dummy ones unless SDL_VIDEODRIVER / SDL_AUDIODRIVER say
// otherwise. Goal: under 1 s from the splash's last frame to the first menu frame.
#include "framework/app.h"
#include "framework/main_loop.h"
#include "frontend/menu.h"
#include "frontend/platform_listeners.h"
#include "game/game.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

// The moments a run reports, in the order they happen.
enum eStamp
{
    eStamp_Main,            // the child's main entered (the process and its libraries loaded)
    eStamp_ScreensMade,     // the menu and the game constructed (after the renderer and the services)
    eStamp_FirstSplashDraw, // the first frame of the splash starts drawing
    eStamp_LastSplashDrawn, // the splash's last frame drawn
    eStamp_FirstMenuDraw,   // the first menu frame starts drawing (the menu music and screen chosen)
    eStamp_MenuPresented,   // the first menu frame drawn and presented
    eStampCount
};

struct sReport
{
    double wall[eStampCount] = {};    // seconds since the parent's fork
    double cpu[eStampCount] = {};     // the child's processor time, all threads
    long peakKilobytes = 0;           // resident memory at its highest, at the first menu frame
};

double Clock(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

long PeakResidentKilobytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes;
}

// --- The child: the program's start-up ---------------------------------------------------------

double s_ForkTime = 0;
int s_ReportFd = -1;
sReport s_Report;

void Stamp(eStamp stamp)
{
    s_Report.wall[stamp] = Clock(CLOCK_MONOTONIC) - s_ForkTime;
    s_Report.cpu[stamp] = Clock(CLOCK_PROCESS_CPUTIME_ID);
}

// Stands in front of the menu as the current application, to see its frames; it hands every call
// on unchanged. The start-up sequence runs inside the first Update, and its fades draw through here.
class cObserver final : public IApplication
{
  public:
    void Update() override { g_Menu->Update(); }
    void HandleInput() override { g_Menu->HandleInput(); }
    void OnChar(uint8_t character) override { g_Menu->OnChar(character); }
    void Draw() override
    {
        // The frame after the first menu frame starts: that one has been presented.
        if (menuDrawn && !IsQuitRequested())
        {
            Stamp(eStamp_MenuPresented);
            s_Report.peakKilobytes = PeakResidentKilobytes();
            RequestQuit(0);
        }
        const bool menuShown = g_Menu->splashState == eSplashState_Over && g_Menu->IsVisible(eMenuScreen_MainMenu);
        if (!menuShown && s_Report.wall[eStamp_FirstSplashDraw] == 0)
            Stamp(eStamp_FirstSplashDraw);
        if (menuShown && !menuDrawn)
            Stamp(eStamp_FirstMenuDraw);
        g_Menu->Draw();
        if (menuShown)
            menuDrawn = true;
        else
            Stamp(eStamp_LastSplashDrawn);
    }

  private:
    bool menuDrawn = false;
};

cObserver s_Observer;

// As the program's entry point makes them.
IApplication* CreateScreens()
{
    g_Menu = new cMenu();
    g_Game = new cGame();
    Stamp(eStamp_ScreensMade);
    return &s_Observer;
}

void DestroyScreens()
{
    delete g_Menu;
    g_Menu = nullptr;
}

int RunChild(double forkTime, int reportFd)
{
    s_ForkTime = forkTime;
    s_ReportFd = reportFd;
    Stamp(eStamp_Main);
    std::filesystem::current_path(DORVEK_RUN_DIR);

    int64_t counter = 0;
    constexpr int64_t kTicksPerSecond = 1'000'000'000;
    const platform::sTestClock fastClock{&counter, kTicksPerSecond, nullptr, kTicksPerSecond / 4};
    platform::SetTestClock(&fastClock);

    sAppHooks hooks;
    hooks.createScreens = CreateScreens;
    hooks.destroyScreens = DestroyScreens;
    hooks.onProfileStatsReceived = OnProfileStatsReceived;
    hooks.onLeaderboardRow = OnLeaderboardRow;
    const int code = RunProgram(hooks);
    platform::SetTestClock(nullptr);
    if (write(s_ReportFd, &s_Report, sizeof s_Report) != ssize_t(sizeof s_Report))
        return 1;
    return code;
}

// --- The parent: fresh processes, timed from the fork ------------------------------------------

bool RunOnce(const char* self, sReport& report)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const double forkTime = Clock(CLOCK_MONOTONIC);
    const pid_t child = fork();
    if (child == 0)
    {
        close(fds[0]);
        const std::string time = std::to_string(forkTime);
        const std::string fd = std::to_string(fds[1]);
        execl(self, self, "--child", time.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const ssize_t got = child > 0 ? read(fds[0], &report, sizeof report) : 0;
    close(fds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return got == ssize_t(sizeof report) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunParent(const char* self, int runs)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A save folder of the measurement's own, so the player's profiles are neither read nor written.
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "dorvek_startup_measure";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    unsetenv("APPDATA");
    setenv("XDG_DATA_HOME", saves.c_str(), 1);

    std::printf("      (ms from the fork)                   (ms after the splash's last frame)\n");
    std::printf("run  main  screens  splash  |  menu_draw  presented  |  work_ms  cpu_ms  peak_rss_mb\n");
    std::vector<double> beforeSplash, afterSplash, work, cpu, peak;
    for (int i = 0; i < runs; ++i)
    {
        sReport r;
        if (!RunOnce(self, r))
        {
            std::fprintf(stderr, "run %d: the program did not reach its menu\n", i + 1);
            return 1;
        }
        const double before = r.wall[eStamp_FirstSplashDraw];
        const double after = r.wall[eStamp_MenuPresented] - r.wall[eStamp_LastSplashDrawn];
        beforeSplash.push_back(before);
        afterSplash.push_back(after);
        work.push_back(before + after);
        const double processor =
            r.cpu[eStamp_FirstSplashDraw] + r.cpu[eStamp_MenuPresented] - r.cpu[eStamp_LastSplashDrawn];
        cpu.push_back(processor);
        peak.push_back(double(r.peakKilobytes) / 1024);
        const double menuDraw = r.wall[eStamp_FirstMenuDraw] - r.wall[eStamp_LastSplashDrawn];
        std::printf("%3d  %4.0f  %7.0f  %6.0f  |  %9.0f  %9.0f  |  %7.0f  %6.0f  %11.1f\n", i + 1,
                    r.wall[eStamp_Main] * 1e3, r.wall[eStamp_ScreensMade] * 1e3, before * 1e3, menuDraw * 1e3,
                    after * 1e3, (before + after) * 1e3, processor * 1e3, peak.back());
    }
    std::printf("median: before the splash %.1f ms, after the splash %.1f ms, start-up work %.1f ms "
                "(processor %.1f ms), peak resident %.1f MB\n",
                Median(beforeSplash) * 1e3, Median(afterSplash) * 1e3, Median(work) * 1e3, Median(cpu) * 1e3,
                Median(peak));
    std::filesystem::remove_all(saves);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(std::atof(argv[2]), std::atoi(argv[3]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    return RunParent("/proc/self/exe", runs);
}
