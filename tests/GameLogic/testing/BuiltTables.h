#pragma once

// The game's tables of the built content, read from its folder as the client reads them from its bundles.

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/config/ResBinUtil.h"

namespace LumoGame::testing {

class BuiltGameTables : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  // "Config/ResBin/TextConfig" -> <content>/tables/ResBin/TextConfig.bytes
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

}  // namespace LumoGame::testing
