#pragma once

// When the player last opened certain activity pages, kept for the device: each key is the account's uin, the role
// id and the activity type in decimal, joined without separators, and its value the server second of the opening.
// The stored keys depend on that form, so it stays as it is.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "GameLogic/framework/core/ClientSaveData.h"

namespace LumoGame {

class NewActivityRedSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "NewActivityRedSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  // The key of an activity type for the current account and role.
  static std::string Key(int32_t activityType);
  // Marks the page as seen now and saves at once.
  void MarkSeen(int32_t activityType);

  std::map<std::string, int32_t> m_recordDic;
};

}  // namespace LumoGame
