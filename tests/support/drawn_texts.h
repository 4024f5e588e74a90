// The texts a screen draws, as the drawing calls were given them: the text, its font slot, format
// and colour, and the rectangle in design units. While the recorder lives it sees every call of
// DrawTextInRect and DrawTextInRectW.
#pragma once

#include "framework/font_manager.h"

#include <string>
#include <vector>

class cDrawnTexts
{
  public:
    cDrawnTexts();
    ~cDrawnTexts();
    cDrawnTexts(const cDrawnTexts&) = delete;
    cDrawnTexts& operator=(const cDrawnTexts&) = delete;

    const std::vector<sDrawnText>& All() const { return drawn; }
    void Clear() { drawn.clear(); }
    // The texts drawn with their rectangle's corner at (x, y), in the order drawn.
    std::vector<sDrawnText> At(int x, int y) const;
    // The one text drawn at (x, y); a failed expectation when there is none or more than one, and
    // then an empty record.
    sDrawnText OneAt(int x, int y) const;

  private:
    static void Record(const sDrawnText& text);
    std::vector<sDrawnText> drawn;
};
