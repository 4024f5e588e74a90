/*
 * Turns text into positioned lines in two passes. LayOutText first cuts the text at line ends and
 * has BreakParagraph append index ranges and widths; once the number of lines is known, it sets x
 * and y from the format bits. The ranges index the decoded text, so a caller must read them
 * against the same string it passed in.
 */
#include "platform/text_layout.h"

#include "platform/glyph_face.h"

namespace
{

bool IsSpace(char32_t c)
{
    return c == U' ';
}

int Width(std::u32string_view text, size_t begin, size_t end, cGlyphFace& face)
{
    int width = 0;
    for (size_t i = begin; i < end; ++i)
        width += face.Advance(text[i]);
    return width;
}

// Splits one paragraph (no line ends inside) into lines no wider than
// maxWidth where spaces allow; maxWidth 0 keeps it whole.
void BreakParagraph(std::u32string_view text, size_t begin, size_t end, int maxWidth, cGlyphFace& face,
                    std::vector<sTextLine>& lines)
{
    if (maxWidth <= 0)
    {
        lines.push_back({begin, end, 0, 0, Width(text, begin, end, face)});
        return;
    }
    size_t lineBegin = begin;
    size_t lineEnd = begin; // after the last word placed on the line
    int lineWidth = 0;
    size_t i = begin;
    while (i < end)
    {
        // Each round takes a run of spaces and the word after it. With 10-pixel advances and
        // maxWidth 50, "ab cd ef" grows to 20, then 50, which still fits; "ef" would make 80, so
        // "ab cd" is closed and "ef" starts a line of 20.
        size_t wordBegin = i;
        while (wordBegin < end && IsSpace(text[wordBegin]))
            ++wordBegin;
        size_t wordEnd = wordBegin;
        while (wordEnd < end && !IsSpace(text[wordEnd]))
            ++wordEnd;
        const int gapWidth = Width(text, i, wordBegin, face);
        const int wordWidth = Width(text, wordBegin, wordEnd, face);
        const bool lineHasWord = lineEnd > lineBegin;
        if (lineHasWord && wordEnd > wordBegin && lineWidth + gapWidth + wordWidth > maxWidth)
        {
            // The spaces at a break belong to neither line.
            lines.push_back({lineBegin, lineEnd, 0, 0, lineWidth});
            lineBegin = wordBegin;
            lineWidth = wordWidth;
        }
        else
        {
            // Spaces at the end of a paragraph have no word after them and land here, so they
            // widen the line and shift centred or right-aligned text.
            lineWidth += gapWidth + wordWidth;
        }
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // An empty paragraph still adds a line, so blank lines keep their height.
    lines.push_back({lineBegin, lineEnd, 0, 0, lineWidth});
}

} // namespace

std::vector<sTextLine> LayOutText(std::u32string_view text, const sTextRect& rect, uint32_t format,
                                  cGlyphFace& face)
{
    std::vector<sTextLine> lines;
    if (text.empty())
        return lines;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int maxWidth = (format & kTextWordBreak) ? width : 0;
    size_t begin = 0;
    while (true)
    {
        size_t end = begin;
        while (end < text.size() && text[end] != U'\n' && text[end] != U'\r')
            ++end;
        BreakParagraph(text, begin, end, maxWidth, face, lines);
        if (end == text.size())
            break;
        begin = end + ((text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n') ? 2 : 1);
        // A final line end adds no empty line: "a\n" gives one line, "a\n\nb" three.
        if (begin == text.size())
            break;
    }
    const int lineHeight = face.GetCellHeight();
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    // A block taller than the rectangle starts above it: three lines of 10 in a height of 20 move
    // y by -5.
    if (format & kTextVCenter)
        y += (height - blockHeight) / 2;
    for (sTextLine& line : lines)
    {
        line.y = y;
        y += lineHeight;
        if (format & kTextCenter)
        {
            line.x = rect.left + (width - line.width) / 2;
        }
        else if (format & kTextRight)
        {
            line.x = rect.right - line.width;
        }
        else
        {
            line.x = rect.left;
        }
    }
    return lines;
}

std::u32string DecodeUtf8(const char* text)
{
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s)
    {
        const unsigned char lead = *s;
        int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (lead >= 0xF8)
            extra = 0;
        // Keeps the lead byte's payload bits: for E2 82 AC, E2 masked with 0x0F leaves 2, and
        // folding in 02 and 2C gives 0x20AC.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        int taken = 0;
        // The terminating zero is no continuation byte, so a cut-off sequence stops the loop
        // before it reads past the end.
        while (taken < extra && (s[1 + taken] & 0xC0) == 0x80)
        {
            c = (c << 6) | (s[1 + taken] & 0x3F);
            ++taken;
        }
        if (taken < extra)
        {
            out.push_back(lead); // a broken sequence: the lead byte stands for itself
            ++s;
            continue;
        }
        out.push_back(c);
        s += 1 + extra;
    }
    return out;
}

std::u32string DecodeWide(const wchar_t* text)
{
    std::u32string out;
    for (; *text; ++text)
        out.push_back(static_cast<char32_t>(*text));
    return out;
}
