#pragma once

// The kernel driver of the game with the built content's battle tables and authored data.

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/config/ResBinUtil.h"

namespace LumoGame::testing {

// The game's tables of the built content, as the client reads them.
class BuiltGameTables : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    const std::string name = path.substr(path.rfind('/') + 1);
    std::ifstream file(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin" / (name + ".bytes"),
                       std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
  }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return false; }
};

inline BattleCoreSys& ContentBattleCore() {
  BattleCoreSys& core = BattleCoreSys::Instance();
  static bool initialised = false;
  if (!initialised) {
    initialised = true;
    core.OnInit();
  }
  core.Driver().SetDataSource(std::make_shared<FolderBattleDataSource>(engine::ContentLibrary::DefaultRoot().string()));
  return core;
}

}  // namespace LumoGame::testing
