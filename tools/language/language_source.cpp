/*
 * Carries language entries between three forms: the UTF-8 source text, a list of name and text
 * pairs, and the game's UTF-16LE bytes. ReadSource makes the list, CheckEntries compares it with
 * kKeys, and EncodeLanguageFile writes it out, while DecodeLanguageFile goes the other way. The
 * list keeps the order of the lines and any repeated names, which is what lets the check find
 * them. Encoding does not run the check itself, so callers must do so first.
 */
#include "tools/language/language_source.h"

#include "tools/language/language_keys.h"

#include <map>
#include <stdexcept>

namespace language {

// The lead byte gives the number of continuation bytes, and each of those adds six bits: E2 82 AC
// becomes 0x20AC. A bad lead byte or a missing continuation byte throws.
std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      throw std::runtime_error("malformed UTF-8");
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
        throw std::runtime_error("malformed UTF-8");
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += extra + 1;
    if (cp >= 0x10000) {
      // Code points above 0xFFFF need two units. U+1F409 leaves 0xF409, whose upper bits give D83D
      // and whose lower ten bits give DC09.
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out += char16_t(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // Joins a surrogate pair into one code point, and ++i consumes its second unit: D83D DC09
    // gives 0x1F409 again.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

tEntries ReadSource(const std::string& text) {
  tEntries entries;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Without a final newline this goes one past the size, which ends the loop.
    start = end + 1;
    // Notes and empty lines are counted too, so the number in an error matches the line in an
    // editor.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // Only the first TAB separates, so later ones stay in the text.
    size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error("line " + std::to_string(number) + " has no TAB");
    entries.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return entries;
}

// Gathers faults instead of stopping at the first. The first loop judges each entry by itself and
// counts names; the second goes through the key list for missing and repeated ones. Malformed
// UTF-8 in a text still throws, from the length check.
std::vector<std::string> CheckEntries(const tEntries& entries) {
  std::vector<std::string> faults;
  std::map<std::string, int> seen;
  for (const auto& [name, text] : entries) {
    ++seen[name];
    bool known = false;
    for (std::string_view key : kKeys) known = known || key == name;
    if (!known) faults.push_back("unknown key \"" + name + "\"");
    for (unsigned char c : name)
      if (c >= 0x80) faults.push_back("key \"" + name + "\" is not ASCII");
    if (text.empty()) faults.push_back("key \"" + name + "\" has an empty text (use a space for a blank line)");
    // Counts the TAB as 1 and CR LF as 2, in UTF-16 units. A name of 10 characters leaves 1023 -
    // 13 = 1010 units for the text.
    if (name.size() + 1 + Utf8ToUtf16(text).size() + 2 > kMaxLineUnits)
      faults.push_back("key \"" + name + "\": the line is longer than the game reads");
  }
  for (std::string_view key : kKeys) {
    auto it = seen.find(std::string(key));
    if (it == seen.end())
      faults.push_back("missing key \"" + std::string(key) + "\"");
    else if (it->second > 1)
      faults.push_back("key \"" + std::string(key) + "\" appears " + std::to_string(it->second) + " times");
  }
  return faults;
}

namespace {
// Writes the low byte first, as UTF-16LE requires: 0x20AC becomes AC 20.
void AppendUnits(std::string& out, const std::u16string& units) {
  for (char16_t u : units) {
    out += char(u & 0xFF);
    out += char(u >> 8);
  }
}
}  // namespace

std::string EncodeLanguageFile(const tEntries& entries) {
  std::string out("\xFF\xFE", 2);
  AppendUnits(out, u"Dorvek language file: name, TAB, text. Made from content/language by gen_language.\r\n");
  for (const auto& [name, text] : entries) AppendUnits(out, Utf8ToUtf16(name + "\t" + text + "\r\n"));
  return out;
}

tEntries DecodeLanguageFile(const std::string& bytes) {
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE') throw std::runtime_error("no UTF-16LE mark");
  std::u16string units;
  // Starts after the two mark bytes and takes whole pairs only, so an odd last byte is ignored.
  // The uint8_t casts below stop bytes from 0x80 up from being sign-extended.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    units += char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
  tEntries entries;
  size_t start = 0;
  while (start < units.size()) {
    size_t end = units.find(u'\n', start);
    if (end == std::u16string::npos) end = units.size();
    std::u16string line = units.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    size_t tab = line.find(u'\t');
    // This is also how the header line drops out.
    if (tab == std::u16string::npos) continue;
    entries.emplace_back(Utf16ToUtf8(line.substr(0, tab)), Utf16ToUtf8(line.substr(tab + 1)));
  }
  return entries;
}

}  // namespace language
