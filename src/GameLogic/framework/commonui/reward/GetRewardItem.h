#pragma once

// A reward icon bound to one server award entry, with a button that opens the entry's tips.

#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

class GetRewardItem : public RewardItem {
 public:
  static constexpr const char* kName = "GetRewardItem";

  void SetValue(const net::CSBootyAwardItem& entry);
  const net::CSBootyAwardItem& Entry() const { return m_entry; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickDetail();

  net::CSBootyAwardItem m_entry;
};

}  // namespace LumoGame
