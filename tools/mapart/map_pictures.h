#pragma once
// Every world-map picture gen_map makes: its file name (under textures/) and
// the function that paints and writes it.
#include <string>
#include <vector>

namespace mapart {

struct sMapPicture {
  std::string name;  // without ".tga"
  void (*paint)(const std::string& path, int region);
  int region;  // the overlay's region, -1 for the others
};

const std::vector<sMapPicture>& MapPictures();

void PaintMap(const std::string& path, int region);
void PaintOverlay(const std::string& path, int region);
void PaintMarkerCaptured(const std::string& path, int region);
void PaintMarkerPerfect(const std::string& path, int region);
void PaintMarkerNext(const std::string& path, int region);

}  // namespace mapart
