// data/language.lang as the game reads it: the byte-order mark and line
// form, every key once with a text, and the story, ending and credits laid
// out in their boxes with the game's own font files.
#include "support/content_manifest.h"
#include "tools/contentgen/text.h"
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

TEST(LanguageFile, IsUtf16WithMarkAndCrLfLines) {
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

TEST(LanguageFile, HoldsEveryKeyOnceWithAText) {
  language::tEntries entries = language::DecodeLanguageFile(LanguageFile());
  EXPECT_EQ(language::CheckEntries(entries), std::vector<std::string>{});
  EXPECT_EQ(entries.size(), language::kKeys.size());
  auto texts = Texts();
  EXPECT_EQ(texts["__LANG__"], "eng");
  EXPECT_EQ(texts["Anonymus"], "Anonymous");
}

TEST(LanguageFile, SourceFaultsAreFound) {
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

TEST(LanguageFile, TextsFitTheirBoxesInTheGameFonts) {
  contentgen::UseFontFolder(testsupport::RunDir() + "/data");
  auto texts = Texts();
  // The story: font slot 0 (Baskervald, 24-pixel cells), word-wrapped in 450 x 259.
  contentgen::sTextStyle story;
  story.face = contentgen::kBookFace;
  story.size = contentgen::EmSizeForCellHeight(contentgen::kBookFace, 24);
  std::string storyText = texts["storyText0"] + "\n\n" + texts["storyText1"];
  EXPECT_LE(contentgen::MeasureText(story, storyText, 450).height, 259);
  // The ending and credits: slot 6 (the script face, 56-pixel cells, bold),
  // one line each, centred on x 512 of a 1024-wide screen. Bold widens the
  // letters by a few per cent; the longest ten-letter name stands in for the
  // player's.
  contentgen::sTextStyle ending;
  ending.face = contentgen::kScriptFace;
  ending.size = contentgen::EmSizeForCellHeight(contentgen::kScriptFace, 56);
  std::vector<std::string> lines = {texts["Congratulations"] + " " + texts["Lady"] + " MMMMMMMMMM,", texts["endingText0"],
                                    texts["endingText1"]};
  for (int i = 0; i < 12; ++i) lines.push_back(texts["creditsLine" + std::to_string(i)]);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LE(contentgen::MeasureText(ending, line).width * 1.05, 1000) << line;
  }
}
