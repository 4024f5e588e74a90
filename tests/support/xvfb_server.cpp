/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points the
 * environment at that display. Xvfb inherits the pipe's write end and gets its descriptor number
 * through -displayfd. m_Pid and the saved variables are set only once a number has arrived, so
 * after a failed start the environment is unchanged and the destructor does nothing.
 */
#include "support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// Keeps an unset variable apart from an empty one, so that Restore can unset it again.
std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Reads the display number Xvfb writes once it accepts connections; empty when it does not in time.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    for (;;)
    {
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        // The 20 seconds apply to each character; end of file, as when Xvfb exits early, also
        // gives an empty result.
        if (poll(&wait, 1, 20000) != 1 || read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return number;
        number.push_back(c);
    }
}

} // namespace

cXvfbServer::cXvfbServer(uint32_t width, uint32_t height)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Xvfb's own log would bury the test's output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when exec fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // With this copy left open, the read would not see end of file when Xvfb dies.
    close(fds[1]);
    const std::string number = pid > 0 ? ReadDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    if (number.empty())
    {
        std::fprintf(stderr, "Xvfb did not start (is it installed?)\n");
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return;
    }
    m_Pid = pid;
    m_SavedDriver = Variable("SDL_VIDEODRIVER");
    m_SavedDisplay = Variable("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

cXvfbServer::~cXvfbServer()
{
    if (m_Pid <= 0)
        return;
    Restore("SDL_VIDEODRIVER", m_SavedDriver);
    Restore("DISPLAY", m_SavedDisplay);
    kill(m_Pid, SIGTERM);
    waitpid(m_Pid, nullptr, 0);
}
