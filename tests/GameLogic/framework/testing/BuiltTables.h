#pragma once

// The game's tables of the built content, read from its folder as the client reads them from its bundles.

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "Support/Files.h"

namespace LumoGame::testing {

class BuiltGameTables : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  // "Config/ResBin/TextConfig" -> <content>/tables/ResBin/TextConfig.bytes
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    const std::string name = path.substr(path.rfind('/') + 1);
    return lumo::ReadFileBytes(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin" / (name + ".bytes"));
  }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return false; }
};

}  // namespace LumoGame::testing
