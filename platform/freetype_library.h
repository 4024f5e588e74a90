#pragma once
// The one FreeType library instance of the process (platform-internal).

#include <ft2build.h>
#include FT_FREETYPE_H

FT_Library FreeTypeLibrary();
