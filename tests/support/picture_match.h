// Whether a frame shows a rectangle of a picture where it should: for tests of the screens' layout
// tables, which name each picture by its texture and the corner it is cut from.
#pragma once

#include "platform/gpu.h"

struct sPictureMatch
{
    int compared = 0;
    int wrong = 0; // of those compared, the texels the frame shows otherwise
};

// The `width` × `height` texels of the texture `picture` (by the texture manager's name) from
// (u, v), against the frame from (x, y). The opaque texels show exactly, whatever lies under them;
// drawn over black, every texel shows as its colour times its alpha (to within blending's
// rounding), and all of them are compared.
sPictureMatch MatchPicture(const sGpuPixels& frame, int x, int y, const char* picture, int u, int v,
                           int width, int height, bool overBlack = false);
