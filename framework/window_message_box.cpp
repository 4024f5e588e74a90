/*
 * Builds a panel with its buttons at fixed offsets from the panel's corner, then draws it and
 * tests it as one unit. The constructor fills either the yes and no slots or the OK slot, and the
 * other methods skip whatever slot is null. Hit testing and the panel's quad are borrowed from the
 * container code, while the text is kept as the box's own copy and drawn between the panel and the
 * buttons.
 */
#include "framework/window_message_box.h"

#include "framework/font_manager.h"
#include "framework/renderer.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"

namespace
{

constexpr int kButtonSize = 64;

cWindowButton* MakeBoxButton(int x, int y, cGpuTexture* buttons, float normalU, float normalV, float hoverU,
                             float hoverV)
{
    return new cWindowButton(x, y, kButtonSize, kButtonSize, nullptr, buttons, buttons, nullptr, normalU,
                             normalV, hoverU, hoverV, 0, 0, 0, 0);
}

} // namespace

cWindowMessageBox::cWindowMessageBox(uint8_t twoButtons)
{
    style.format = kTextCenter | kTextVCenter | kTextWordBreak;
    texture = g_TextureManager ? g_TextureManager->GetTexture("messageBox.tga", false) : nullptr;
    cGpuTexture* pictures = g_TextureManager ? g_TextureManager->GetTexture("buttons.tga", false) : nullptr;
    // Buttons take absolute positions, so the panel's corner is added here. With the corner at
    // (322, 256), the yes button lands at (387, 417).
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    if (twoButtons)
    {
        buttons[kYes] = MakeBoxButton(left + 65, top + 161, pictures, 423, 96, 423, 160);
        buttons[kNo] = MakeBoxButton(left + 249, top + 161, pictures, 359, 96, 359, 160);
        cWindowButton::Link(buttons[kYes], buttons[kNo], kDown, 1);
        cWindowButton::Link(buttons[kNo], buttons[kYes], kDown, 1);
        cWindowButton::Link(buttons[kYes], buttons[kNo], kRight, 1);
        cWindowButton::Link(buttons[kNo], buttons[kYes], kRight, 1);
    }
    else
    {
        // The OK button takes the place that the no button has in the other layout.
        buttons[kOk] = MakeBoxButton(left + 249, top + 161, pictures, 359, 224, 423, 224);
    }
    background = MakePanelQuad(width, height, texture);
}

cWindowMessageBox::~cWindowMessageBox()
{
    for (cWindowButton*& button : buttons)
    {
        delete button;
        button = nullptr;
    }
}

void cWindowMessageBox::Draw()
{
    if (flags & kWindowHidden)
        return;
    cRenderer* renderer = cRenderer::Get();
    if (background)
    {
        // Depth testing is off only for the panel, and it is switched on afterwards whatever it
        // was before.
        renderer->SetZEnable(false);
        DrawPanelQuad(*background, texture, x, y);
        renderer->SetZEnable(true);
    }
    if (wideText)
    {
        // The text starts at (342, 323) for a panel at (322, 256), and its width of 340 leaves 20
        // pixels free on either side of the 380-wide panel.
        DrawTextInRectW(wideText->c_str(), static_cast<uint8_t>(style.fontSlot), style.format, style.colour,
                        static_cast<int>(x) + 20, static_cast<int>(y) + 67, 340, 95, 0);
    }
    for (cWindowButton* button : buttons)
    {
        if (button)
            button->Draw();
    }
}

cWindowButton* cWindowMessageBox::HitTest(int px, int py, uint8_t click)
{
    if (flags & (kWindowHidden | kWindowDisabled))
        return nullptr;
    // The shared test takes a span of base-class pointers, so the slots are copied into an array
    // of that type. Their order decides which button a click reaches first.
    IWindowObject* const slots[] = {buttons[kYes], buttons[kNo], buttons[kOk]};
    return HitTestButtons(slots, px, py, click);
}

void cWindowMessageBox::SetCallback(tButtonCallback callback)
{
    for (cWindowButton* button : buttons)
    {
        if (button)
            button->callback = callback;
    }
}

void cWindowMessageBox::SetText(const wchar_t* text)
{
    // The old text goes first, so a null argument leaves the box with none and Draw skips the
    // text.
    wideText.reset();
    if (text)
        wideText = text;
}
