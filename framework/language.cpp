#include "framework/language.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "platform/system.h"

cLanguage* g_Language = nullptr;

namespace
{

constexpr char16_t kTab = 0x09;
constexpr char16_t kLineFeed = 0x0A;
constexpr char16_t kCarriageReturn = 0x0D;

bool ReadUnit(std::FILE* file, char16_t& unit)
{
    unsigned char bytes[2];
    if (std::fread(bytes, 1, 2, file) != 2)
        return false;
    unit = static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

// Reads one line of at most kMaxLineUnits units, ending after its LF or at
// the end of the file. What lies beyond that length up to the LF is
// discarded, so an over-long line never yields a second entry. False when no
// unit was left to read.
bool ReadLine(std::FILE* file, std::u16string& line)
{
    line.clear();
    char16_t unit;
    bool any = false;
    while (ReadUnit(file, unit))
    {
        any = true;
        if (static_cast<int>(line.size()) < cLanguage::kMaxLineUnits)
            line.push_back(unit);
        if (unit == kLineFeed)
            break;
    }
    return any;
}

// UTF-16 to the program's wide characters (32-bit), pairing surrogates; a
// lone surrogate is kept as it is.
std::unique_ptr<wchar_t[]> WidenUtf16(std::u16string_view units)
{
    std::wstring wide;
    for (size_t i = 0; i < units.size(); ++i)
    {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        wide.push_back(static_cast<wchar_t>(c));
    }
    auto text = std::make_unique<wchar_t[]>(wide.size() + 1);
    std::wmemcpy(text.get(), wide.c_str(), wide.size() + 1);
    return text;
}

// Adds the entry a line holds, if it holds one. The line ends at its first
// CR or LF, and at a zero unit as well: a name or text never holds one.
void AddLine(cLanguage& table, std::u16string_view line)
{
    const size_t end = line.find_first_of(std::u16string_view(u"\r\n\0", 3));
    if (end != std::u16string_view::npos)
        line = line.substr(0, end);
    const size_t tab = line.find(kTab);
    if (tab == std::u16string_view::npos)
        return;
    if (tab > static_cast<size_t>(cLanguage::kMaxNameLength))
        return;
    const std::u16string_view text = line.substr(tab + 1);
    if (text.empty())
        return;
    std::string name;
    for (char16_t unit : line.substr(0, tab))
        name.push_back(static_cast<char>(unit));
    table.Add(name.c_str(), WidenUtf16(text).get());
}

} // namespace

void cLanguage::Load(const char* path)
{
    std::FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return;
    unsigned char mark[2];
    if (std::fread(mark, 1, 2, file) == 2 && mark[0] == 0xFF && mark[1] == 0xFE)
    {
        std::u16string line;
        while (ReadLine(file, line))
            AddLine(*this, line);
    }
    std::fclose(file);
}

void cLanguage::Add(const char* name, const wchar_t* text)
{
    sLanguageEntry entry;
    entry.name = name;
    if (text)
    {
        const size_t length = std::wcslen(text);
        entry.text = std::make_unique<wchar_t[]>(length + 1);
        std::wmemcpy(entry.text.get(), text, length + 1);
    }
    else
    {
        const size_t length = entry.name.size();
        entry.text = std::make_unique<wchar_t[]>(length + 1);
        for (size_t i = 0; i < length; ++i)
        {
            entry.text[i] = static_cast<wchar_t>(static_cast<unsigned char>(entry.name[i]));
        }
        entry.text[length] = L'\0';
    }
    entries.push_back(std::move(entry));
}

const wchar_t* cLanguage::Get(const char* name)
{
    for (const sLanguageEntry& entry : entries)
    {
        if (entry.name == name)
            return entry.text.get();
    }
    Add(name, nullptr);
    return entries.back().text.get();
}
