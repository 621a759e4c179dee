#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "Engine/platform/TempFolder.h"

namespace {

// Each test process keeps its saved data (the key-value store, caches, battle logs) in a folder of its own,
// so runs side by side, or split across processes, never read one another's files or the user's.
class OwnDataFolder : public testing::Environment {
 public:
  void SetUp() override {
    m_folder = engine::testing::MakeTempFolder("lumo-test-data");
    setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

 private:
  std::filesystem::path m_folder;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new OwnDataFolder());
  return RUN_ALL_TESTS();
}
