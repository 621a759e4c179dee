#pragma once

// The JSON reader and writer behind ZJson.

#include "GameBase/json/ZJson.h"

namespace LumoGame {

class JsonImp : public IJson {
 public:
  ZJsonNode Deserialize(std::string_view text) override;
  std::optional<std::string> Serialize(const ZJsonData& node) override;
};

}  // namespace LumoGame
