/*
 * Holds one fixed row of painting settings for each theme and finds a row by the theme's name. The
 * rows are constant data that ThemeStyle hands out by reference, so callers share them and nothing
 * is built per call. Zone painting, for instance, takes its block and patch kinds from the row. A
 * new theme needs a row here before a stage can be painted with it.
 */
#include "tools/levelart/theme_style.h"

#include <stdexcept>
#include <string>

namespace levelart {

namespace {

using M = eMotif;
using P = ePatch;
using S = eScatter;
using B = eBlock;

// Pairs a row with the name it is looked up by; the name is compared by content, so case and
// spelling must match exactly.
struct sNamedStyle {
  const char* theme;
  sThemeStyle style;
};

// Values are matched to the fields of sThemeStyle purely by position, so a field added or moved
// there must be added or moved in each row. Marsh, for example, reads as relief 0.4, sea share
// 0.14, patches of 60 pixels, one river 12 wide, roads on, and a scatter count of 160. A motif
// list written too short still compiles, and its remaining entries become Fields, the enum's zero
// value. Where both patch kinds are the same, as for river, the two zone types still differ,
// because the slower one is painted darker.
const sNamedStyle kStyles[] = {
    {"training", {0.5, 0, 90, 1, 9, true, S::Training, 60, B::Crag, P::Heather, P::Sand,
                  {M::Fields, M::Farmyard, M::Fields}, {M::Ring, M::Ring, M::Water}, {M::Fields, M::Fields}, M::Ring,
                  false}},
    {"meadows", {0.6, 0, 110, 1, 10, true, S::Trees, 70, B::Crag, P::Heather, P::Sand,
                 {M::Farmyard, M::Fields, M::Fields}, {M::Water, M::Water, M::Water}, {M::Fields, M::Fields},
                 M::Ring, false}},
    {"river", {0.6, 0, 100, 2, 16, true, S::Trees, 55, B::Lake, P::Ford, P::Ford,
               {M::Village, M::Village, M::Fields}, {M::Village, M::Village, M::Village}, {M::Village, M::Fields},
               M::Ring, false}},
    {"forest", {0.7, 0, 70, 1, 9, true, S::Forest, 420, B::Crag, P::Bog, P::DeepBog,
                {M::Clearing, M::Clearing, M::Clearing}, {M::Clearing, M::Clearing, M::Clearing},
                {M::Village, M::Clearing}, M::Ring, false}},
    {"hills", {1.6, 0, 130, 1, 9, true, S::Rocks, 55, B::Crag, P::Scree, P::Scree,
               {M::Fields, M::Fields, M::Fields}, {M::Ring, M::Ring, M::Ring}, {M::Ring, M::Ring}, M::Ring, false}},
    {"marsh", {0.4, 0.14, 60, 1, 12, true, S::Marsh, 160, B::Lake, P::Bog, P::DeepBog,
               {M::Fields, M::Fields, M::Fields}, {M::Village, M::Village, M::Village}, {M::Village, M::Village},
               M::Ring, false}},
    {"moor", {1.1, 0, 90, 0, 8, true, S::Heath, 170, B::Crag, P::Heather, P::Sand,
              {M::Pens, M::Pens, M::Pens}, {M::Ring, M::Ring, M::Ring}, {M::Water, M::Water}, M::Ring, false}},
    {"snow", {0.9, 0, 120, 1, 8, true, S::Pines, 75, B::Crag, P::Snowdrift, P::Snowdrift,
              {M::Ice, M::Village, M::Ice}, {M::Village, M::Village, M::Village}, {M::Ice, M::Ice}, M::Ring, true}},
    {"plateau", {1.2, 0, 140, 0, 8, true, S::Rocks, 70, B::Crag, P::Scree, P::Scree,
                 {M::Fields, M::Village, M::Fields}, {M::Ring, M::Ring, M::Ring}, {M::Fields, M::Fields}, M::Ring,
                 false}},
    {"lakes", {0.5, 0.12, 100, 1, 12, true, S::Trees, 60, B::Lake, P::Reeds, P::Reeds,
               {M::Village, M::Village, M::Water}, {M::Ring, M::Ring, M::Water}, {M::Village, M::Village}, M::Ring,
               false}},
    {"cliffs", {1.3, 0.24, 110, 0, 8, true, S::Rocks, 50, B::Crag, P::Shingle, P::Spray,
                {M::Water, M::Water, M::Village}, {M::Ring, M::Ring, M::Ring}, {M::Village, M::Village}, M::Ring,
                false}},
    {"ash", {1.0, 0, 80, 0, 8, true, S::Charred, 90, B::Lava, P::Cinder, P::Ash,
             {M::Fields, M::Fields, M::Fields}, {M::Ring, M::Ring, M::Ring}, {M::Ring, M::Ring}, M::Ring, false}},
    {"lair", {1.1, 0, 70, 0, 8, false, S::Bones, 70, B::Lava, P::Cinder, P::Ash,
              {M::Ring, M::Ring, M::Ring}, {M::Ring, M::Ring, M::Ring}, {M::Ring, M::Ring}, M::Ring, false}},
    {"pentagram", {0.3, 0, 60, 0, 8, false, S::None, 0, B::Stone, P::Cinder, P::Ash,
                   {M::Treasure, M::Treasure, M::Treasure}, {M::Ring, M::Ring, M::Ring}, {M::Sigil, M::Sigil},
                   M::Sigil, false}},
    {"maze", {0.2, 0, 50, 0, 8, false, S::None, 0, B::Stone, P::Sand, P::Sand,
              {M::Treasure, M::Treasure, M::Treasure}, {M::Treasure, M::Treasure, M::Treasure},
              {M::Treasure, M::Treasure}, M::Treasure, false}},
};

}  // namespace

// Searches the rows in order and returns the first match. The reference points into the static
// table, so it stays valid after the call. An unknown name throws instead of falling back to some
// default look, so a misspelt theme stops the painting with its name in the message.
const sThemeStyle& ThemeStyle(std::string_view theme) {
  for (const sNamedStyle& s : kStyles)
    if (theme == s.theme) return s.style;
  throw std::runtime_error("no painting style for theme '" + std::string(theme) + "'");
}

}  // namespace levelart
