/*
 * Turns the manifest's text into entries line by line: status, kind and path come first, then
 * fields that depend on the kind. Empty lines and those starting with # are skipped but still
 * counted, so an error names the line's real number. The first malformed line throws, and no
 * partial list is returned.
 */
#include "support/content_manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {
bool ParseSize(const std::string& text, int& w, int& h) {
  char x = 0;
  std::istringstream in(text);
  // "64x32" gives 64 and 32. Text after the second number fails the end check, and a zero or
  // negative size is refused.
  return (in >> w >> x >> h) && x == 'x' && in.peek() == EOF && w > 0 && h > 0;
}
}  // namespace

std::vector<sManifestEntry> ReadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<sManifestEntry> entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string status, kind, size, of, cell;
    sManifestEntry e;
    e.line = number;
    fields >> status >> kind >> e.path;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
    };
    if (status != "made" && status != "planned") fail("status must be made or planned");
    if (kind != "picture" && kind != "file") fail("kind must be picture or file");
    if (e.path.empty()) fail("no path");
    e.made = status == "made";
    e.picture = kind == "picture";
    if (e.picture) {
      if (!(fields >> size) || !ParseSize(size, e.width, e.height)) fail("picture needs WxH");
      std::string grid;
      // The grid is optional: "4x2 of 32x16" gives 4 columns, 2 rows and cells of 32 by 16.
      // Without it all four fields stay 0.
      if (fields >> grid) {
        if (!ParseSize(grid, e.columns, e.rows) || !(fields >> of >> cell) || of != "of" ||
            !ParseSize(cell, e.cellW, e.cellH))
          fail("grid must read CxR of WxH");
      }
    } else if (fields >> size) {
      try {
        e.bytes = std::stoll(size);
      } catch (const std::exception&) {
        fail("file size must be a number");
      }
    }
    std::string rest;
    if (fields >> rest) fail("unexpected \"" + rest + "\"");
    entries.push_back(e);
  }
  return entries;
}

}  // namespace testsupport
