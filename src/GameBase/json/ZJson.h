#pragma once

// Reads and writes JSON text through the implementation installed at start.

#include <optional>
#include <string>
#include <string_view>

#include "GameBase/json/ZJsonData.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IJson {
 public:
  virtual ~IJson() = default;
  // A node for an object or array text; null for anything else.
  virtual ZJsonNode Deserialize(std::string_view text) = 0;
  // Compact text; none for an empty node.
  virtual std::optional<std::string> Serialize(const ZJsonData& node) = 0;
};

class ZJson : public BaseClsTemplate<IJson> {
 public:
  static ZJsonNode Deserialize(std::string_view text) { return m_imp ? m_imp->Deserialize(text) : nullptr; }
  // The empty text without an implementation.
  static std::optional<std::string> Serialize(const ZJsonData& node) {
    return m_imp ? m_imp->Serialize(node) : std::optional<std::string>(std::string());
  }
};

}  // namespace LumoGame
