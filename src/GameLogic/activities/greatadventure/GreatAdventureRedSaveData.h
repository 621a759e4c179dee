#pragma once

// The shop tiers of the dice board whose unlock the player has not yet acknowledged, kept for the device (not the
// role). Stored under "LastGreatAdventureRed" as the tiers joined by ",", which earlier saves rely on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/core/ClientSaveData.h"

namespace LumoGame {

class GreatAdventureRedSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "GreatAdventureRedSaveData";
  static constexpr bool kPerRole = false;
  static constexpr const char* kKey = "LastGreatAdventureRed";

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  // "3,4" from {3, 4}; an empty list gives "".
  static std::string Join(const std::vector<int32_t>& tiers);
  // The integers of the text in order; a piece that is no decimal integer is skipped.
  static std::vector<int32_t> Split(std::string_view text);

  std::vector<int32_t> LastChooseIndexs;
};

}  // namespace LumoGame
