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
    // The save folder is made once the window and its signal handling are up;
    // a busy machine may take long to get there, so wait for it rather than
    // for a fixed time (an end request sent earlier would kill the program).
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!std::filesystem::is_directory(appData / "Dorvek") && std::chrono::steady_clock::now() < deadline &&
           waitpid(pid, &status, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Running for a while after that means start-up went through and the loop turns.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    // The desktop asking the program to end (as the close box does) ends the loop.
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::is_directory(appData / "Dorvek"));
}
