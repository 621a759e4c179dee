#pragma once
// Where a test finds the build's other programs and the checkout, found at run time: a path compiled into a test
// would differ between checkouts and keep the compiler cache from sharing its object.

#include <filesystem>
#include <string>

namespace testpaths {

// The folder of the running test program, where the build puts its other programs too.
std::filesystem::path ProgramFolder();

// A program of this build by its name ("schemac", "lumo-dump"), as a path a shell command can start.
std::string BuiltProgram(const std::string& name);

// The checkout's root: LUMO_SOURCE_DIR as CTest sets it, else the folder that holds build/<preset>/bin/.
std::filesystem::path SourceRoot();

}  // namespace testpaths
