/*
 * Turns cursor and keyboard input into a button's look, sounds and callback, and draws the look
 * that results. The constructor puts one quad per state into a single vertex buffer, so a change
 * of look only selects another quad and texture. MoveFocus goes through HitTest with a point
 * inside the neighbour, so keyboard and mouse share the same sound and g_HoveredButton handling.
 * The look shown (state) is kept apart from the last chosen one (savedState), which lets a checked
 * toggle come back after a hover.
 */
#include "framework/window_button.h"

#include <cstring>

#include "framework/font_manager.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"

// Lets HitTest play the move sound on entering a button and not at every test while the cursor
// rests there. Not an owner.
cWindowButton* g_HoveredButton = nullptr;

namespace
{

constexpr uint32_t kQuadBytes = 4 * sizeof(sVertexTex);
// Captions sit one pixel inside the button on every side.
constexpr int kCaptionInset = 1;

bool IsState(int state)
{
    return state >= 0 && state < cWindowButton::kStateCount;
}
bool IsDirection(int direction)
{
    return direction >= 0 && direction < 4;
}

void PlayMenuSound(const char* name)
{
    if (g_SoundManager)
        g_SoundManager->PlaySound(name, false);
}

} // namespace

cWindowButton::cWindowButton(int x, int y, int width, int height, const char* text, cGpuTexture* texture0,
                             cGpuTexture* texture1, cGpuTexture* texture2, float u0, float v0, float u1,
                             float v1, float u2, float v2, float u3, float v3)
    : x(static_cast<float>(x)), y(static_cast<float>(y)), textures{texture0, texture1, texture2, texture0},
      width(width), height(height)
{
    if (text)
        this->text = text;
    for (sTextStyle& style : styles)
        style.format = kTextCenter | kTextVCenter;

    const float corners[kStateCount][2] = {{u0, v0}, {u1, v1}, {u2, v2}, {u3, v3}};
    sVertexTex vertices[4 * kStateCount];
    for (int s = 0; s < kStateCount; ++s)
    {
        // Without a texture the button's own size stands in as the divisor; Draw skips the quad of
        // such a state.
        const float tw =
            textures[s] ? static_cast<float>(textures[s]->GetWidth()) : static_cast<float>(width);
        const float th =
            textures[s] ? static_cast<float>(textures[s]->GetHeight()) : static_cast<float>(height);
        const float positions[4][2] = {{0, 0},
                                       {static_cast<float>(width), 0},
                                       {0, static_cast<float>(height)},
                                       {static_cast<float>(width), static_cast<float>(height)}};
        for (int v = 0; v < 4; ++v)
        {
            // With u 200, width 100 and a texture 512 wide, the left edge gets 200.5 / 512 and the
            // right edge 300.5 / 512.
            const float px = positions[v][0], py = positions[v][1];
            // Texel centres: the picture is width × height texels from its corner.
            vertices[4 * s + v] = {px, py, 1.0f, (corners[s][0] + 0.5f + px) / tw,
                                   (corners[s][1] + 0.5f + py) / th};
        }
    }
    cGpuDevice* device = cRenderer::Get()->GetDevice();
    if (!device)
        return;
    quads = device->CreateVertexBuffer(kStateCount * kQuadBytes, eVertexFormat::XyzUv, ePool::Managed);
    void* data = nullptr;
    if (quads && quads->Lock(0, 0, false, &data) == eGpuResult::Ok)
    {
        std::memcpy(data, vertices, sizeof(vertices));
        quads->Unlock();
    }
    else
    {
        // A buffer that could not be filled is dropped, so Draw's null test covers this failure
        // too.
        quads.reset();
    }
}

cWindowButton::~cWindowButton()
{
    // A new button at the same address would otherwise count as already hovered and be entered
    // without its sound.
    if (g_HoveredButton == this)
        g_HoveredButton = nullptr;
}

void cWindowButton::Draw()
{
    if (flags & kWindowHidden)
        return;
    cRenderer* renderer = cRenderer::Get();
    cGpuDevice* device = renderer->GetDevice();
    if (textures[state] && quads && device)
    {
        device->SetTransform(eTransform::World, MatrixTranslation(x, y, 0.0f));
        device->SetTexture(textures[state]);
        device->SetTextureFactor(0xFFFFFFFF);
        device->SetStreamSource(quads.get());
        // Four vertices per state: the pressed look (2) starts at vertex 8.
        device->DrawPrimitive(ePrimitive::TriangleStrip, 4 * state, 2);
    }
    const sTextStyle& style = styles[state];
    const int left = static_cast<int>(x) + kCaptionInset;
    const int top = static_cast<int>(y) + kCaptionInset;
    const uint8_t slot = static_cast<uint8_t>(style.fontSlot);
    if (text)
    {
        DrawTextInRect(text->c_str(), slot, style.format, style.colour, left, top, width - 2 * kCaptionInset,
                       height - 2 * kCaptionInset, 0);
    }
    else if (wideText)
    {
        DrawTextInRectW(wideText->c_str(), slot, style.format, style.colour, left, top,
                        width - 2 * kCaptionInset, height - 2 * kCaptionInset, 0);
    }
}

void cWindowButton::SetPosition(float newX, float newY)
{
    // The quads are drawn translated to the corner and the caption's rectangle is taken from it at
    // every draw, so the corner is all that moves.
    x = newX;
    y = newY;
}

int cWindowButton::RestingState() const
{
    // The toggle test matters: SetState can save the pressed look for a plain button too, and that
    // one still rests at normal.
    return (toggle && savedState == kButtonPressed) ? kButtonPressed : kButtonNormal;
}

bool cWindowButton::Contains(int px, int py) const
{
    // Both comparisons are strict: at x 10 and width 100, the columns 11 to 109 count.
    const float fx = static_cast<float>(px), fy = static_cast<float>(py);
    return x < fx && fx < x + width && y < fy && fy < y + height;
}

void cWindowButton::DropHoverUnlessUnder(int px, int py)
{
    if (state == kButtonHovered && !(flags & kWindowDisabled) && !Contains(px, py))
        state = RestingState();
}

bool cWindowButton::HitTest(int px, int py, uint8_t click)
{
    if (flags & (kWindowHidden | kWindowDisabled))
        return false;
    if (!Contains(px, py))
    {
        // Every miss rewrites the look, so a hovered look given by SetState lasts only until the
        // next miss.
        state = RestingState();
        if (g_HoveredButton == this)
            g_HoveredButton = nullptr;
        return false;
    }
    if (hoverEnabled)
        state = kButtonHovered;
    if (click)
    {
        if (toggle)
        {
            // Flips from savedState, as state may just have been overwritten with the hovered
            // look.
            state = savedState == kButtonNormal ? kButtonPressed : kButtonNormal;
        }
        else
        {
            state = kButtonHovered;
        }
        // Saved before Click, so the callback finds the new look in GetState and may replace it
        // with SetState; no member is touched after Click returns.
        savedState = state;
        Click();
        return true;
    }
    if (g_HoveredButton != this)
    {
        PlayMenuSound("menu_move");
        g_HoveredButton = this;
    }
    return true;
}

void cWindowButton::Click()
{
    // A toggle flips in HitTest, not here: a direct call leaves its check as it was.
    PlayMenuSound("menu_select");
    if (callback)
        callback(this);
}

cWindowButton* cWindowButton::MoveFocus(int direction)
{
    if (!IsDirection(direction))
        return this;
    cWindowButton* next = neighbours[direction];
    if (!next)
        return this;
    // One pixel in from the corner, because Contains excludes the border. A hidden or disabled
    // neighbour refuses the test, and the focus stays here instead of skipping past it.
    if (!next->HitTest(static_cast<int>(next->x) + 1, static_cast<int>(next->y) + 1, 0))
        return this;
    state = RestingState();
    return next;
}

void cWindowButton::Link(cWindowButton* a, cWindowButton* b, int direction, uint8_t mutual)
{
    static constexpr int kOpposite[4] = {kDown, kUp, kRight, kLeft};
    if (!a || !IsDirection(direction))
        return;
    // A null b removes the link. The neighbour that was linked before keeps its own link back to
    // a.
    a->neighbours[direction] = b;
    if (mutual && b)
        b->neighbours[kOpposite[direction]] = a;
}

cWindowButton* cWindowButton::GetNeighbour(int direction) const
{
    return IsDirection(direction) ? neighbours[direction] : nullptr;
}

void cWindowButton::SetState(int newState)
{
    if ((flags & kWindowDisabled) || !IsState(newState))
        return;
    // Written to savedState as well, so a toggle set to pressed here still returns to pressed
    // after a hover.
    state = savedState = newState;
}

void cWindowButton::SetText(const char* newText)
{
    // Both captions are cleared, so at most one is ever set. newText must not point into the
    // caption released here.
    text.reset();
    wideText.reset();
    if (newText)
        text = newText;
}

void cWindowButton::SetTextW(const wchar_t* newText)
{
    text.reset();
    wideText.reset();
    if (newText)
        wideText = newText;
}

namespace
{

template <typename tSet> void ForStates(sTextStyle (&styles)[cWindowButton::kStateCount], int state, tSet set)
{
    // kAllStates is 4, just past the last state, so it is tested before IsState, which would
    // reject it. Other values out of range change nothing.
    if (state == cWindowButton::kAllStates)
    {
        for (sTextStyle& style : styles)
            set(style);
    }
    else if (IsState(state))
    {
        set(styles[state]);
    }
}

} // namespace

void cWindowButton::SetFont(int fontSlot, int forState)
{
    ForStates(styles, forState, [&](sTextStyle& style) { style.fontSlot = fontSlot; });
}

void cWindowButton::SetTextColour(uint32_t colour, int forState)
{
    ForStates(styles, forState, [&](sTextStyle& style) { style.colour = colour; });
}

void cWindowButton::SetTextFormat(uint32_t format, int forState)
{
    // Replaces the whole format, the centring set by the constructor included.
    ForStates(styles, forState, [&](sTextStyle& style) { style.format = format; });
}
