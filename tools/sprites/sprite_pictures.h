/*
 * Declares the sprite painters and the table type that lists them by name. Every painter takes
 * just the path to write, so one loop over SpritePictures can run them all through the same
 * function pointer type. A new picture needs a declaration here, a definition and a row in the
 * table; without the row it can't be reached by name.
 */
#pragma once
// Every sprite picture gen_sprites makes: its file name (under textures/) and
// the function that paints and writes it.
#include <string>
#include <vector>

namespace sprites {

using tPainter = void (*)(const std::string& path);

struct sSpritePicture {
  // Points at text the entry does not own; the table uses string literals, which live as long as
  // the program.
  const char* name;  // without ".tga"
  // A plain function pointer, so a lambda that captures something can't be stored here.
  tPainter paint;
};

const std::vector<sSpritePicture>& SpritePictures();

// The painters, grouped by the file that holds them.
// marker.cpp
void PaintPlayer(const std::string& path);
// dragons.cpp
void PaintDragonGreen(const std::string& path);
void PaintDragonBone(const std::string& path);
void PaintDragonBlack(const std::string& path);
void PaintKevrod(const std::string& path);
// eggs.cpp
void PaintKevrodEgg(const std::string& path);
void PaintKevrodEggHatching(const std::string& path);
// towers.cpp
void PaintTower(const std::string& path);
void PaintBeaconTower(const std::string& path);
void PaintCatapult(const std::string& path);
// Shares its drawing with PaintCatapult: the fired flag moves the end of the arm from y = 21 to y
// = -13 and leaves the stone out of the bucket.
void PaintCatapultFired(const std::string& path);
// trooper.cpp
void PaintTrooper(const std::string& path);
// projectiles.cpp
void PaintBullet(const std::string& path);
void PaintFireball(const std::string& path);
void PaintLightning(const std::string& path);
// explosions.cpp
void PaintExplosion(const std::string& path);
void PaintMagicExplosion(const std::string& path);
void PaintMagic(const std::string& path);
// powerups.cpp
void PaintPowerUp(const std::string& path);
void PaintPowerUpSpeed(const std::string& path);
void PaintPowerUpLife(const std::string& path);
void PaintPowerUpKill(const std::string& path);
void PaintPowerUpFreezeAll(const std::string& path);
void PaintPowerUpFreezeTowers(const std::string& path);
void PaintPowerUpFreezeMonsters(const std::string& path);
void PaintPowerUpTime(const std::string& path);
void PaintPowerUpShield(const std::string& path);
// decorations.cpp
void PaintRockSmall(const std::string& path);
void PaintRockLarge(const std::string& path);
void PaintPines(const std::string& path);
void PaintRuin(const std::string& path);
void PaintStones(const std::string& path);
void PaintLava(const std::string& path);
void PaintPillar(const std::string& path);
void PaintWallHorizontal(const std::string& path);
void PaintWallVertical(const std::string& path);

}  // namespace sprites
