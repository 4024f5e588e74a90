// The real program, run headless from its run folder.
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

TEST(Program, RunsUntilAskedToEndAndExitsWithZero) {
    const cTempFolder folder("dorvek_program");
    const std::filesystem::path& appData = folder.Path();
    setenv("APPDATA", appData.c_str(), 1);
    ASSERT_EQ(chdir(DORVEK_RUN_DIR), 0);

    pid_t pid = 0;
    char program[] = "./dorvek";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);
    // Running for a while means start-up went through and the loop turns.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    // The desktop asking the program to end (as the close box does) ends the loop.
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::is_directory(appData / "Dorvek"));
}
