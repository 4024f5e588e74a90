#pragma once
// One screen of the menu or the game: an optional background picture, the
// sprites drawn over it and its buttons, shown, hidden, enabled and disabled
// as a whole through its flags. The container owns what it holds. Nothing is
// laid out: every child and sprite keeps its own design-space position.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/window_button.h"
#include "platform/gpu.h"

class cSprite;

class cWindowContainer : public IWindowObject
{
  public:
    // At most this many children and this many sprites.
    static constexpr size_t kMaxItems = 255;

    cWindowContainer() = default;
    // With a texture, a width or height of 0 takes the texture's.
    cWindowContainer(int x, int y, int width, int height, cGpuTexture* texture);
    ~cWindowContainer() override;

    void Draw() override;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }
    // The top-left corner, where the screen's own drawing over it is placed.
    float GetX() const { return x; }
    float GetY() const { return y; }

    // Appends, unless already held; the order is that of drawing and hit testing. The container
    // owns what it is given: beyond kMaxItems an item is neither drawn nor tested, but it is still
    // deleted with the container.
    void AddChild(IWindowObject* child);
    void AddSprite(cSprite* sprite);
    // With a click, the first button hit (the rest are not tested); without one
    // every button updates its look and the last one hit is returned.
    cWindowButton* HitTest(int px, int py, uint8_t click);

    // Every button but `keep` loses a hovered look the cursor at (px, py) does not give it
    // (cWindowButton::DropHoverUnlessUnder), hidden or disabled container alike.
    void DropHoversUnlessUnder(int px, int py, const cWindowButton* keep);
    size_t GetChildCount() const { return children.size(); }
    // Null beyond the list.
    IWindowObject* GetChild(size_t index) const;
    size_t GetSpriteCount() const { return sprites.size(); }
    // Null beyond the list.
    cSprite* GetSprite(size_t index) const;

    uint8_t flags = 0; // eWindowFlags

  private:
    std::vector<IWindowObject*> children;
    std::vector<cSprite*> sprites;
    // What was given beyond kMaxItems: owned, never shown.
    std::vector<IWindowObject*> extraChildren;
    std::vector<cSprite*> extraSprites;
    float x = 0.0f, y = 0.0f;
    std::unique_ptr<cGpuVertexBuffer> background;
    cGpuTexture* texture = nullptr;
    int width = 0, height = 0;
};

// The quad of a picture's top-left width × height texels, at texel centres;
// null when it cannot be made. Shared by containers and message boxes.
std::unique_ptr<cGpuVertexBuffer> MakePanelQuad(int width, int height, const cGpuTexture* texture);
// Draws such a quad at (x, y) with its texture, untinted.
void DrawPanelQuad(const cGpuVertexBuffer& quad, const cGpuTexture* texture, float x, float y);
// The hit test of a container's children or a message box's buttons, in their
// order: with a click the first button hit (the rest are not tested); without
// one every button updates its look and the last one hit is returned. Windows
// that are not buttons, and empty slots, never answer.
cWindowButton* HitTestButtons(std::span<IWindowObject* const> windows, int px, int py, uint8_t click);
