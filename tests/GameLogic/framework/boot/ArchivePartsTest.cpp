/*
 * Tests how archive parts of the package are written out to a folder, with fake reads in place of
 * real ones. A test hands a list of reads to CheckReadList, which writes and drops the finished
 * ones, sums the progress of the rest and keeps the reason of a failure in the singleton. That
 * singleton also counts the unpacked parts, so the fixture resets it around each test along with
 * the scratch folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "GameLogic/framework/boot/AssetBundlePrepare.h"

using namespace LumoGame;

namespace {

class FakeRead : public PackageRead {
 public:
  FakeRead(std::string name, float progress, std::vector<uint8_t> bytes = {}, std::optional<std::string> error = {})
      : m_name(std::move(name)), m_progress(progress), m_bytes(std::move(bytes)), m_error(std::move(error)) {}
  const std::string& FileName() const override { return m_name; }
  std::optional<std::string> Error() const override { return m_error; }
  // Completion follows from the progress: 1.0 is a finished read, 0.25 a running one. An error is
  // reported on its own, whatever the progress.
  bool IsDone() const override { return m_progress >= 1; }
  float Progress() const override { return m_progress; }
  std::span<const uint8_t> Bytes() const override { return m_bytes; }

 private:
  std::string m_name;
  float m_progress;
  std::vector<uint8_t> m_bytes;
  std::optional<std::string> m_error;
};

class ArchivePartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("lumo-parts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AssetBundlePrepare::ResetInstance();
  }
  void TearDown() override {
    AssetBundlePrepare::ResetInstance();
    std::filesystem::remove_all(dir);
  }
  std::string Dest() const { return dir.string() + "/"; }
  std::string Contents(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path dir;
};

TEST_F(ArchivePartsTest, FinishedReadsAreWrittenAndDroppedWhileRunningOnesAddTheirProgress) {
  PackageReadList reads;
  reads.push_back(std::make_unique<FakeRead>("a.7z.001", 1.0f, std::vector<uint8_t>{'a', 'b'}));
  reads.push_back(std::make_unique<FakeRead>("a.7z.002", 1.0f, std::vector<uint8_t>{'c'}));
  reads.push_back(std::make_unique<FakeRead>("a.7z.003", 0.25f));
  reads.push_back(std::make_unique<FakeRead>("a.7z.004", 0.5f));
  int32_t finished = 0;
  // Starts at -1 to show that the call sets the progress and does not add to it: adding would end
  // at -0.25, not 0.75.
  float progress = -1;
  AssetBundlePrepare& prepare = AssetBundlePrepare::Instance();
  EXPECT_TRUE(prepare.CheckReadList(Dest(), reads, finished, progress));
  EXPECT_EQ(finished, 2);  // both finished reads, the second having moved into the first one's place
  EXPECT_FLOAT_EQ(progress, 0.75f);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0]->FileName(), "a.7z.003");
  EXPECT_EQ(Contents("a.7z.001"), "ab");
  EXPECT_EQ(Contents("a.7z.002"), "c");
  EXPECT_FALSE(prepare.IsHaveErr());
}

TEST_F(ArchivePartsTest, AFailedReadOrWriteStopsWithTheReason) {
  PackageReadList reads;
  reads.push_back(std::make_unique<FakeRead>("a.7z.001", 0.5f, std::vector<uint8_t>{}, "no such entry"));
  int32_t finished = 0;
  float progress = 0;
  AssetBundlePrepare& prepare = AssetBundlePrepare::Instance();
  EXPECT_FALSE(prepare.CheckReadList(Dest(), reads, finished, progress));
  EXPECT_EQ(prepare.error(), "read a.7z.001 failed: no such entry");
  // The failed read leaves the list too, so the next call below sees only the new read.
  EXPECT_TRUE(reads.empty());

  // A regular file cannot act as a folder, so opening a file beneath it fails.
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  reads.push_back(std::make_unique<FakeRead>("a.7z.002", 1.0f, std::vector<uint8_t>{'x'}));
  EXPECT_FALSE(prepare.CheckReadList(Dest() + "blocker/", reads, finished, progress));
  EXPECT_EQ(prepare.error(), "write " + Dest() + "blocker/a.7z.002 error");
}

TEST_F(ArchivePartsTest, WriteFileCreatesOnTheFirstCallAndAppendsAfterwards) {
  std::ofstream(dir / "out.bin") << "old";
  std::unique_ptr<std::ofstream> stream;
  const uint8_t first[] = {'1', '2'};
  const uint8_t second[] = {'3'};
  // The empty stream pointer marks the first call, which replaces the old content; the second call
  // goes on with the open stream, giving 12 and then 3.
  EXPECT_TRUE(AssetBundlePrepare::WriteFile(Dest(), "out.bin", stream, first));
  EXPECT_TRUE(AssetBundlePrepare::WriteFile(Dest(), "out.bin", stream, second));
  // Closes the stream, so that its buffered bytes are in the file before it is read back.
  stream.reset();
  EXPECT_EQ(Contents("out.bin"), "123");
  // A missing target folder makes the call fail; it is not created on the way.
  std::unique_ptr<std::ofstream> none;
  EXPECT_FALSE(AssetBundlePrepare::WriteFile(Dest() + "missing/", "out.bin", none, first));
}

TEST_F(ArchivePartsTest, UnpackedPartsAreCounted) {
  AssetBundlePrepare& prepare = AssetBundlePrepare::Instance();
  EXPECT_EQ(prepare.GetDecompressedCnt(), 0);
  prepare.SetPartDecompressed(2);
  prepare.SetPartDecompressed(0);
  // Marking part 2 again adds nothing: parts 2 and 0 make a count of 2, so 0 is a valid part
  // number.
  prepare.SetPartDecompressed(2);
  EXPECT_EQ(prepare.GetDecompressedCnt(), 2);
}

}  // namespace
