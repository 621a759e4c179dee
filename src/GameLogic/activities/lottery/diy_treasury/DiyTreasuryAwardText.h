#pragma once

// How the choose-your-pool windows name a reward item: equipment with a named prefix reads "prefix·name".

#include <cstdint>
#include <optional>
#include <string>

namespace net {
struct CSBootyAwardItem;
}  // namespace net

namespace LumoGame {

struct DiyAwardLabel {
  std::string name;
  int32_t quality = 0;
  std::string icon;
};

// None for an item without configuration.
std::optional<DiyAwardLabel> DiyAwardLabelOf(const net::CSBootyAwardItem& item);

}  // namespace LumoGame
