#pragma once

// A reward icon of an award entry whose picture opens the item's tips, for the windows that list what an
// activity pays (the store review, the app-store privilege).

#include <optional>

#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

class AwardTipsItem : public RewardItem {
 public:
  static constexpr const char* kName = "AwardTipsItem";

  void SetValue(const net::CSBootyAwardItem& item);
  const std::optional<net::CSBootyAwardItem>& CurAwardItem() const { return m_curAwardItem; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickIcon();

  std::optional<net::CSBootyAwardItem> m_curAwardItem;
};

}  // namespace LumoGame
