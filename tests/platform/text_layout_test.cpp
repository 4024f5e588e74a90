/*
 * Checks text layout and font selection against real font files, so the results depend on the
 * fonts installed. OpenFace goes from a face name and weight to a file, then opens it at a given
 * cell height; the fixture passes such a face to LayOutText and inspects the lines returned. Each
 * line gives a begin and end index into the source text plus its position and width. The remaining
 * tests cover glyph metrics, the bold choice, registered files and decoding to UTF-32.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include "platform/font_files.h"
#include "platform/glyph_face.h"

namespace
{

std::unique_ptr<cGlyphFace> OpenFace(const char* name, int height, int weight = 0)
{
    const sFontChoice choice = ChooseFontFile(name, weight);
    return cGlyphFace::Open(choice.path, height, choice.embolden);
}

class TextLayout : public ::testing::Test
{
  protected:
    // The face is opened by its member initialiser, before SetUp runs. A fatal failure here makes
    // the test body be skipped, so the tests can dereference the face without checking it.
    void SetUp() override { ASSERT_NE(face, nullptr); }
    std::unique_ptr<cGlyphFace> face = OpenFace("Baskerville Old Face", 24);
};

TEST_F(TextLayout, ZeroSizeRectanglesPlaceTextAroundTheirPoint)
{
    const std::u32string text = U"Score";
    const sTextRect point{500, 300, 500, 300};
    struct sCase
    {
        uint32_t format;
        int expectedX; // from the line's width w
        int expectedY;
    };
    // The width depends on the font file found, so it is measured first and the expected positions
    // are derived from it.
    const int w = LayOutText(text, point, 0, *face)[0].width;
    ASSERT_GT(w, 0);
    // A 24-high line centred on a point starts 12 above it, at 288. Word breaking against a
    // rectangle of no width still gives one line, because the text is a single word.
    const sCase cases[] = {
        {kTextCenter | kTextVCenter, 500 - w / 2, 300 - 12},
        {kTextRight, 500 - w, 300},
        {0, 500, 300},
        {kTextCenter | kTextVCenter | kTextWordBreak, 500 - w / 2, 300 - 12},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.format);
        const auto lines = LayOutText(text, point, c.format, *face);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, c.expectedX);
        EXPECT_EQ(lines[0].y, c.expectedY);
        EXPECT_EQ(lines[0].width, w);
    }
}

TEST_F(TextLayout, WrappedBlockIsCentredInTheMessageBoxRectangle)
{
    const std::u32string text = U"Try to complete the levels on other difficulties for more challenge!";
    const sTextRect box{342, 323, 342 + 340, 323 + 95};
    const auto lines = LayOutText(text, box, kTextCenter | kTextVCenter | kTextWordBreak, *face);
    ASSERT_GE(lines.size(), 2u);
    const int block = 24 * static_cast<int>(lines.size());
    // Two lines, for example, make a block 48 high, which starts at 323 + (95 - 48) / 2 = 346.
    EXPECT_EQ(lines[0].y, 323 + (95 - block) / 2);
    std::u32string rejoined;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_LE(lines[i].width, 340);
        EXPECT_EQ(lines[i].x, 342 + (340 - lines[i].width) / 2);
        EXPECT_EQ(lines[i].y, lines[0].y + 24 * static_cast<int>(i));
        // The space at which a line was broken belongs to neither line, so no line starts or ends
        // with one; the rejoining below puts it back.
        EXPECT_NE(text[lines[i].begin], U' ');
        EXPECT_NE(text[lines[i].end - 1], U' ');
        if (i > 0)
        {
            // Greedy: the next line's first word would not have fitted.
            const std::u32string_view next(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
            // On a line of one word find returns npos, and substr then takes the whole line.
            const auto word = next.substr(0, next.find(U' '));
            const auto joined = LayOutText(
                std::u32string(text.substr(lines[i - 1].begin, lines[i - 1].end - lines[i - 1].begin)) +
                    U" " + std::u32string(word),
                sTextRect{}, 0, *face);
            // The previous line plus this word is measured without word breaking, so it stays one
            // line and its full width can be compared with the box.
            EXPECT_GT(joined[0].width, 340);
            rejoined += U' ';
        }
        rejoined += text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    }
    // Equality shows that wrapping lost, repeated or reordered no characters.
    EXPECT_EQ(rejoined, text);
}

TEST_F(TextLayout, LongWordStaysWholeAndLineEndsBreak)
{
    const auto lines =
        LayOutText(U"a Unbreakablewordhere b\r\nc\nd", sTextRect{0, 0, 40, 0}, kTextWordBreak, *face);
    // The carriage return and line feed count as one break; taken separately they would add an
    // empty line between b and c.
    ASSERT_EQ(lines.size(), 5u);
    const char32_t* expected[] = {U"a", U"Unbreakablewordhere", U"b", U"c", U"d"};
    const std::u32string text = U"a Unbreakablewordhere b\r\nc\nd";
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(text.substr(lines[i].begin, lines[i].end - lines[i].begin), expected[i]);
        EXPECT_EQ(lines[i].y, 24 * static_cast<int>(i));
    }
    // A word wider than the rectangle overflows it instead of being split.
    EXPECT_GT(lines[1].width, 40);
}

TEST_F(TextLayout, WithoutWordBreakOnlyLineEndsBreak)
{
    const auto lines = LayOutText(U"one two three\nfour", sTextRect{0, 0, 10, 10}, 0, *face);
    ASSERT_EQ(lines.size(), 2u);
    // "one two three" is 13 characters and stays on one line although the rectangle is only 10
    // wide.
    EXPECT_EQ(lines[0].end - lines[0].begin, 13u);
}

TEST(TextFaces, EveryDesignFaceResolvesToAFileWithItsCellHeight)
{
    const char* faces[] = {"Baskerville Old Face", "Tahoma", "XmasTerpieceRegular", "CharlemagneStd-Bold",
                           "No Such Face"};
    for (const char* name : faces)
    {
        SCOPED_TRACE(name);
        auto face = OpenFace(name, 30);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetCellHeight(), 30);
        EXPECT_GT(face->GetAscent(), 15);
        EXPECT_LT(face->GetAscent(), 30);
        // Capitals and descenders stay inside the cell.
        const sGlyph& cap = face->Glyph(U'H');
        // A glyph's top is measured upwards from the baseline, so a capital may not rise above the
        // ascent.
        EXPECT_LE(cap.top, face->GetAscent());
        EXPECT_GT(cap.top, face->GetAscent() / 2);
        const sGlyph& descender = face->Glyph(U'g');
        // Height minus top is the depth below the baseline. With an ascent of 23, 7 rows remain in
        // the cell, and one more is allowed for rounding.
        EXPECT_LE(descender.height - descender.top, 30 - face->GetAscent() + 1);
    }
}

TEST(TextFaces, WeightChoosesTheBoldFileOrEmboldens)
{
    EXPECT_NE(ChooseFontFile("Tahoma", 600).path, ChooseFontFile("Tahoma", 400).path);
    // Weight 600 already selects a different file from 400, so no artificial thickening is added
    // on top.
    EXPECT_FALSE(ChooseFontFile("Tahoma", 600).embolden);
    // The script face has no bold file: 700 is drawn bolder, its default is not.
    const sFontChoice bold = ChooseFontFile("XmasTerpieceRegular", 700);
    EXPECT_TRUE(bold.embolden);
    EXPECT_FALSE(ChooseFontFile("XmasTerpieceRegular", 0).embolden);
    EXPECT_FALSE(ChooseFontFile("CharlemagneStd-Bold", 700).embolden);
    // Both faces come from the same file and size, so the wider advance can only come from the
    // embolden flag.
    auto plain = cGlyphFace::Open(bold.path, 56, false);
    auto heavy = cGlyphFace::Open(bold.path, 56, true);
    EXPECT_GT(heavy->Advance(U'm'), plain->Advance(U'm'));
}

TEST(TextFaces, RegisteredFileIsFoundByItsFamilyName)
{
    ASSERT_TRUE(RegisterFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    // The lookup uses the family name, which has a space that the file name lacks.
    EXPECT_EQ(ChooseFontFile("DejaVu Serif", 0).path, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    EXPECT_FALSE(RegisterFontFile("no/such/font.ttf"));
}

TEST(TextDecoding, Utf8AndWide)
{
    // The last four bytes combine as 0x1F * 4096 + 0x10 * 64 + 0x09 = 0x1F409, a code point beyond
    // 16 bits.
    EXPECT_EQ(DecodeUtf8("K\xc3\xb6nny\xc5\xb1 \xf0\x9f\x90\x89"), U"K\u00f6nny\u0171 \U0001F409");
    // A lead byte with nothing after it is kept as the character of the same value instead of
    // being dropped.
    EXPECT_EQ(DecodeUtf8("a\xc3"), U"a\u00c3");
    EXPECT_EQ(DecodeWide(L"\u0416x"), U"\u0416x");
}

} // namespace
