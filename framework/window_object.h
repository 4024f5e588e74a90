#pragma once
// The widget interface of the menu's and the game's screens: buttons,
// containers (one screen each) and message boxes. Every position is an
// absolute design-space pixel; a container never offsets what it holds.

#include <cstdint>

// Bits of a widget's flags byte, set and cleared directly by the screens.
enum eWindowFlags : uint8_t
{
    kWindowHidden = 0x1,
    kWindowDisabled = 0x2,
};

class IWindowObject
{
  public:
    IWindowObject() = default;
    virtual ~IWindowObject() = default;
    IWindowObject(const IWindowObject&) = delete;
    IWindowObject& operator=(const IWindowObject&) = delete;

    virtual void Draw() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
};
