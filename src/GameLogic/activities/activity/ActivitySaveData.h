#pragma once

// A few local values of one activity, kept for the device (all roles share it): when the player last viewed it and
// whether its draw animation is skipped. The stored text holds only the keys of the activity saved last, so a
// reader checks that m_activityType is its own before trusting the values.

#include <cstdint>
#include <string>
#include <string_view>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

class ActivitySaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "ActivitySaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  // The member name of an activity type, or its decimal number when it is none.
  static std::string TypeName(int32_t type);

  int32_t m_lastClickTime = 0;
  int32_t m_activityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_MAX);
  int32_t m_skipAnim = 0;
};

}  // namespace LumoGame
