/*
 * The hook is a static function with no object of its own, so the constructor publishes the
 * recorder through a file-wide pointer, and the calls are copied into its list for the queries to
 * search.
 */
#include "support/drawn_texts.h"

#include <gtest/gtest.h>

namespace
{

cDrawnTexts* s_Recorder = nullptr;

} // namespace

cDrawnTexts::cDrawnTexts()
{
    s_Recorder = this;
    SetTextDrawHookForTests(&cDrawnTexts::Record);
}

cDrawnTexts::~cDrawnTexts()
{
    SetTextDrawHookForTests(nullptr);
    s_Recorder = nullptr;
}

void cDrawnTexts::Record(const sDrawnText& text)
{
    if (s_Recorder)
        s_Recorder->drawn.push_back(text);
}

std::vector<sDrawnText> cDrawnTexts::At(int x, int y) const
{
    std::vector<sDrawnText> found;
    for (const sDrawnText& text : drawn)
        if (text.x == x && text.y == y)
            found.push_back(text);
    return found;
}

sDrawnText cDrawnTexts::OneAt(int x, int y) const
{
    const std::vector<sDrawnText> found = At(x, y);
    EXPECT_EQ(found.size(), 1u) << "texts drawn at (" << x << ", " << y << ")";
    // EXPECT_EQ lets the test run on, so a wrong count still needs a value to return.
    return found.size() == 1 ? found[0] : sDrawnText{};
}
