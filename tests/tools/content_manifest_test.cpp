// The run folder against content/manifest.txt: every generated file is
// listed, every listed file that is made exists and has the listed size and
// sheet grid, and planned files are not there yet.
#include "support/content_manifest.h"
#include "platform/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using testsupport::sManifestEntry;
namespace fs = std::filesystem;

namespace {

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

std::vector<sManifestEntry> Manifest() { return testsupport::ReadManifest(testsupport::ManifestPath()); }

std::pair<int, int> StoredSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[18] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  return {header[12] | header[13] << 8, header[14] | header[15] << 8};
}

std::string Where(const sManifestEntry& e) { return "manifest line " + std::to_string(e.line) + " " + e.path; }

}  // namespace

TEST(ContentManifest, EntriesAreWellFormed) {
  std::set<std::string> paths;
  for (const sManifestEntry& e : Manifest()) {
    EXPECT_TRUE(paths.insert(e.path).second) << Where(e) << " is listed twice";
    if (!e.picture) continue;
    EXPECT_TRUE(e.path.starts_with("textures/") && e.path.ends_with(".tga")) << Where(e);
    EXPECT_TRUE(PowerOfTwo(e.width) && PowerOfTwo(e.height)) << Where(e) << " needs a power-of-two canvas";
    if (e.columns > 0) {
      EXPECT_LE(e.columns * e.cellW, e.width) << Where(e);
      EXPECT_LE(e.rows * e.cellH, e.height) << Where(e);
    }
  }
}

TEST(ContentManifest, MadeFilesExistAndMatch) {
  for (const sManifestEntry& e : Manifest()) {
    if (!e.made) continue;
    fs::path file = fs::path(testsupport::RunDir()) / e.path;
    ASSERT_TRUE(fs::is_regular_file(file)) << Where(e) << " was not generated";
    if (e.picture) {
      // The game's own loader; it stretches to powers of two, so also read
      // the stored size from the header to catch a canvas that is not one.
      sImage picture;
      ASSERT_EQ(LoadImageFile(file.string().c_str(), picture), eImageResult::Ok) << Where(e) << " does not decode";
      EXPECT_EQ(picture.width, uint32_t(e.width)) << Where(e);
      EXPECT_EQ(picture.height, uint32_t(e.height)) << Where(e);
      EXPECT_EQ(StoredSize(file), std::make_pair(e.width, e.height)) << Where(e);
    } else {
      EXPECT_GT(fs::file_size(file), 0u) << Where(e) << " is empty";
      if (e.bytes >= 0) {
        EXPECT_EQ(fs::file_size(file), uintmax_t(e.bytes)) << Where(e);
      }
    }
  }
}

TEST(ContentManifest, PlannedFilesAreNotGeneratedYet) {
  for (const sManifestEntry& e : Manifest()) {
    if (e.made) continue;
    EXPECT_FALSE(fs::exists(fs::path(testsupport::RunDir()) / e.path))
        << Where(e) << " is generated now: mark its line \"made\"";
  }
}

TEST(ContentManifest, EveryGeneratedFileIsListed) {
  std::set<std::string> listed;
  for (const sManifestEntry& e : Manifest()) listed.insert(e.path);
  fs::path run(testsupport::RunDir());
  for (const char* folder : {"textures", "sound", "sound/music", "data"}) {
    if (!fs::is_directory(run / folder)) continue;
    for (const auto& entry : fs::directory_iterator(run / folder)) {
      if (!entry.is_regular_file()) continue;
      std::string relative = fs::relative(entry.path(), run).generic_string();
      // A generator writes through "<name>.part" and renames it when done.
      if (relative.ends_with(".part")) continue;
      EXPECT_TRUE(listed.count(relative)) << relative << " is generated but not in content/manifest.txt";
    }
  }
}
