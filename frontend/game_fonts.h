#pragma once
// The seven font slots every screen of the program draws its text with, the game's included.
// The faces depend on the language: Russian and Hungarian take Tahoma for the two script slots,
// whose font lacks their letters.

// Registers slots 4, 6, 0, 1, 2, 3 and 5, in that order. Needs g_Language and g_FontManager.
void RegisterGameFonts();
