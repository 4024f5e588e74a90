#pragma once
// Every sprite picture gen_sprites makes: its file name (under textures/) and
// the function that paints and writes it.
#include <string>
#include <vector>

namespace sprites {

using tPainter = void (*)(const std::string& path);

struct sSpritePicture {
  const char* name;  // without ".tga"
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
void PaintCatapultFired(const std::string& path);
// trooper.cpp
void PaintTrooper(const std::string& path);

}  // namespace sprites
