#pragma once
// A question or a notice: a 380×256 panel in the middle of the design space
// with a text and either yes and no buttons or one OK button. The box owns
// its buttons; the screens read the slots to focus a button or to tell in a
// shared callback which one was pressed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/window_button.h"

class cWindowMessageBox : public IWindowObject
{
  public:
    enum eSlot
    {
        kYes = 0,
        kNo = 1,
        kOk = 2
    };

    // twoButtons 1: yes and no; 0: OK.
    explicit cWindowMessageBox(uint8_t twoButtons);
    ~cWindowMessageBox() override;

    void Draw() override;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }

    // As a container's, over the buttons present.
    cWindowButton* HitTest(int px, int py, uint8_t click);
    // Every present button calls the same function.
    void SetCallback(tButtonCallback callback);
    // The text, from the language table; null leaves the box without one.
    void SetText(const wchar_t* text);

    cWindowButton* buttons[3] = {}; // kYes, kNo, kOk; empty slots are null
    sTextStyle style;
    uint8_t flags = 0; // eWindowFlags

  private:
    float x = 322.0f, y = 256.0f;
    std::unique_ptr<cGpuVertexBuffer> background;
    cGpuTexture* texture = nullptr;
    int width = 380, height = 256;
    std::optional<std::wstring> wideText;
};
