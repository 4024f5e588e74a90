/*
 * Keeps a table of fonts indexed by slot number and draws text through it, turning design units
 * into back-buffer pixels with the renderer's scale and viewport. AddFont records a slot's face,
 * height and weight, and CreateFont builds the font from that record, so the same record serves
 * again when the scale changes. Both public drawing functions end in one template, which looks the
 * slot up through g_FontManager. Around a device reset, OnLostDevice must run before
 * OnResetDevice, because the second compares the new scale with the one the first saved.
 */
#include "framework/font_manager.h"

#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/wide_text.h"
#include "platform/font_files.h"
#include "platform/text_layout.h"

cFontManager* g_FontManager = nullptr;

namespace
{

tTextDrawHook s_TextDrawHook = nullptr;

std::wstring WideText(const char* text)
{
    return WideFromUtf8(text, std::string_view(text).size());
}

std::wstring WideText(const wchar_t* text)
{
    return text;
}

template <typename tChar>
void DrawInRect(const tChar* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y, int width,
                int height, uint8_t clip)
{
    // Runs before the font lookup and before the no-clip flag is added, so the hook gets the
    // caller's own format and design units. The null test also protects WideText, which reads up
    // to the terminator.
    if (s_TextDrawHook && text)
        s_TextDrawHook({WideText(text), slot, format, colour, x, y, width, height, clip});
    cRenderer* renderer = cRenderer::Get();
    const sRect rect = TextRectInPixels(x, y, width, height, renderer->GetScale(), renderer->GetViewportX(),
                                        renderer->GetViewportY());
    if (!clip)
        format |= kTextNoClip;
    cTextFont* font = g_FontManager ? g_FontManager->GetFont(slot) : nullptr;
    if (font)
        font->DrawText(text, rect, format, colour);
}

} // namespace

void SetTextDrawHookForTests(tTextDrawHook hook)
{
    s_TextDrawHook = hook;
}

int FontPixelHeight(int height, float scale)
{
    return RoundHalfAway(static_cast<float>(height) * scale);
}

sRect TextRectInPixels(int x, int y, int width, int height, float scale, uint32_t viewportX,
                       uint32_t viewportY)
{
    // Size is rounded apart from position, so a width does not vary with x. At scale 1.5, x 1 and
    // width 1 each round to 2, giving left 2 and right 4 before the viewport offset.
    const int left = RoundHalfAway(static_cast<float>(x) * scale) + static_cast<int>(viewportX);
    const int top = RoundHalfAway(static_cast<float>(y) * scale) + static_cast<int>(viewportY);
    return {left, top, left + RoundHalfAway(static_cast<float>(width) * scale),
            top + RoundHalfAway(static_cast<float>(height) * scale)};
}

void cFontManager::AddFont(const char* file, uint8_t slot, const char* face, int height, int weight)
{
    // Growing moves the slots, so the reference below is taken only afterwards; the fonts
    // themselves stay where they are on the heap.
    if (slot >= fonts.size())
        fonts.resize(static_cast<size_t>(slot) + 1);
    sFontSlot& entry = fonts[slot];
    entry.faceName = face ? face : "";
    entry.height = height;
    entry.weight = weight;
    // The registration is never taken back; registering a file twice is harmless.
    if (file)
        RegisterFontFile(file);
    CreateFont(slot);
}

void cFontManager::CreateFont(uint8_t slot)
{
    if (slot >= fonts.size())
        return;
    sFontSlot& entry = fonts[slot];
    // The old font goes first, so any early return leaves the slot empty, and pointers obtained
    // earlier from GetFont are dead.
    entry.font.reset();
    cRenderer* renderer = cRenderer::Get();
    if (entry.faceName.empty() || !renderer->GetDevice())
        return;
    entry.font = cTextFont::Create(*renderer->GetDevice(), entry.faceName.c_str(),
                                   FontPixelHeight(entry.height, renderer->GetScale()), entry.weight);
    if (!entry.font)
        return;
    entry.font->Preload("0123456789");
    entry.font->Preload("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    entry.font->Preload("abcdefghijklmnopqrstuvwxyz");
}

cTextFont* cFontManager::GetFont(uint8_t slot) const
{
    return slot < fonts.size() ? fonts[slot].font.get() : nullptr;
}

const sFontSlot* cFontManager::GetSlot(uint8_t slot) const
{
    return slot < fonts.size() ? &fonts[slot] : nullptr;
}

void cFontManager::ReleaseAll()
{
    fonts.clear();
}

void cFontManager::OnLostDevice()
{
    savedScale = cRenderer::Get()->GetScale();
    for (sFontSlot& entry : fonts)
    {
        if (entry.font)
            entry.font->OnLostDevice();
    }
}

void cFontManager::OnResetDevice()
{
    const bool rescaled = cRenderer::Get()->GetScale() != savedScale;
    for (size_t slot = 0; slot < fonts.size(); ++slot)
    {
        sFontSlot& entry = fonts[slot];
        // A slot whose font could not be made before is not retried here.
        if (!entry.font)
            continue;
        if (rescaled)
        {
            CreateFont(static_cast<uint8_t>(slot));
        }
        else
        {
            entry.font->OnResetDevice();
        }
    }
}

void DrawTextInRect(const char* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y, int width,
                    int height, uint8_t clip)
{
    DrawInRect(text, slot, format, colour, x, y, width, height, clip);
}

void DrawTextInRectW(const wchar_t* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y,
                     int width, int height, uint8_t clip)
{
    DrawInRect(text, slot, format, colour, x, y, width, height, clip);
}
