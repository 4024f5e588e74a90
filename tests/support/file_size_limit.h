// A full disk, made with a file-size limit for the process: writes past it fail (EFBIG) instead of
// ending the process, until the object goes.
#pragma once

#include <sys/resource.h>

class cFileSizeLimit
{
  public:
    explicit cFileSizeLimit(rlim_t bytes);
    ~cFileSizeLimit();
    cFileSizeLimit(const cFileSizeLimit&) = delete;
    cFileSizeLimit& operator=(const cFileSizeLimit&) = delete;

  private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};
