#pragma once
// A button: a textured rectangle with four looks (0 normal, 1 hovered,
// 2 pressed or checked, 3 disabled), an optional caption drawn in a font
// slot, up to four keyboard neighbours and a click callback. The screens
// drive it from their input: a hit test with the cursor decides hover and
// click, and the neighbour links move the keyboard focus. Every button plays
// "menu_move" when it becomes the hovered one and "menu_select" when clicked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/window_object.h"
#include "platform/gpu.h"

class cWindowButton;
using tButtonCallback = void (*)(cWindowButton* button);

// How a caption is drawn in one state.
struct sTextStyle
{
    int fontSlot = 0; // only the low 8 bits are used
    uint32_t colour = 0xFFFFFFFF;
    uint32_t format = 0;
};

enum eButtonState : int
{
    kButtonNormal = 0,
    kButtonHovered = 1,
    kButtonPressed = 2,
    kButtonDisabledLook = 3,
};

enum eDirection4 : int
{
    kUp = 0,
    kDown = 1,
    kLeft = 2,
    kRight = 3
};

class cWindowButton : public IWindowObject
{
  public:
    static constexpr int kStateCount = 4;
    // For the style setters: every state at once.
    static constexpr int kAllStates = 4;

    // (u, v) per state: the top-left texel of that state's picture inside its
    // texture. The disabled look (state 3) uses texture 0 with its own corner.
    cWindowButton(int x, int y, int width, int height, const char* text, cGpuTexture* texture0,
                  cGpuTexture* texture1, cGpuTexture* texture2, float u0, float v0, float u1, float v1,
                  float u2, float v2, float u3, float v3);
    ~cWindowButton() override;

    void Draw() override;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }

    // Hover and click by the cursor at (px, py) in design units; true when the
    // cursor lies strictly inside a visible, enabled button.
    bool HitTest(int px, int py, uint8_t click);
    // Whether (px, py) lies strictly inside the rectangle (the border pixels do not count).
    bool Contains(int px, int py) const;
    // A hovered look that the cursor at (px, py) no longer gives goes back to the resting look (a
    // checked toggle stays checked), without a sound; a disabled button keeps its look.
    void DropHoverUnlessUnder(int px, int py);
    // Plays "menu_select" and calls the callback.
    void Click();
    // The neighbour in a direction takes the focus (hover look and sound); the
    // button that has the focus afterwards is returned.
    cWindowButton* MoveFocus(int direction);
    static void Link(cWindowButton* a, cWindowButton* b, int direction, uint8_t mutual);

    // Ignored while disabled.
    void SetState(int state);
    int GetState() const { return state; }
    void SetText(const char* text);
    void SetTextW(const wchar_t* text);
    void SetFont(int fontSlot, int state);
    void SetTextColour(uint32_t colour, int state);
    void SetTextFormat(uint32_t format, int state);

    // Moves the top-left corner; the pictures follow exactly, the caption to the truncated corner.
    void SetPosition(float newX, float newY);
    float GetX() const { return x; }
    float GetY() const { return y; }
    const sTextStyle& GetStyle(int state) const { return styles[state & 3]; }
    cWindowButton* GetNeighbour(int direction) const;

    // Set directly by the screens.
    tButtonCallback callback = nullptr;
    uint8_t flags = 0;        // eWindowFlags
    uint8_t toggle = 0;       // 1: a check box flipping between states 0 and 2
    uint8_t hoverEnabled = 1; // 1: the hit test shows the hovered look

  private:
    // The look a button falls back to without the cursor: a checked toggle
    // stays checked.
    int RestingState() const;

    float x, y;
    std::unique_ptr<cGpuVertexBuffer> quads;
    cGpuTexture* textures[kStateCount];
    sTextStyle styles[kStateCount];
    int width, height;
    cWindowButton* neighbours[4] = {};
    int state = kButtonNormal;
    int savedState = kButtonNormal; // last chosen by a click or SetState
    std::optional<std::string> text;
    std::optional<std::wstring> wideText;
};

// The button that last became hovered through a hit test (and so played
// "menu_move"); null when none.
extern cWindowButton* g_HoveredButton;
