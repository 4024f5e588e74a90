/*
 * Holds the fixed terrain colours and finds them by theme name or by region number, throwing when
 * nothing matches. Both lookups scan the same constant table and return references into it, which
 * stay valid for the whole run. ShadowTone is independent of the table: it maps any colour to a
 * darker, mostly slate or sepia version and keeps its alpha.
 */
#include "tools/contentgen/terrain_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

constexpr sColour H(uint32_t rgb) { return sColour::Hex(rgb); }

// The ground and water colours of the twelve worlds are those of their areas
// on the world map (tools/mapart). Reds are kept out of the land itself: the stage start glows the targets
// with additive red, which must show on them.
const std::array<sTerrainPalette, 15> kPalettes = {{
    {"training", 0, H(0xA8C070), H(0x86A658), H(0x5A8240), H(0xE6CF78), H(0x4E8A38), H(0x2D5A26), H(0x5FA2C0),
     H(0x2F6C8E), H(0xA39C88), H(0x615A4A), H(0xD5BE8A), H(0xA8683A), H(0xEBDFC0)},
    {"meadows", 1, H(0x9BBE5A), H(0x7FA548), H(0x4F7A2C), H(0xE8CF68), H(0x4E8A34), H(0x2C5A22), H(0x5E9CB8),
     H(0x2F6A8C), H(0x9E9680), H(0x5F5848), H(0xD2B882), H(0xB0683A), H(0xECDFBE)},
    {"river", 2, H(0x8AB266), H(0x6E9E58), H(0x3F6E48), H(0xCCD98A), H(0x3F7E3A), H(0x24522A), H(0x4A82AA),
     H(0x235E88), H(0x9A9484), H(0x5C574C), H(0xCDB07C), H(0x9C5C3C), H(0xE8DCC0)},
    {"forest", 3, H(0x62883F), H(0x3F7035), H(0x2F5A2C), H(0x9CB858), H(0x2E6A38), H(0x173C24), H(0x4A808E),
     H(0x23505E), H(0x8E8C7E), H(0x52524A), H(0xB49A6A), H(0x7E5434), H(0xD8C8A2)},
    {"hills", 4, H(0xA9AE62), H(0x8C9A4E), H(0x5E6A30), H(0xDCC47A), H(0x5A7E3A), H(0x34502A), H(0x5A96B0),
     H(0x2E6484), H(0xAAA08A), H(0x666050), H(0xD0B684), H(0x8E6A44), H(0xE6D8B4)},
    {"marsh", 5, H(0x8E9460), H(0x74804A), H(0x5E6E3E), H(0xB0AE66), H(0x56703E), H(0x2E4228), H(0x4E6E62),
     H(0x33524A), H(0x8C8A78), H(0x545446), H(0xAE9C72), H(0x8A7448), H(0xD6C8A4)},
    {"moor", 6, H(0xAE9078), H(0x93707A), H(0x7A5A66), H(0x9E6E94), H(0x62703E), H(0x38402A), H(0x50708A),
     H(0x2C4660), H(0x958F84), H(0x57534C), H(0xBCA47E), H(0x6E5A48), H(0xD6CCB8)},
    {"snow", 7, H(0xF2F6F8), H(0xD6E0E8), H(0xB8C6D2), H(0xBCD6EA), H(0x2E5C4C), H(0x17372E), H(0xA2CCE2),
     H(0x5E94BA), H(0x7E8592), H(0x464C5A), H(0xC8C8C4), H(0x6C5040), H(0xE2DDD2)},
    {"plateau", 8, H(0xD2BE94), H(0xB8A27E), H(0xA08A6C), H(0xDCCCA2), H(0x6E7E4A), H(0x414C2E), H(0x5A8EA2),
     H(0x2E5E74), H(0xA6A094), H(0x645E56), H(0xE0CCA0), H(0x8A6448), H(0xE6DAC0)},
    {"lakes", 9, H(0x8EB870), H(0x74A260), H(0x3C6A56), H(0xBAD89C), H(0x3E7E4E), H(0x214A34), H(0x3E78A4),
     H(0x1E5A86), H(0x98968C), H(0x56564E), H(0xC6B486), H(0x8C5C3C), H(0xE6DCC4)},
    {"cliffs", 10, H(0x9CB06E), H(0x86A060), H(0x667E4C), H(0xE4D8AA), H(0x4C7A46), H(0x2A4A30), H(0x3E80A2),
     H(0x1C4C72), H(0xA09A8E), H(0x5E5A52), H(0xD6C698), H(0x7C6050), H(0xEEE6D6)},
    {"ash", 11, H(0x776A62), H(0x575050), H(0x3E3838), H(0xE8842E), H(0x4A4436), H(0x282420), H(0xF4922C),
     H(0xB4461C), H(0x56504C), H(0x2E2A2A), H(0x948874), H(0x4E3E34), H(0xA69A8A)},
    {"lair", 12, H(0x5E3E3C), H(0x463038), H(0x2E2028), H(0xEC9034), H(0x3E3834), H(0x201C1C), H(0xF6A834),
     H(0xBC4A1A), H(0x453A40), H(0x221C20), H(0x8A7A70), H(0x4A3A38), H(0xA89890)},
    {"pentagram", 0, H(0x9A958E), H(0x76716C), H(0x4E4A48), H(0xE0B04A), H(0x4E6A44), H(0x2C3E2A), H(0x7A6AA8),
     H(0x3E3470), H(0x66625E), H(0x3A3836), H(0xB8AE9C), H(0x6A5048), H(0xCFC6B6)},
    {"maze", 0, H(0xC6B284), H(0x9E8A66), H(0x6E5E48), H(0xEAC454), H(0x5E7446), H(0x36462C), H(0x4F8AA4),
     H(0x275870), H(0x8C8272), H(0x534C42), H(0xD8C49A), H(0x7A5A40), H(0xE4D6B6)},
}};

}  // namespace

const sTerrainPalette& TerrainPalette(std::string_view theme) {
  for (const sTerrainPalette& p : kPalettes)
    if (theme == p.theme) return p;
  throw std::runtime_error("unknown terrain theme '" + std::string(theme) + "'");
}

// Region 0 is shared by several themes that belong to no numbered region, so it never matches and
// throws like an unknown number. Such palettes can be reached by theme only.
const sTerrainPalette& RegionPalette(int region) {
  for (const sTerrainPalette& p : kPalettes)
    if (p.region == region && region > 0) return p;
  throw std::runtime_error("no terrain palette for region " + std::to_string(region));
}

// Works in three steps: choose a target brightness, tint to it, then mix a little of the source
// colour back in.
sColour ShadowTone(const sColour& c) {
  double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  // Warmth survives faintly as sepia, everything else turns to slate.
  double warmth = std::clamp((c.r - c.b) * 1.5, -1.0, 1.0);
  // Squeezes brightness into 0.15 to 0.45, so black is lifted and white is held down while their
  // order is kept. A mid grey of 0.5 comes out near 0.28.
  double t = 0.15 + 0.30 * std::pow(lum, 1.25);
  const sColour slate = H(0x5E6878), sepia = H(0x7A6650);
  // Maps warmth from -1..1 to a mix of 0..1: strong blues become pure slate, strong reds pure
  // sepia, and a neutral grey lands halfway.
  sColour tint = slate.Mix(sepia, 0.5 + 0.5 * warmth);
  // Divides out the tint's own brightness so that the toned colour has exactly brightness t.
  // Neither end of the mix is black, so the divisor is never zero.
  double scale = t / (0.3 * tint.r + 0.59 * tint.g + 0.11 * tint.b);
  sColour toned{tint.r * scale, tint.g * scale, tint.b * scale, c.a};
  // A trace of the original hue, at the toned brightness, keeps water and
  // fields apart in the shadow.
  double k = lum > 0 ? t / lum : 0;
  sColour keep{c.r * k, c.g * k, c.b * k, c.a};
  // Both colours have brightness t, so mixing them changes the hue but not the brightness, except
  // for black, where the kept part is zero.
  return toned.Mix(keep, 0.18);
}

}  // namespace contentgen
