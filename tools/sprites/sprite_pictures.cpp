#include "tools/sprites/sprite_pictures.h"

namespace sprites {

const std::vector<sSpritePicture>& SpritePictures() {
  static const std::vector<sSpritePicture> pictures = {
      {"player", PaintPlayer},
      {"dragon_green", PaintDragonGreen},
      {"dragon_bone", PaintDragonBone},
      {"dragon_black", PaintDragonBlack},
      {"kevrod", PaintKevrod},
      {"kevrod_egg", PaintKevrodEgg},
      {"kevrod_egg2", PaintKevrodEggHatching},
      {"tower", PaintTower},
      {"tower2", PaintBeaconTower},
      {"ellenseg2", PaintTrooper},
      {"catapult", PaintCatapult},
      {"catapult2", PaintCatapultFired},
  };
  return pictures;
}

}  // namespace sprites
