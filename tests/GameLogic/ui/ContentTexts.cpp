// The game tests read the built content's tables, as the client does; the text table is loaded before the first
// test asks for a text.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/config/ResBinUtil.h"
#include "GameLogic/config/TextConfigMgr.h"

namespace LumoGame {
namespace {

class BuiltTables : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    // "Config/ResBin/TextConfig" -> <content>/tables/ResBin/TextConfig.bytes
    std::string name = path.substr(path.rfind('/') + 1);
    std::ifstream file(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin" / (name + ".bytes"),
                       std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
  }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return false; }
};

class ContentTexts : public ::testing::Environment {
 public:
  void SetUp() override {
    ResBinUtil::SetSource(std::make_shared<BuiltTables>());
    TextConfigMgr::Instance();
    ParamConfigMgr::Instance();
    ResBinUtil::SetSource(nullptr);
  }
};

[[maybe_unused]] ::testing::Environment* const kContentTexts = ::testing::AddGlobalTestEnvironment(new ContentTexts);

}  // namespace
}  // namespace LumoGame
