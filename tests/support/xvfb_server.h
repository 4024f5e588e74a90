// An X server of a test's own, for what SDL's headless driver does not have: a desktop pointer that
// moves when it is warped, window placement by an X server. It starts Xvfb on a display Xvfb picks
// itself (so tests running side by side never meet) and makes it the display SDL opens
// (SDL_VIDEODRIVER=x11, DISPLAY) until it is stopped, when the environment is put back as it was.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

class cXvfbServer
{
  public:
    // A screen of width × height pixels, 24-bit.
    cXvfbServer(uint32_t width, uint32_t height);
    ~cXvfbServer();
    cXvfbServer(const cXvfbServer&) = delete;
    cXvfbServer& operator=(const cXvfbServer&) = delete;

    // False when Xvfb could not be started (the reason is on stderr).
    bool IsRunning() const { return m_Pid > 0; }

  private:
    pid_t m_Pid = -1;
    std::optional<std::string> m_SavedDriver;
    std::optional<std::string> m_SavedDisplay;
};
