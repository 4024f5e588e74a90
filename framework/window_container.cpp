/*
 * Draws a screen back to front (background, sprites, children) and passes the cursor to its
 * buttons. AddChild and AddSprite fill the lists that Draw and the hit test walk in order; what
 * exceeds the limit goes to side lists that only Hold and the destructor look at. Panel quads are
 * built at the origin and moved into place when drawn, so one quad serves any position.
 */
#include "framework/window_container.h"

#include <algorithm>
#include <cstring>

#include "framework/renderer.h"
#include "framework/sprite.h"

std::unique_ptr<cGpuVertexBuffer> MakePanelQuad(int width, int height, const cGpuTexture* texture)
{
    cGpuDevice* device = cRenderer::Get()->GetDevice();
    if (!device)
        return nullptr;
    const float tw = texture ? static_cast<float>(texture->GetWidth()) : static_cast<float>(width);
    const float th = texture ? static_cast<float>(texture->GetHeight()) : static_cast<float>(height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // For a panel 380 wide on a texture 512 wide, u runs from 0.5 / 512 to 380.5 / 512, one texel
    // per pixel.
    const sVertexTex vertices[4] = {
        {0, 0, 1.0f, 0.5f / tw, 0.5f / th},
        {w, 0, 1.0f, (0.5f + w) / tw, 0.5f / th},
        {0, h, 1.0f, 0.5f / tw, (0.5f + h) / th},
        {w, h, 1.0f, (0.5f + w) / tw, (0.5f + h) / th},
    };
    auto quad = device->CreateVertexBuffer(sizeof(vertices), eVertexFormat::XyzUv, ePool::Managed);
    void* data = nullptr;
    if (!quad || quad->Lock(0, 0, false, &data) != eGpuResult::Ok)
        return nullptr;
    std::memcpy(data, vertices, sizeof(vertices));
    quad->Unlock();
    return quad;
}

void DrawPanelQuad(const cGpuVertexBuffer& quad, const cGpuTexture* texture, float x, float y)
{
    cRenderer* renderer = cRenderer::Get();
    if (renderer->GetDevice())
        renderer->DrawQuad(quad, texture, MatrixTranslation(x, y, 0.0f), 0xFFFFFFFF);
}

cWindowContainer::cWindowContainer(int x, int y, int width, int height, cGpuTexture* texture)
    : x(static_cast<float>(x)), y(static_cast<float>(y)), texture(texture), width(width), height(height)
{
    // Without a texture there is no background, and a size of 0 stays 0.
    if (!texture)
        return;
    if (this->width == 0)
        this->width = static_cast<int>(texture->GetWidth());
    if (this->height == 0)
        this->height = static_cast<int>(texture->GetHeight());
    // The members are passed, since the parameters of the same names may still be 0.
    background = MakePanelQuad(this->width, this->height, texture);
}

cWindowContainer::~cWindowContainer()
{
    // Items must be allocated with new and deleted by nobody else. The texture is not owned and
    // stays.
    for (auto* list : {&children, &extraChildren})
        for (IWindowObject* child : *list)
            delete child;
    for (auto* list : {&sprites, &extraSprites})
        for (cSprite* sprite : *list)
            delete sprite;
}

void cWindowContainer::Draw()
{
    if (flags & kWindowHidden)
        return;
    if (background)
        DrawPanelQuad(*background, texture, x, y);
    for (cSprite* sprite : sprites)
        cRenderer::Get()->DrawSprite(*sprite);
    for (IWindowObject* child : children)
        child->Draw();
}

namespace
{

// Appends `item` to `held`, or, once that is full, to `extra`; nothing when either holds it already.
template <typename tItem> void Hold(std::vector<tItem*>& held, std::vector<tItem*>& extra, tItem* item)
{
    // Both lists are searched, because an item held twice would be deleted twice. The 256th
    // distinct item is the first to go to the extra list.
    if (!item || std::find(held.begin(), held.end(), item) != held.end() ||
        std::find(extra.begin(), extra.end(), item) != extra.end())
        return;
    (held.size() < cWindowContainer::kMaxItems ? held : extra).push_back(item);
}

} // namespace

void cWindowContainer::AddChild(IWindowObject* child)
{
    Hold(children, extraChildren, child);
}

void cWindowContainer::AddSprite(cSprite* sprite)
{
    Hold(sprites, extraSprites, sprite);
}

IWindowObject* cWindowContainer::GetChild(size_t index) const
{
    // The index counts children of every kind, not only buttons, and does not reach the extra
    // list.
    return index < children.size() ? children[index] : nullptr;
}

cSprite* cWindowContainer::GetSprite(size_t index) const
{
    return index < sprites.size() ? sprites[index] : nullptr;
}

cWindowButton* cWindowContainer::HitTest(int px, int py, uint8_t click)
{
    // The buttons are not even tested here, so they keep their looks; DropHoversUnlessUnder is
    // what resets them in a hidden or disabled screen.
    if (flags & (kWindowHidden | kWindowDisabled))
        return nullptr;
    return HitTestButtons(children, px, py, click);
}

void cWindowContainer::DropHoversUnlessUnder(int px, int py, const cWindowButton* keep)
{
    for (IWindowObject* window : children)
        if (auto* button = dynamic_cast<cWindowButton*>(window); button && button != keep)
            button->DropHoverUnlessUnder(px, py);
}

cWindowButton* HitTestButtons(std::span<IWindowObject* const> windows, int px, int py, uint8_t click)
{
    cWindowButton* hit = nullptr;
    for (IWindowObject* window : windows)
    {
        // Only buttons answer the cursor.
        auto* button = dynamic_cast<cWindowButton*>(window);
        if (!button || !button->HitTest(px, py, click))
            continue;
        // Returning at once also means the span is not walked further after a callback that may
        // have changed the list.
        if (click)
            return button;
        // The loop goes on after a hit so that the remaining buttons can drop a hovered look the
        // cursor has left.
        hit = button;
    }
    return hit;
}
