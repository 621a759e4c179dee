#pragma once

// A content folder of bundles for the loader tests, read through a local-directory bundle file system, and a
// recorder of the resource log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/EngineTest.h"
#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"

namespace bundletest {

class RecordingLog : public BIZLogHandler {
 public:
  void Log(const BLogEvent& event) override { lines.push_back(event.Message); }
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// One bundle holding "<key>/asset" as text.
inline std::vector<uint8_t> MakeBundle(const std::string& key, const std::string& text = "payload") {
  ZavGame::BundleArchiveWriter writer;
  writer.Add(key + "/asset", "TextAsset", Bytes(text + " of " + key));
  return writer.Finish();
}

class ContentDir {
 public:
  explicit ContentDir(const std::string& tag = "content") {
    root = std::filesystem::temp_directory_path() /
           ("bundles-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + tag);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~ContentDir() { std::filesystem::remove_all(root); }

  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(root / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void Write(const std::string& name, std::string_view text) const { Write(name, Bytes(text)); }
  std::string Folder() const { return root.string() + "/"; }

  // Makes the bundle file system read this folder.
  void Mount() const {
    auto& files = ZavGame::AssetBundleFileMgr::Instance();
    files.Destroy();
    std::string folder = Folder();
    files.RegCustomCreateVfs([folder] {
      auto vfs = std::make_shared<ZavGame::VfsSystem>();
      vfs->AddVfsDriver(std::make_shared<ZavGame::VfsLocalFsDriver>(folder));
      return vfs;
    });
    files.Init();
  }

  std::filesystem::path root;
};

class BundleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    record = std::make_shared<RecordingLog>();
    BLogger::SetLogHandler(record);
    BLogger::SetLevel(uint32_t(BLogLevel::ALL));
  }
  void TearDown() override {
    BLogger::SetLevel(0);
    ZavGame::AssetBundleFileMgr::Instance().Destroy();
  }
  // Frames of exactly 1/10 s of game time.
  void Seconds(float seconds) {
    engine::Time::SetTargetFrameRate(10);
    world.Step(static_cast<int>(seconds * 10 + 0.5f));
    engine::Time::SetTargetFrameRate(60);
  }

  // Steps frames until `done`, giving the loader's worker threads time to finish, however long a loaded machine
  // takes them.
  bool StepUntil(const std::function<bool()>& done) {
    while (!done()) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::shared_ptr<RecordingLog> record;
  ContentDir content;
};

}  // namespace bundletest
