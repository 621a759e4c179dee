#include "Support/GeneratorRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Support/Files.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

class GeneratorRunTest : public ::testing::Test {
 protected:
  GeneratorRunTest() {
    fs::remove_all(root);
    fs::create_directories(root / "out");
    Save("a.schema", "table A");
    Save("b.schema", "table B");
    Save("out/B.h", "struct B;");
    fs::last_write_time(root / "out/B.h", longAgo);
  }
  ~GeneratorRunTest() override { fs::remove_all(root); }

  void Save(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
  }
  fs::file_time_type Time(const std::string& relative) const { return fs::last_write_time(root / relative); }

  // What a generator does: reads its sources, writes one output anew and one that comes out the same.
  void Generate(GeneratorRun& run) {
    EXPECT_EQ(run.Read(root / "a.schema"), "table A");
    EXPECT_EQ(run.Read(root / "b.schema"), "table B");
    run.Write(root / "out/A.h", "struct A;");
    run.Write(root / "out/B.h", "struct B;");
  }

  const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  const fs::path root = fs::path(::testing::TempDir()) / ("lumo-generator-run-" + std::to_string(::getpid()));
};

TEST_F(GeneratorRunTest, ASourceSavedWhileItRunsLeavesEveryOutputOlderThanTheSave) {
  GeneratorRun run(root / "out");
  Generate(run);
  Save("a.schema", "table A2");

  EXPECT_EQ(run.Finish(), std::vector<fs::path>{root / "a.schema"});
  // The build takes outputs newer than their sources for up to date: these must not be.
  EXPECT_LT(Time("out/A.h"), Time("a.schema"));
  EXPECT_LT(Time("out/B.h"), Time("a.schema"));
  EXPECT_GT(Time("out/B.h"), longAgo);  // moved, so that the build records the new time
  EXPECT_EQ(ReadFileText(root / "out/B.h"), "struct B;");
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "out"), fs::directory_iterator()), 2);
}

TEST_F(GeneratorRunTest, WithNothingSavedAnOutputThatCameOutTheSameKeepsItsTime) {
  GeneratorRun run(root / "out");
  Generate(run);
  const fs::file_time_type written = Time("out/A.h");

  EXPECT_TRUE(run.Finish().empty());
  EXPECT_EQ(Time("out/B.h"), longAgo);
  EXPECT_EQ(Time("out/A.h"), written);
  EXPECT_EQ(ReadFileText(root / "out/A.h"), "struct A;");
}

TEST_F(GeneratorRunTest, AStampDatedBackIsOlderThanASourceSavedAtOnce) {
  GeneratorRun run(root / "out");
  Save("out/stamp", "");
  Save("a.schema", "table A2");  // within the same tick of the file system's clock, most likely
  run.DateBack({root / "out/stamp"});
  EXPECT_LT(Time("out/stamp"), Time("a.schema"));
}

TEST_F(GeneratorRunTest, AMissingSourceIsAnError) {
  GeneratorRun run(root / "out");
  EXPECT_THROW(run.Read(root / "none.schema"), std::runtime_error);
}

}  // namespace
}  // namespace lumo
