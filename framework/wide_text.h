#pragma once
// Narrow text (UTF-8, as names and the save file keep it) turned into the wide text the screens
// format their lines in.
#include <cstddef>
#include <string>
#include <string_view>

// At most maxCharacters whole characters; a malformed byte stands for itself.
std::wstring WideFromUtf8(std::string_view text, size_t maxCharacters);
