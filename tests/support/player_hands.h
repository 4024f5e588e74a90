// The hands of a player that plays the whole program: keys, the mouse's left button, its motion and
// the pointer, pushed as SDL events into SDL's queue. They reach the program's input through its
// event watch and its window messages (Enter and Escape as characters) as a user's devices would.
//
// A press can be held for a while: the hands let it go once `now` (the player's clock, in seconds)
// has passed its time. One direction key at a time can be held for as long as the player likes.
#pragma once

#include <cstdint>
#include <vector>

class cPlayerHands
{
  public:
    // The program's window gains the focus, so its devices are acquired.
    void Focus();
    bool Focused() const { return focused; }

    void Key(uint8_t code, bool down);
    void Button(bool down);
    // A mouse moved while the program holds it (steering): only the motion counts.
    void Motion(int dx, int dy);
    // The pointer goes to a design-space point; the move reaches the program as the mouse's motion.
    void MoveCursor(int x, int y);

    // A key pressed now and let go `hold` seconds later.
    void TapKey(uint8_t code, double now, double hold);
    // The pointer to a point and the button pressed there, let go `hold` seconds later.
    void Click(int x, int y, double now, double hold);
    // Holds one direction key (0: none), letting go of the one held before.
    void HoldDirection(uint8_t code);
    uint8_t HeldDirection() const { return directionKey; }
    // Lets go of the presses whose time has come.
    void ReleaseDue(double now);
    // Lets go of every press and the direction key.
    void ReleaseAll();

  private:
    struct sHeld
    {
        int key; // a key code, or -1 for the left button
        double until;
    };
    std::vector<sHeld> held;
    uint8_t directionKey = 0;
    bool focused = false;
};
