#pragma once
// Reads the UTF-8 language source (content/language/*.txt) and writes the
// game's language file. Shared by the generator and its test.
#include <string>
#include <utility>
#include <vector>

namespace language {

using tEntries = std::vector<std::pair<std::string, std::string>>;

// Lines are "name TAB text"; empty lines and lines starting with '#' are
// notes. Throws with the line number on a line without a TAB.
tEntries ReadSource(const std::string& text);

// Faults against the key list: missing, repeated, unknown keys, empty texts,
// non-ASCII names, lines too long for the reader. Empty when sound.
std::vector<std::string> CheckEntries(const tEntries& entries);

// The file's bytes: FF FE, one header line (no TAB, so the reader skips it),
// then "name TAB text CR LF" in UTF-16LE. Throws on malformed UTF-8.
std::string EncodeLanguageFile(const tEntries& entries);

// Decodes the game's file back into entries (for tests and checks); skips
// lines without a TAB as the game does.
tEntries DecodeLanguageFile(const std::string& bytes);

std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);

}  // namespace language
