/*
 * Pairs each picture name with the function that paints it, in one table that SpritePictures hands
 * out by reference. Building the table paints nothing: a caller walks the entries and calls paint
 * with the path to write.
 */
#include "tools/sprites/sprite_pictures.h"

namespace sprites {

const std::vector<sSpritePicture>& SpritePictures() {
  // Built on the first call and kept until the program ends, so every caller gets the same object
  // and the reference stays valid. A name can't be derived from its painter: "ellenseg2" goes with
  // PaintTrooper, so each row has to be matched by hand.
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
      {"bullet", PaintBullet},
      {"fireball", PaintFireball},
      {"kevrod_lighting", PaintLightning},
      {"explosion", PaintExplosion},
      {"explosion_magic", PaintMagicExplosion},
      {"magic", PaintMagic},
      {"powerup", PaintPowerUp},
      {"powerup_1", PaintPowerUpSpeed},
      {"powerup_2", PaintPowerUpLife},
      {"powerup_3", PaintPowerUpKill},
      {"powerup_4", PaintPowerUpFreezeAll},
      {"powerup_5", PaintPowerUpFreezeTowers},
      {"powerup_6", PaintPowerUpFreezeMonsters},
      {"powerup_7", PaintPowerUpTime},
      {"powerup_8", PaintPowerUpShield},
      {"deco_rock_s", PaintRockSmall},
      {"deco_rock_l", PaintRockLarge},
      {"deco_pines", PaintPines},
      {"deco_ruin", PaintRuin},
      {"deco_stones", PaintStones},
      {"deco_lava", PaintLava},
      {"deco_pillar", PaintPillar},
      {"deco_wall_h", PaintWallHorizontal},
      {"deco_wall_v", PaintWallVertical},
  };
  return pictures;
}

}  // namespace sprites
