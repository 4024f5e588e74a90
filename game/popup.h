#pragma once
// The floating popups of play: pictures (combos and events) and texts (the points of a capture).

#include "platform/math.h"

#include <cstdint>

enum ePopupKind : int32_t
{
    ePopupKind_Combo2 = 0,
    ePopupKind_Combo3 = 1,
    ePopupKind_Combo4 = 2,
    ePopupKind_Combo5 = 3,
    ePopupKind_PowerUp = 4,
    ePopupKind_Trigger = 5,
    ePopupKind_Monster = 6,
    ePopupKind_TowerHit = 7,
    ePopupKind_TowerCaptured = 8,
    ePopupKind_Boss = 9,
    ePopupKind_Text = 10,
};

// Kinds up to this one are combo pictures; the kinds above are event pictures and the text.
constexpr int32_t kLastComboKind = ePopupKind_Combo5;

inline bool IsComboPopup(int32_t kind)
{
    return kind <= kLastComboKind;
}
inline bool IsEventPopup(int32_t kind)
{
    return kind > kLastComboKind && kind < ePopupKind_Text;
}

struct sPopup
{
    int32_t kind = 0; // ePopupKind
    char text[32] = {};
    sVector2 position; // centre
    float timeLeft = 0;
};
