#pragma once
// The font slots every screen draws its text with, and the two functions that
// draw a text into a rectangle given in design units.
//
// A slot keeps a face name, a height in design pixels and a weight; its font
// is made at that height times the renderer's scale, so text keeps its size
// relative to the 1024×768 design in every window and in full screen, and it
// is made again when a device reset changes the scale. Slots are numbered
// 0..255; the slots between registered ones stay empty, and drawing with an
// empty or unknown slot draws nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "platform/text.h"

struct sFontSlot
{
    std::string faceName;            // empty: the slot was never registered
    int height = 0;                  // design pixels
    int weight = 0;                  // 0 the face's default, 400 normal, 600 semibold, 700 bold
    std::unique_ptr<cTextFont> font; // null while the slot has no face or making it failed
};

class cFontManager
{
  public:
    cFontManager() = default;
    ~cFontManager() { ReleaseAll(); }
    cFontManager(const cFontManager&) = delete;
    cFontManager& operator=(const cFontManager&) = delete;

    // Fills the slot, registers the font file (if any) for this process, and
    // makes the font.
    void AddFont(const char* file, uint8_t slot, const char* face, int height, int weight);
    // (Re)makes the slot's font at the renderer's current scale.
    void CreateFont(uint8_t slot);
    cTextFont* GetFont(uint8_t slot) const;
    void ReleaseAll();
    // Around a device reset.
    void OnLostDevice();
    void OnResetDevice();

    uint32_t GetFontCount() const { return static_cast<uint32_t>(fonts.size()); }
    const sFontSlot* GetSlot(uint8_t slot) const;

  private:
    std::vector<sFontSlot> fonts;
    float savedScale = 0.0f; // the renderer's scale when the device was lost
};

extern cFontManager* g_FontManager;

// The pixel height of a font of `height` design pixels at `scale`.
int FontPixelHeight(int height, float scale);
// A text rectangle in design units as back-buffer pixels: each of x, y, width
// and height scaled and rounded on its own, then moved by the viewport's
// top-left corner.
sRect TextRectInPixels(int x, int y, int width, int height, float scale, uint32_t viewportX,
                       uint32_t viewportY);

// Draws a text into a rectangle in design units with a slot's font; the format
// takes the Windows values (centre 1, right 2, vcentre 4, word break 0x10).
// Unless clip is set the text may run outside the rectangle, which then only
// serves the alignment and the word wrap. Colours are ARGB.
void DrawTextInRect(const char* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y, int width,
                    int height, uint8_t clip);
void DrawTextInRectW(const wchar_t* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y,
                     int width, int height, uint8_t clip);

// What one call of DrawTextInRect or DrawTextInRectW was given, in design units, its text as wide
// characters.
struct sDrawnText
{
    std::wstring text;
    uint8_t slot = 0;
    uint32_t format = 0;
    uint32_t colour = 0;
    int x = 0, y = 0, width = 0, height = 0;
    uint8_t clip = 0;
};

// For a test that checks what a screen shows rather than how its pixels came out: the hook sees
// every text drawing call as it is made, whether or not its slot has a font. Null (the default)
// sees nothing.
using tTextDrawHook = void (*)(const sDrawnText& drawn);
void SetTextDrawHookForTests(tTextDrawHook hook);
