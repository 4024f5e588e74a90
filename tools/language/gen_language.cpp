// gen_language SOURCE OUTPUT
// Turns the UTF-8 language source into the game's data/language.lang and
// fails when the source misses, repeats or invents a key.
#include "tools/language/language_source.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

// Reads, checks, encodes and then writes, so a faulty source ends the run before the output is
// touched. Exit code 2 means wrong usage, 1 a fault or failure, 0 success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gen_language SOURCE OUTPUT\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::stringstream source;
    source << in.rdbuf();
    language::tEntries entries = language::ReadSource(source.str());
    std::vector<std::string> faults = language::CheckEntries(entries);
    // Lists the faults together, so one run shows all that CheckEntries found.
    for (const std::string& fault : faults) std::cerr << argv[1] << ": " << fault << "\n";
    if (!faults.empty()) return 1;
    std::string bytes = language::EncodeLanguageFile(entries);
    std::string temporary = std::string(argv[2]) + ".part";
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer and sets the stream's fail state on error, so it must come before
    // the test of `out`. A failed write then skips the rename and leaves the old output in place.
    out.close();
    if (!out || std::rename(temporary.c_str(), argv[2]) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
