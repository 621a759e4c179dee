/*
 * Keeps its own copy of the award entry, so that the icon and a later click on the detail button
 * both read from m_entry.
 */
#include "GameLogic/framework/commonui/reward/GetRewardItem.h"

#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

void GetRewardItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  OnClick("m_btnShowDetail", &GetRewardItem::OnClickDetail);
}

void GetRewardItem::SetValue(const net::CSBootyAwardItem& entry) {
  m_entry = entry;
  InitItem(&m_entry);
}

void GetRewardItem::OnClickDetail() { RewardItemEquip::ClickItemFunc(nullptr, &m_entry); }

}  // namespace LumoGame
