/*
 * Keeps its own copy of an award entry, fills the icon from it and hands the same copy to the
 * shared tips routine on a click.
 */
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

void AwardTipsItem::ScriptGenerator() {
  RewardIconWidget::ScriptGenerator();
  auto& button = Require("animeNode").GetOrAddComponent<engine::ui::Button>();
  OnClick(button, {this, &AwardTipsItem::OnClickIcon});
}

void AwardTipsItem::SetValue(const net::CSBootyAwardItem& item) {
  m_curAwardItem = item;
  InitItem(&*m_curAwardItem, false);
}

void AwardTipsItem::OnClickIcon() {
  // Until SetValue has run there is no entry, and a click does nothing.
  if (m_curAwardItem) RewardItemEquip::ClickItemFunc(nullptr, &*m_curAwardItem, 0, true, false);
}

}  // namespace LumoGame
