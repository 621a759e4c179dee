/*
 * Runs the built schemac program on short schema texts and checks its exit status and messages:
 * doubtful or malformed schemas must be refused with a named reason, and the same quirks accepted
 * once spelled out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// status is what pclose returns, or -1 if the program could not be started; output holds both its
// normal and its error text.
struct SchemacRun {
  int status;
  std::string output;
};

// Compiles one schema text with the real compiler into a scratch folder.
SchemacRun Compile(const std::string& text) {
  // The process id keeps test processes running at once apart. Runs within one process share the
  // path, so the folder is removed after each.
  const fs::path dir = fs::temp_directory_path() / ("schemac-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "Sample.schema";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // compiler starts.
  std::ofstream(file) << text;
  const std::string cmd =
      testpaths::BuiltProgram("schemac") + " --out " + (dir / "out").string() + " " + file.string() + " 2>&1";
  SchemacRun run{0, {}};
  FILE* pipe = ::popen(cmd.c_str(), "r");
  char buf[512];
  while (pipe && fgets(buf, sizeof buf, pipe)) run.output += buf;
  run.status = pipe ? ::pclose(pipe) : -1;
  fs::remove_all(dir);
  return run;
}

}  // namespace

TEST(Schemac, RefusesWhatANameOnlySuggests) {
  struct Case {
    const char* schema;
    const char* error;
  };
  const Case cases[] = {
      {"record R\n  HaveData u8\n  Data R2\nrecord R2\n  X u8\n", "HaveData looks like a presence byte"},
      {"record R\n  ItemNum i32\n  Items u32[4]\n", "ItemNum stands before a fixed array"},
      {"record R\n  Items u32[Cnt <= 4]\n  Cnt i32\n", "the count Cnt must be declared before Items"},
      {"record R\n  X Missing\n", "unknown record type Missing"},
      {"message 2009 A\n  X u8\nmessage 2009 B\n  X u8\n", "command 2009 is also A"},
      {"record R\n  Flag u8\n  X u8 if Flag\n", "only a single nested record is gated"},
      {"union U\n  1 A R\nrecord R\n  D U\n", "a union needs 'by Selector'"},
      {"record R\n  X string(0)\n", "a string's bound is at least 1"},
      {"record R\n  X u8 maybe\n", "unknown word 'maybe'"},
  };
  for (const auto& c : cases) {
    const SchemacRun run = Compile(c.schema);
    EXPECT_NE(run.status, 0) << c.schema;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sample.schema:"), std::string::npos) << run.output;  // names file and line
  }
}

TEST(Schemac, AcceptsTheQuirksWhenTheyAreStated) {
  // "if HaveData" ties the byte to its record, while "plain" declares HasMore and ItemNum ordinary
  // numbers, which lifts the refusal that ItemNum before a fixed array meets above.
  const SchemacRun run = Compile(
      "record R2\n  X u8\n"
      "record R\n  HaveData u8\n  Data R2 if HaveData\n  HasMore u8 plain\n  More R2\n  ItemNum i32 plain\n"
      "  Items u32[4]\n"
      "texts T\n  block 2001\n  A\n  B\n");
  EXPECT_EQ(run.status, 0) << run.output;
}
