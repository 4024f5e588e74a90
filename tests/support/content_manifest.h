#pragma once
// Reads content/manifest.txt, the list of every file the game reads.
#include <string>
#include <vector>

namespace testsupport {

struct sManifestEntry {
  int line = 0;
  bool made = false;     // "made" (generated now) or "planned"
  bool picture = false;  // "picture" or "file"
  std::string path;      // relative to the run folder
  int width = 0, height = 0;                      // pictures
  int columns = 0, rows = 0, cellW = 0, cellH = 0;  // sheets (0 = plain)
  long long bytes = -1;                           // files with a fixed size
};

// Throws std::runtime_error naming the line on malformed input.
std::vector<sManifestEntry> ReadManifest(const std::string& path);
// content/manifest.txt of this source tree, and the run folder. Inline, as
// only the test programs are built with these two folder names.
inline std::string ManifestPath() { return std::string(DORVEK_SOURCE_DIR) + "/content/manifest.txt"; }
inline std::string RunDir() { return DORVEK_RUN_DIR; }

}  // namespace testsupport
