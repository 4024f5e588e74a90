// What a screen's sprite shows, as the screens' layout tables give it: the texture by its name, the
// centre, the frame and the corner of the texture the frame is cut from.
#pragma once

class cSprite;

struct sSpriteCut
{
    float x, y; // centre
    int width, height;
    const char* picture;
    float u, v;
};

// Expects the sprite to be there and to show the cut.
void ExpectSpriteCut(const cSprite* sprite, const sSpriteCut& cut);
