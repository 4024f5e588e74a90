#include "framework/wide_text.h"

#include "platform/text_layout.h"

#include <string>

std::wstring WideFromUtf8(std::string_view text, size_t maxCharacters)
{
    // The decoder reads up to a terminator, which a view need not have.
    const std::u32string characters = DecodeUtf8(std::string(text).c_str());
    const size_t count = characters.size() < maxCharacters ? characters.size() : maxCharacters;
    return std::wstring(characters.begin(), characters.begin() + std::ptrdiff_t(count));
}
