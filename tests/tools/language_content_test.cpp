// data/language.lang as the game reads it: the byte-order mark and line
// form, every key once with a text, and the story, ending and credits laid
// out in their boxes with the game's own font files.
#include "support/content_manifest.h"
#include "platform/glyph_face.h"
#include "platform/text_layout.h"
#include "tools/language/language_keys.h"
#include "tools/language/language_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string LanguageFile() { return ReadFile(testsupport::RunDir() + "/data/language.lang"); }

std::map<std::string, std::string> Texts() {
  std::map<std::string, std::string> texts;
  for (const auto& [name, text] : language::DecodeLanguageFile(LanguageFile())) texts.emplace(name, text);
  return texts;
}

}  // namespace

TEST(LanguageContent, IsUtf16WithMarkAndCrLfLines) {
  std::string bytes = LanguageFile();
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
  ASSERT_EQ(bytes.size() % 2, 0u);
  std::u16string units;
  for (size_t i = 2; i < bytes.size(); i += 2) units += char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
  ASSERT_TRUE(units.ends_with(u"\r\n"));
  for (size_t at = 0, end; (end = units.find(u'\n', at)) != std::u16string::npos; at = end + 1) {
    EXPECT_GT(end, at) << "empty line";
    EXPECT_EQ(units[end - 1], u'\r') << "line without CR before LF";
    EXPECT_LE(end + 1 - at, language::kMaxLineUnits) << "line longer than the reader takes";
  }
}

TEST(LanguageContent, HoldsEveryKeyOnceWithAText) {
  language::tEntries entries = language::DecodeLanguageFile(LanguageFile());
  EXPECT_EQ(language::CheckEntries(entries), std::vector<std::string>{});
  EXPECT_EQ(entries.size(), language::kKeys.size());
  auto texts = Texts();
  EXPECT_EQ(texts["__LANG__"], "eng");
  EXPECT_EQ(texts["Anonymus"], "Anonymous");
}

TEST(LanguageContent, SourceFaultsAreFound) {
  language::tEntries entries = language::ReadSource("Welcome\tWelcome\nWelcome\tAgain\nEasy\t\nNope\tx\n");
  std::vector<std::string> faults = language::CheckEntries(entries);
  auto has = [&](const std::string& part) {
    for (const std::string& f : faults)
      if (f.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("\"Welcome\" appears 2 times"));
  EXPECT_TRUE(has("\"Easy\" has an empty text"));
  EXPECT_TRUE(has("unknown key \"Nope\""));
  EXPECT_TRUE(has("missing key \"storyText0\""));
  EXPECT_THROW(language::ReadSource("no tab here\n"), std::runtime_error);
}

TEST(LanguageContent, TextsFitTheirBoxesInTheGameFonts) {
  auto texts = Texts();
  std::string data = testsupport::RunDir() + "/data/";
  // The story: font slot 0 (24-pixel cells), centred and word-wrapped in the
  // box (285, 234) 450 x 259.
  auto book = cGlyphFace::Open(data + "BASKVILL.TTF", 24, false);
  ASSERT_TRUE(book);
  std::u32string story = DecodeUtf8((texts["storyText0"] + "\n\n" + texts["storyText1"]).c_str());
  auto lines = LayOutText(story, sTextRect{285, 234, 735, 493}, 0x15, *book);
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(int(lines.size()) * book->GetCellHeight(), 259) << lines.size() << " lines";
  for (const sTextLine& line : lines) EXPECT_LE(line.width, 450);
  // The ending and credits: slot 6 (the script face, 56-pixel cells, bold),
  // one line each, centred on x 512 of the 1024-wide screen. The widest
  // ten-letter name stands in for the player's.
  auto script = cGlyphFace::Open(data + "XmasTerpiece.ttf", 56, true);
  ASSERT_TRUE(script);
  std::vector<std::string> shown = {texts["Congratulations"] + " " + texts["Lady"] + " MMMMMMMMMM,",
                                    texts["endingText0"], texts["endingText1"]};
  for (int i = 0; i < 12; ++i) shown.push_back(texts["creditsLine" + std::to_string(i)]);
  for (const std::string& text : shown) {
    auto laid = LayOutText(DecodeUtf8(text.c_str()), sTextRect{512, 300, 512, 300}, 0x5, *script);
    ASSERT_EQ(laid.size(), 1u) << text;
    EXPECT_LE(laid[0].width, 1000) << text;
  }
}
