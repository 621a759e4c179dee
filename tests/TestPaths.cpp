/*
 * Finds folders from the running executable's /proc link, which ties it to Linux.
 */
#include "TestPaths.h"

#include <cstdlib>

namespace testpaths {

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::string BuiltProgram(const std::string& name) { return (ProgramFolder() / name).string(); }

std::filesystem::path SourceRoot() {
  if (const char* source = std::getenv("LUMO_SOURCE_DIR")) return source;
  // From build/debug/bin, three steps up reach the checkout.
  return std::filesystem::weakly_canonical(ProgramFolder() / "../../..");
}

}  // namespace testpaths
