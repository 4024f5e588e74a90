/*
 * Fills the font slots according to the language table's "__LANG__" entry. The language must
 * therefore be loaded first, and a later change of language has no effect on the slots until this
 * runs again.
 */
#include "frontend/game_fonts.h"

#include "framework/font_manager.h"
#include "framework/language.h"

#include <cwchar>

namespace
{

constexpr const char* kBaskerville = "data/BASKVILL.TTF";
constexpr const char* kBaskervilleFace = "Baskerville Old Face";
constexpr const char* kScript = "data/XmasTerpiece.ttf";
constexpr const char* kScriptFace = "XmasTerpieceRegular";

} // namespace

void RegisterGameFonts()
{
    // A missing key reads as the key itself, which is neither language.
    const wchar_t* language = g_Language->Get("__LANG__");
    const bool russian = std::wcscmp(language, L"rus") == 0;
    const bool hungarian = !russian && std::wcscmp(language, L"hun") == 0;
    const bool tahomaScript = russian || hungarian;

    // These two slots name a face without a font file, while the other branch loads the script
    // font from the data folder.
    if (tahomaScript)
    {
        g_FontManager->AddFont(nullptr, 4, "Tahoma", 25, 400);
        g_FontManager->AddFont(nullptr, 6, "Tahoma", 50, 400);
    }
    else
    {
        g_FontManager->AddFont(kScript, 4, kScriptFace, 30, 0);
        g_FontManager->AddFont(kScript, 6, kScriptFace, 56, 700);
    }
    g_FontManager->AddFont(kBaskerville, 0, kBaskervilleFace, 24, 0);
    g_FontManager->AddFont(kBaskerville, 1, kBaskervilleFace, 19, 0);
    // Only Russian gets the smaller size here: "hun" takes Tahoma in slots 4 and 6 but keeps 25 in
    // this one.
    g_FontManager->AddFont(kBaskerville, 2, kBaskervilleFace, russian ? 23 : 25, 400);
    g_FontManager->AddFont(nullptr, 3, "Tahoma", 13, 600);
    g_FontManager->AddFont("data/Charlem0.otf", 5, "CharlemagneStd-Bold", 30, 700);
}
