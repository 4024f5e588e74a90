#pragma once
// The language table: every text the program shows is looked up here by its
// reference name (usually the English text itself, or a key such as
// "storyText0"). A name the language file does not hold is added on its first
// lookup with its own characters as the text, so the game runs in English with
// an empty or missing file.
//
// Text pointers handed out by Get stay valid for the life of the table: each
// text is its own heap block that never moves when the table grows.

#include <memory>
#include <string>
#include <vector>

struct sLanguageEntry
{
    std::string name;
    std::unique_ptr<wchar_t[]> text;
};

class cLanguage
{
  public:
    // A line of the file holds at most this many UTF-16 units, its end included.
    static constexpr int kMaxLineUnits = 1023;
    // Reference names hold at most this many characters.
    static constexpr int kMaxNameLength = 511;

    cLanguage() = default;
    cLanguage(const cLanguage&) = delete;
    cLanguage& operator=(const cLanguage&) = delete;

    // Reads a UTF-16LE language file (byte-order mark FF FE, lines of name TAB
    // text) and appends its entries. A missing or unmarked file adds nothing.
    void Load(const char* path);
    // Appends an entry; a null text stands for the name itself.
    void Add(const char* name, const wchar_t* text);
    // The text for a name; a missing name is added with its own characters.
    const wchar_t* Get(const char* name);

    int GetEntryCount() const { return static_cast<int>(entries.size()); }

  private:
    std::vector<sLanguageEntry> entries;
};

extern cLanguage* g_Language;
