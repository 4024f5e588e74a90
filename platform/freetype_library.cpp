/*
 * Initialises FreeType on the first call and releases it at process exit, sharing one handle.
 */
#include "platform/freetype_library.h"

namespace
{

struct sLibrary
{
    FT_Library library = nullptr;
    sLibrary() { FT_Init_FreeType(&library); }
    ~sLibrary() { FT_Done_FreeType(library); }
};

} // namespace

FT_Library FreeTypeLibrary()
{
    static sLibrary instance;
    return instance.library;
}
