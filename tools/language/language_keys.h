#pragma once
// Every name the program looks up in data/language.lang. The generator
// refuses a source that misses one, repeats one or adds an unknown one, so a
// typo in a key can never silently fall back to showing the key itself.
#include <array>
#include <cstddef>
#include <string_view>

namespace language {

inline constexpr std::array<std::string_view, 43> kKeys = {
    "__LANG__",
    "Welcome",
    "Sir",
    "Lady",
    "BONUS LEVELS",
    "Difficulty",
    "Easy",
    "Normal",
    "Hard",
    "Impossible",
    "The Pentagram",
    "The Spiral Maze",
    "Are you sure you want to exit?",
    "Do you want to start the tutorial first?",
    "Try to complete the levels on other difficulties for more challenge!",
    "Anonymus",
    "Level score:",
    "Perfect Bonus:",
    "Time bonus:",
    "Best Combo:",
    "Largest capture:",
    "Dragons captured:",
    "Powerups captured:",
    "Triggers captured:",
    "Turrets destroyed:",
    "points",
    "storyText0",
    "storyText1",
    "Congratulations",
    "endingText0",
    "endingText1",
    "creditsLine0",
    "creditsLine1",
    "creditsLine2",
    "creditsLine3",
    "creditsLine4",
    "creditsLine5",
    "creditsLine6",
    "creditsLine7",
    "creditsLine8",
    "creditsLine9",
    "creditsLine10",
    "creditsLine11",
};

// The reader takes at most this many UTF-16 units a line, line end included.
inline constexpr size_t kMaxLineUnits = 1023;

}  // namespace language
