/*
 * Shows one reward from either a table row or a server entry and opens the matching tips on a tap.
 * Each SetValue clears the other source, so OnClickIcon can tell by what is set which of the two
 * is shown.
 */
#include "GameLogic/activities/achieve/AchieveAwardItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

void AchieveAwardItem::ScriptGenerator() {
  RewardIconWidget::ScriptGenerator();
  auto& button = Require("animeNode").GetOrAddComponent<engine::ui::Button>();
  OnClick(button, {this, &AchieveAwardItem::OnClickIcon});
}

void AchieveAwardItem::SetValue(const net::CSBootyAwardItem& item) {
  m_bootyConfig = nullptr;
  // Copied into the item, so a later tap does not depend on the caller's message still existing.
  m_csBootyAwardItem = item;
  InitItem(&*m_csBootyAwardItem, false);
}

void AchieveAwardItem::SetValue(const ResDef::BootyConfig& row) {
  m_bootyConfig = &row;
  m_csBootyAwardItem.reset();
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(row);
  InitItem(&showData);
}

void AchieveAwardItem::OnClickIcon() {
  if (m_bootyConfig != nullptr) {
    RewardItemEquip::ClickItemFunc(m_bootyConfig, nullptr, 0, true, false);
  } else if (m_csBootyAwardItem) {
    RewardItemEquip::ClickItemFunc(nullptr, &*m_csBootyAwardItem, 0, true, false);
  }
}

}  // namespace LumoGame
