/*
 * Exercises the operating system layer: random numbers, clock, thread pinning, the application
 * data folder, paths with backslashes, the error box and the exit after a crash. Much of this
 * state belongs to the whole process, so tests that change it either put it back (environment,
 * clock, error box hook) or do their work in a child process (pinning, fatal signal). The
 * processor tests compare affinity sets read before and after each step, and skip themselves where
 * the machine has too few processors.
 */
#include "platform/system.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

// Sets or clears environment variables for one test and puts them back after.
class cEnvironment {
public:
    // Entries are restored in the order they were saved, so set each name only once per object: a
    // second entry would hold the first test value and be applied last.
    ~cEnvironment() {
        for (auto& [name, value] : m_Saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const char* name, const char* value) {
        const char* old = getenv(name);
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change. An absent variable is saved as nullopt, which keeps it distinct from
        // one set to an empty string.
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

}  // namespace

TEST(Rand, FollowsTheClassicSequence) {
    // The first values of the classic generator for seed 1, and for seed 0.
    platform::SeedRand(1);
    // These values fit the recurrence state = state * 214013 + 2531011, returning bits 16 to 30.
    // Seed 1 gives 2745024, and 2745024 / 65536 is 41; seed 0 gives 2531011, hence 38.
    EXPECT_EQ(platform::Rand(), 41);
    EXPECT_EQ(platform::Rand(), 18467);
    EXPECT_EQ(platform::Rand(), 6334);
    EXPECT_EQ(platform::Rand(), 26500);
    platform::SeedRand(0);
    EXPECT_EQ(platform::Rand(), 38);
    EXPECT_EQ(platform::Rand(), 7719);
    for (int i = 0; i < 10000; ++i) {
        int value = platform::Rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, platform::kRandMax);
    }
}

TEST(Clock, TestClockDrivesCounterAndSleep) {
    int64_t counter = 5000;
    uint64_t slept = 0;
    // The clock holds pointers to these locals, so it must be removed before they go out of scope.
    // At 1000 ticks a second one tick is a millisecond: sleeping 50 moves the counter from 5000 to
    // 5050 without waiting.
    platform::sTestClock clock{&counter, 1000, &slept};
    platform::SetTestClock(&clock);
    EXPECT_EQ(platform::GetCounter(), 5000);
    EXPECT_EQ(platform::GetCounterFrequency(), 1000);
    platform::SleepMilliseconds(50);
    EXPECT_EQ(slept, 50u);
    EXPECT_EQ(platform::GetCounter(), 5050);
    platform::SetTestClock(nullptr);

    int64_t before = platform::GetCounter();
    platform::SleepMilliseconds(20);
    double seconds = double(platform::GetCounter() - before) / double(platform::GetCounterFrequency());
    // One millisecond of slack below the 20 asked for absorbs rounding. There is no upper bound,
    // since a real sleep may overrun on a busy machine.
    EXPECT_GE(seconds, 0.019);
}

namespace {

cpu_set_t Affinity() {
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof set, &set);
    return set;
}

// Runs `body` in a child process (the pinning state is the process's own): it must return true.
void ExpectInChild(bool (*body)()) {
    // In this style the child runs the test program afresh instead of continuing from a bare fork,
    // which matters once threads exist. The body is a plain function pointer, so lambdas passed
    // here cannot capture anything.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

bool PinsToTheLowestOfItsSet() {
    cpu_set_t before = Affinity();
    // A running thread has at least one allowed processor, so the search ends. The lowest need not
    // be 0 when the process was started with a restricted set.
    int lowest = 0;
    while (!CPU_ISSET(lowest, &before)) ++lowest;
    platform::PinThreadToLowestCpu();
    cpu_set_t pinned = Affinity();
    if (CPU_COUNT(&pinned) != 1 || !CPU_ISSET(lowest, &pinned)) return false;
    platform::UnpinThread();
    cpu_set_t after = Affinity();
    return CPU_EQUAL(&before, &after);
}

}  // namespace

TEST(Threads, PinToLowestAllowedCpuAndUnpin) {
    ExpectInChild(PinsToTheLowestOfItsSet);
}

TEST(Threads, AMaskOfProcessorsTwoAndThreeIsPinnedToTwo) {
    const cpu_set_t all = Affinity();
    // A thread cannot be moved to processors that the system withholds from it, so the test is
    // skipped there instead of failing.
    if (!CPU_ISSET(2, &all) || !CPU_ISSET(3, &all)) GTEST_SKIP() << "needs processors 2 and 3";
    ExpectInChild([] {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        CPU_SET(2, &mask);
        CPU_SET(3, &mask);
        // Narrowing the set before pinning makes 2 the lowest allowed processor, so a pin that
        // always chose 0 would be caught.
        if (pthread_setaffinity_np(pthread_self(), sizeof mask, &mask) != 0) return false;
        platform::PinThreadToLowestCpu();
        cpu_set_t pinned = Affinity();
        return CPU_COUNT(&pinned) == 1 && CPU_ISSET(2, &pinned);
    });
}

TEST(Threads, PinningTwiceStillLetsWorkersHaveEveryProcessorBack) {
    const cpu_set_t all = Affinity();
    // With a single processor the pinned set equals the full one, and the comparison would prove
    // nothing.
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "needs two processors";
    ExpectInChild([] {
        const cpu_set_t before = Affinity();
        platform::PinThreadToLowestCpu();
        // By now the thread's own set holds one processor. If this call saved that as the set to
        // return to, the worker's UnpinThread would get back one processor instead of all.
        platform::PinThreadToLowestCpu();
        // A worker made now inherits the pin and takes the whole set back.
        cpu_set_t worker;
        std::thread([&] {
            platform::UnpinThread();
            worker = Affinity();
        }).join();
        return CPU_EQUAL(&before, &worker);
    });
}

TEST(AppDataFolder, TakesAppDataThenXdgThenHome) {
    struct sCase {
        const char* appData;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty variable counts as unset. The first two variables are used as they stand, while
    // HOME gets /.local/share appended; with none of them set the result is an empty string.
    const sCase cases[] = {
        {"/a/appdata", "/x/xdg", "/h", "/a/appdata"},
        {nullptr, "/x/xdg", "/h", "/x/xdg"},
        {"", "/x/xdg", "/h", "/x/xdg"},
        {nullptr, nullptr, "/h", "/h/.local/share"},
        {nullptr, "", "/h", "/h/.local/share"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const sCase& c : cases) {
        // Made anew for each case, so its destructor restores the variables before the next case
        // begins.
        cEnvironment environment;
        environment.Set("APPDATA", c.appData);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        EXPECT_EQ(platform::GetAppDataFolder(), c.expected) << "expected " << c.expected;
    }
}

TEST(Files, BackslashesReadAsSlashes) {
    const cTempFolder folder("dorvek_system");
    const std::filesystem::path& dir = folder.Path();
    std::string windowsStyle = dir.string() + "\\made\\deeper";
    EXPECT_FALSE(platform::DirectoryExists(windowsStyle.c_str()));
    // Neither "made" nor "deeper" exists yet, so one call has to create the parent as well.
    EXPECT_TRUE(platform::CreateDirectory(windowsStyle.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "made" / "deeper"));
    EXPECT_TRUE(platform::DirectoryExists(windowsStyle.c_str()));
    EXPECT_TRUE(platform::CreateDirectory(windowsStyle.c_str()));  // already there

    std::string file = windowsStyle + "\\note.txt";
    FILE* out = platform::OpenFile(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fputs("hello", out);
    fclose(out);
    EXPECT_TRUE(std::filesystem::exists(dir / "made" / "deeper" / "note.txt"));
    EXPECT_FALSE(platform::DirectoryExists(file.c_str()));  // a file is not a directory
    EXPECT_EQ(platform::OpenFile((windowsStyle + "\\missing.txt").c_str(), "rb"), nullptr);
}

TEST(Files, CreateDirectoryReportsFailure) {
    // The kernel's /proc refuses new directories even to root, so this fails whatever user runs
    // the test.
    EXPECT_FALSE(platform::CreateDirectory("/proc/dorvek_cannot_be_here"));
}

namespace {
// The hook receives no context argument, so what it captures has to go into variables at file
// level.
std::string s_BoxCaption, s_BoxText;
void CaptureBox(const char* caption, const char* text) {
    s_BoxCaption = caption;
    s_BoxText = text;
}
}  // namespace

TEST(ErrorBox, ShowsTheBoxAndOneLineOnStderr) {
    platform::SetErrorBoxHook(CaptureBox);
    ::testing::internal::CaptureStderr();
    platform::ShowErrorBox("Error!", "First line\nsecond line");
    std::string err = ::testing::internal::GetCapturedStderr();
    platform::SetErrorBoxHook(nullptr);
    // On stderr the caption and text are joined and the line break becomes a space, giving one
    // line; the hook still gets the text with its break intact.
    EXPECT_EQ(err, "Error! First line second line\n");
    EXPECT_EQ(s_BoxCaption, "Error!");
    EXPECT_EQ(s_BoxText, "First line\nsecond line");
}

TEST(Crash, FatalSignalEndsWith255) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Signal 11 is SIGSEGV. ExitedWithCode accepts only a normal exit, so a child killed by the
    // signal itself would fail the test.
    EXPECT_EXIT(
        {
            platform::InstallCrashExit();
            raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(255), "fatal signal 11");
}
