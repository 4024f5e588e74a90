/*
 * Lowers the soft file-size limit while SIGXFSZ is ignored.
 */
#include "support/file_size_limit.h"

#include <csignal>

cFileSizeLimit::cFileSizeLimit(rlim_t bytes)
{
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

cFileSizeLimit::~cFileSizeLimit()
{
    // The limit goes back first, so the old handler never meets the lowered one.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
}
