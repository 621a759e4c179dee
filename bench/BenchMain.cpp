// The benchmarks' entry: the battle and frame benchmarks play the built content, so a copy of the program that
// cannot find it says where it looked and stops, rather than failing inside the first battle.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

#include "Engine/content/ContentLibrary.h"

namespace {

// The built folders the benchmarks read: the compiled tables of both layers and the authored battle data.
constexpr const char* kNeeded[] = {"tables/ResBin", "tables/ResBin_fp", "battle/levels"};

bool ContentIsThere(const std::filesystem::path& root) {
  bool found = true;
  for (const char* folder : kNeeded) {
    std::error_code error;
    if (std::filesystem::is_directory(root / folder, error)) continue;
    if (found) std::cerr << "lumo-bench: the built content is missing at " << root.string() << "\n";
    std::cerr << "lumo-bench: no " << folder << "/ there\n";
    found = false;
  }
  if (!found) {
    std::cerr << "lumo-bench: run the copy inside the build's bin/ folder (content/ lies beside it), "
                 "or set LUMO_CONTENT_DIR to a built content folder\n";
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ContentIsThere(engine::ContentLibrary::DefaultRoot())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
