/*
 * Mirrors the run folder as real directories holding symbolic links to its files. Changes replace
 * a link and leave its target alone.
 */
#include "support/run_folder_copy.h"

#include "support/file_bytes.h"

namespace fs = std::filesystem;

cRunFolderCopy::cRunFolderCopy()
{
    const fs::path run = DORVEK_RUN_DIR;
    // The iterator gives a directory before its contents, so the parent exists when a link is
    // made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(run))
    {
        const fs::path file = fs::relative(entry.path(), run);
        if (entry.is_directory())
            fs::create_directory(folder.Path() / file);
        else
            Link(file);
    }
}

void cRunFolderCopy::Link(const fs::path& file)
{
    // The run folder's path must be absolute, because a relative target is resolved from the
    // link's own folder.
    fs::create_symlink(fs::path(DORVEK_RUN_DIR) / file, folder.Path() / file);
}

void cRunFolderCopy::Remove(const std::string& file)
{
    if (!fs::remove(folder.Path() / file))
        throw fs::filesystem_error("not in the run folder", folder.Path() / file, {});
}

void cRunFolderCopy::Rewrite(const std::string& file, const std::vector<uint8_t>& bytes)
{
    // The link goes first: writing through it would change the run folder's own file.
    Remove(file);
    WriteFileBytes((folder.Path() / file).string(), bytes);
}

void cRunFolderCopy::Restore(const std::string& file)
{
    // Unlike Remove, this accepts a missing file, so a removed one can be restored.
    fs::remove(folder.Path() / file);
    Link(file);
}

std::vector<uint8_t> cRunFolderCopy::Original(const std::string& file)
{
    return ReadFileBytes((fs::path(DORVEK_RUN_DIR) / file).string());
}
