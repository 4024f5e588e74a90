/*
 * Creates a uniquely named folder on construction and removes it on destruction, after going back
 * to the saved working folder if there is one.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

cTempFolder::cTempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path = pattern;
}

cTempFolder::~cTempFolder()
{
    // Never throws: a folder left behind must not hide the test's own result.
    std::error_code ignored;
    if (!previous.empty())
        std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(path, ignored);
}

void cTempFolder::MakeCurrent()
{
    // A second call must keep the folder saved first.
    if (previous.empty())
        previous = std::filesystem::current_path();
    std::filesystem::current_path(path);
}
