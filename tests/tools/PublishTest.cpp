// Publishing a package for download: a publish that takes over the archives of the last one offers exactly what a
// fresh publish offers, and a failed publish leaves the last one as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Package.h"
#include "ScratchFolder.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavProtoBase/Crc32.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Files = std::map<std::string, std::string>;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of a folder by its path relative to it, with its bytes.
Files FolderFiles(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
  }
  return files;
}

json Entry(const std::string& path, const std::string& bytes) {
  std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return json{{"path", path},
              {"md5", ZavGame::AssetBundleUtil::Md5Sum(data)},
              {"size", bytes.size()},
              {"crc", Crc32::ComputeChecksum(data)}};
}

// A package of two indexes: bundles (files ending in .ab) and the rest; `missing` is listed but not written.
fs::path MakePackage(const std::string& name, const Files& files, const std::string& missing = "") {
  const fs::path ab = LumoTools::testing::ScratchFolder() / "publish" / name / "ab";
  fs::remove_all(ab.parent_path());
  json bundles = json::array();
  json config = json::array();
  for (const auto& [path, bytes] : files) {
    WriteFile(ab / path, bytes);
    (path.ends_with(".ab") ? bundles : config).push_back(Entry(path, bytes));
  }
  if (!missing.empty()) bundles.push_back(Entry(missing, "never written"));
  WriteFile(ab / "index_bundles.bytes", json{{"list", bundles}}.dump(1));
  WriteFile(ab / "index_config.bytes", json{{"list", config}}.dump(1));
  json root = json::array({Entry("index_bundles.bytes", ReadFile(ab / "index_bundles.bytes")),
                           Entry("index_config.bytes", ReadFile(ab / "index_config.bytes"))});
  WriteFile(ab / "root.bytes", json{{"ver", name}, {"list", root}}.dump(1));
  return ab.parent_path();
}

fs::path PublishFolder(const std::string& name) { return LumoTools::testing::ScratchFolder() / "publish" / name; }

const Files kFirst{{"a.ab", std::string(5000, 'a') + "first"},
                   {"b.ab", "bundle b, first"},
                   {"c.ab", "bundle c"},
                   {"table.bytes", "rows"}};
// b changed at the same size, c removed, d added, a and the table as they were.
const Files kSecond{{"a.ab", std::string(5000, 'a') + "first"},
                    {"b.ab", "bundle b, later"},
                    {"d.ab", "bundle d"},
                    {"table.bytes", "rows"}};

}  // namespace

TEST(PublishTest, PublishOverTheLastOneEqualsAFreshPublish) {
  const fs::path live = PublishFolder("live");
  lumo::content::PublishPackage(MakePackage("first", kFirst), live);
  const Files first = FolderFiles(live);
  ASSERT_EQ(first.size(), 7u);                     // root.bytes, two indexes, four archives
  EXPECT_NE(first.at("b.ab"), kFirst.at("b.ab"));  // archived, not copied

  const fs::path second = MakePackage("second", kSecond);
  lumo::content::PublishPackage(second, live);
  const fs::path fresh = PublishFolder("fresh");
  lumo::content::PublishPackage(second, fresh);
  const Files again = FolderFiles(live);
  EXPECT_EQ(again, FolderFiles(fresh));
  EXPECT_FALSE(again.contains("c.ab"));
  EXPECT_TRUE(again.contains("d.ab"));
  EXPECT_NE(again.at("b.ab"), first.at("b.ab"));
  EXPECT_EQ(again.at("a.ab"), first.at("a.ab"));
  EXPECT_FALSE(fs::exists(PublishFolder("live.staging")));
}

// The last publish's index vouches for its archives: one that no longer matches the digest there is archived anew.
TEST(PublishTest, AnArchiveThatNoLongerMatchesItsIndexIsWrittenAgain) {
  const fs::path live = PublishFolder("tampered");
  const fs::path package = MakePackage("first", kFirst);
  lumo::content::PublishPackage(package, live);
  const Files published = FolderFiles(live);
  WriteFile(live / "index_bundles.bytes", json{{"list", json::array({Entry("a.ab", "other bytes")})}}.dump(1));
  WriteFile(live / "a.ab", "not an archive");
  lumo::content::PublishPackage(package, live);
  EXPECT_EQ(FolderFiles(live), published);
}

TEST(PublishTest, AFailedPublishLeavesTheLastOneWhole) {
  const fs::path live = PublishFolder("failing");
  lumo::content::PublishPackage(MakePackage("first", kFirst), live);
  const Files first = FolderFiles(live);
  EXPECT_THROW(lumo::content::PublishPackage(MakePackage("broken", kSecond, "gone.ab"), live), std::exception);
  EXPECT_EQ(FolderFiles(live), first);
}
