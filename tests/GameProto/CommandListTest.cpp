/*
 * Runs the built schemac program on a small schema and a command list and checks its exit status
 * and messages. CompileAgainst writes both texts to a temporary directory, runs the program
 * through a shell pipe and hands back a SchemacRun. Errors are matched as substrings, while the
 * output of a successful run is compared whole.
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

// status is what pclose returns, a wait status and not the bare exit code, so it is compared with
// 0 alone; it is -1 if the pipe did not open.
struct SchemacRun {
  int status;
  std::string output;
};

// Compiles one schema text with the real compiler, checked against the given command list.
SchemacRun CompileAgainst(const std::string& schema, const std::string& list) {
  // The process id keeps test processes that run side by side apart; calls within one process
  // reuse the path in turn.
  const fs::path dir = fs::temp_directory_path() / ("command-list-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // program reads it.
  std::ofstream(dir / "Sample.schema") << schema;
  std::ofstream(dir / "Commands.list") << list;
  const std::string cmd = testpaths::BuiltProgram("schemac") + " --out " + (dir / "out").string() + " --commands" +
                          " --command-list " + (dir / "Commands.list").string() + " " +
                          (dir / "Sample.schema").string() + " 2>&1";
  SchemacRun run{0, {}};
  FILE* pipe = ::popen(cmd.c_str(), "r");
  char buf[512];
  while (pipe && fgets(buf, sizeof buf, pipe)) run.output += buf;
  // pclose waits for the program to end, so the directory is not removed while it is still in use.
  run.status = pipe ? ::pclose(pipe) : -1;
  fs::remove_all(dir);
  return run;
}

// The last entry needs its member clause because the name differs from the record's name without
// CS.
const char* kList =
    "# a family\n"
    "2009 CSHeatBeatReq\n"
    "2010 CSHeatBeatRes\n"
    "10308 CSReceiveSuperValueFundAwardReq member ReveiveSuperValueFundAwardReq\n";

}  // namespace

TEST(CommandList, DeclaredMessagesMustAgreeWithTheList) {
  struct Case {
    const char* schema;
    const char* error;
  };
  const Case cases[] = {
      {"message 2011 CSOther\n  X u8\n", "Sample.schema:1: command 2011 is not in"},
      {"message 2009 CSHeartBeatReq\n  X u8\n", "command 2009 carries CSHeatBeatReq"},
      {"message 10308 CSReceiveSuperValueFundAwardReq\n  X u8\n",
       "command 10308 is named ReveiveSuperValueFundAwardReq"},
      {"message 2010 CSHeatBeatRes member HeartBeatRes\n  X u8\n", "is named HeatBeatRes"},
  };
  for (const auto& c : cases) {
    const SchemacRun run = CompileAgainst(c.schema, kList);
    EXPECT_NE(run.status, 0) << c.schema;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
  }
}

TEST(CommandList, ListedCommandsWithoutARecordAreOneSummaryLine) {
  const SchemacRun run = CompileAgainst(
      "message 10308 CSReceiveSuperValueFundAwardReq member ReveiveSuperValueFundAwardReq\n  X u8\n", kList);
  // One of the three listed commands is declared, which leaves 2; that is reported but does not
  // fail the run.
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "schemac: 2 listed commands have no record yet\n");

  const SchemacRun whole = CompileAgainst("message 2009 CSHeatBeatReq\n  X u8\nmessage 2010 CSHeatBeatRes\n  X u8\n",
                                          "2009 CSHeatBeatReq\n2010 CSHeatBeatRes\n");
  EXPECT_EQ(whole.status, 0) << whole.output;
  EXPECT_EQ(whole.output, "");
}

TEST(CommandList, RefusesAMalformedList) {
  struct Case {
    const char* list;
    const char* error;
  };
  const Case cases[] = {
      {"2009 CSHeatBeatReq\n2009 CSOther\n", "Commands.list:2: command 2009 is listed twice"},
      {"2009 CSHeatBeatReq\n2010 CSHeatBeatReq\n", "CSHeatBeatReq is also command 2009"},
      {"70000 CSHeatBeatReq\n", "a command id lies in 1..65535"},
      {"2009 CSHeatBeatReq name X\n", "expected 'ID Record'"},
  };
  for (const auto& c : cases) {
    // The schema stays the same in all cases, so what varies the error is the list.
    const SchemacRun run = CompileAgainst("message 2009 CSHeatBeatReq\n  X u8\n", c.list);
    EXPECT_NE(run.status, 0) << c.list;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
  }
}
