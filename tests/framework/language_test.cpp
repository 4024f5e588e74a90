/*
 * Checks the table of names and texts that is read from UTF-16LE files, one name, TAB and text per
 * line. File tests build their bytes with FileBytes, write them to a temporary folder and load
 * them; the others fill a table in memory. Looking up a missing name adds it, so entries are
 * counted before such a lookup.
 */
#include "framework/language.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Bytes of a language file: an optional mark, then the units in UTF-16LE.
std::string FileBytes(const std::u16string& units, const char* mark = "\xFF\xFE")
{
    // The mark is read as a C string, so an empty one adds no bytes. The units go by the string's
    // length, so zero units inside it are written too.
    std::string bytes(mark);
    for (char16_t u : units)
    {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

class LanguageFile : public ::testing::Test
{
  protected:
    void Load(const std::string& bytes) { Load(bytes, table); }
    void Load(const std::string& bytes, cLanguage& into)
    {
        // Binary mode keeps CR LF and the UTF-16 bytes as given. The file is closed before loading
        // so that buffered bytes are written out.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        into.Load(path.c_str());
    }

    cTempFolder folder{"dorvek_language"};
    std::string path = (folder.Path() / "test.lang").string();
    cLanguage table;
};

// One file and one lookup. Where the file gives no entry for the name, expected is the name
// itself, since Get falls back to it.
struct sFixture
{
    const char* what;
    std::string bytes;
    const char* name;
    const wchar_t* expected;
    int entries; // entries the file itself gives
};

TEST_F(LanguageFile, FixturesGiveTheirEntries)
{
    // The last case needs the explicit length 23 to carry its zeros: its first line ends as Easy,
    // TAB and no text, its second as Hard without a TAB, so neither gives an entry.
    const std::vector<sFixture> fixtures = {
        {"BOM and CRLF", FileBytes(u"Easy\tK\u00f6nny\u0171\r\n"), "Easy", L"K\u00f6nny\u0171", 1},
        {"LF only", FileBytes(u"Easy\tLeicht\n"), "Easy", L"Leicht", 1},
        {"empty text skipped", FileBytes(u"Easy\t\r\n"), "Easy", L"Easy", 0},
        {"no TAB skipped", FileBytes(u"a comment line\r\nEasy\tLeicht\r\n"), "Easy", L"Leicht", 1},
        {"leading TAB gives the empty name", FileBytes(u"\tnameless\r\n"), "", L"nameless", 1},
        {"first of two wins", FileBytes(u"Easy\tone\r\nEasy\ttwo\r\n"), "Easy", L"one", 2},
        {"no mark", FileBytes(u"Easy\tLeicht\r\n", ""), "Easy", L"Easy", 0},
        {"big-endian mark", FileBytes(u"Easy\tLeicht\r\n", "\xFE\xFF"), "Easy", L"Easy", 0},
        {"inner TAB is text", FileBytes(u"Easy\ta\tb\r\n"), "Easy", L"a\tb", 1},
        {"last line without LF", FileBytes(u"Hard\tSchwer\r\nEasy\tLeicht"), "Easy", L"Leicht", 2},
        {"surrogate pair", FileBytes(u"Easy\t\U0001F409\r\n"), "Easy", L"\U0001F409", 1},
        {"zero unit ends the line", FileBytes(std::u16string(u"Easy\t\0x\r\nHard\0\tSchwer\r\n", 23)), "Easy",
         L"Easy", 0},
    };
    for (const sFixture& f : fixtures)
    {
        SCOPED_TRACE(f.what);
        // A new table for each case: the first entry of a name wins, so Easy from an earlier file
        // would hide later ones.
        cLanguage fresh;
        Load(f.bytes, fresh);
        EXPECT_EQ(fresh.GetEntryCount(), f.entries);
        EXPECT_STREQ(fresh.Get(f.name), f.expected);
    }
}

TEST_F(LanguageFile, OverLongLineIsCutAndItsRestDiscarded)
{
    // The rest of the long line holds a TAB: it must not become an entry.
    std::u16string text(1100, u'x');
    text[1050] = u'\t';
    Load(FileBytes(u"Long\t" + text + u"\r\nEasy\tLeicht\r\n"));
    EXPECT_EQ(table.GetEntryCount(), 2);
    EXPECT_EQ(std::wstring(table.Get("Long")), std::wstring(cLanguage::kMaxLineUnits - 5, L'x'));
    EXPECT_STREQ(table.Get("Easy"), L"Leicht");
}

TEST_F(LanguageFile, NameLongerThanItsBufferIsRefused)
{
    // One unit over the limit drops the whole line; a name of exactly kMaxNameLength is kept.
    const std::u16string name(cLanguage::kMaxNameLength + 1, u'n');
    Load(FileBytes(name + u"\ttext\r\n" + std::u16string(cLanguage::kMaxNameLength, u'm') + u"\tkept\r\n"));
    EXPECT_EQ(table.GetEntryCount(), 1);
    EXPECT_STREQ(table.Get(std::string(cLanguage::kMaxNameLength, 'm').c_str()), L"kept");
}

TEST_F(LanguageFile, MissingFileLeavesTheTableEmpty)
{
    table.Load("no/such/language.lang");
    EXPECT_EQ(table.GetEntryCount(), 0);
}

TEST(Language, MissingNameIsAddedOnceAsItself)
{
    cLanguage table;
    const wchar_t* first = table.Get("Level score:");
    const wchar_t* second = table.Get("Level score:");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, L"Level score:");
    EXPECT_EQ(table.GetEntryCount(), 1);
}

TEST(Language, TextPointersSurviveManyAdditions)
{
    cLanguage table;
    table.Add("Easy", L"Ok"); // short enough for any small-string buffer
    const wchar_t* easy = table.Get("Easy");
    for (int i = 0; i < 5000; ++i)
        table.Get(("name" + std::to_string(i)).c_str());
    // A two-letter text may sit inside its string object, so a table that moved its strings while
    // growing would give a new address here and leave old pointers dangling.
    EXPECT_EQ(table.Get("Easy"), easy);
    EXPECT_STREQ(easy, L"Ok");
}

TEST(Language, NamesCompareExactly)
{
    cLanguage table;
    table.Add("Easy", L"Leicht");
    EXPECT_STREQ(table.Get("easy"), L"easy");
    EXPECT_STREQ(table.Get("Easy"), L"Leicht");
}

} // namespace

namespace
{

TEST(Language, ReadsTheGamesLanguageFile)
{
    cLanguage table;
    table.Load(DORVEK_RUN_DIR "\\data\\language.lang");
    // Get falls back to the name, so the Welcome check would also hold on an empty table. The
    // count and the two texts that differ from their names show that the file was read.
    ASSERT_GT(table.GetEntryCount(), 40);
    EXPECT_STREQ(table.Get("__LANG__"), L"eng");
    EXPECT_STREQ(table.Get("Anonymus"), L"Anonymous");
    EXPECT_STREQ(table.Get("Welcome"), L"Welcome");
}

} // namespace
