/*
 * Turns one pushed award into a reward icon. SetValue converts the award to show data, keeps it in
 * the item and draws from it, and a later tap opens the tip from that same data. The quality glow
 * is rebuilt on each SetValue and removed when the item is destroyed.
 */
#include "GameLogic/commerce/welfare/offers/FirstChargeUIItem.h"

#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

uint32_t FirstChargeUIItem::QualityEffectId(int32_t quality) {
  switch (quality) {
    case 4:
      return 58;
    case 5:
      return 56;
    case 6:
      return 57;
    case 7:
      return 59;
    default:
      return 0;
  }
}

void FirstChargeUIItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  BindOptional(m_tfEffectRoot, "animeNode/m_tfEffectRoot");
  if (DefaultButton() != nullptr) OnClick(*DefaultButton(), {this, &FirstChargeUIItem::ClickAward});
}

void FirstChargeUIItem::SetValue(const net::CSBootyAwardItem& award) {
  m_bootyBaseShowData = BootyHelper::GetBaseShowData(award);
  InitItem(&*m_bootyBaseShowData, true);
  // The old glow goes before the new quality is looked at, so an item refilled from quality 7 to
  // quality 3 ends up with no glow.
  DestroyEffectGoQuality();
  const uint32_t effectId = QualityEffectId(m_bootyBaseShowData->Quality);
  if (effectId == 0 || m_tfEffectRoot == nullptr) return;
  m_effectGoQuality = UIEffectHelper::CreateUIEffectGoById(effectId, &m_tfEffectRoot->GetTransform());
  if (UIEffectHelper::IsAlive(m_effectGoQuality)) AddUIEffect(m_effectGoQuality);
}

bool FirstChargeUIItem::HasQualityEffect() const { return UIEffectHelper::IsAlive(m_effectGoQuality); }

void FirstChargeUIItem::DestroyEffectGoQuality() {
  if (UIEffectHelper::IsAlive(m_effectGoQuality)) UIEffectHelper::DestroyGoUiEffect(m_effectGoQuality);
  m_effectGoQuality = nullptr;
}

void FirstChargeUIItem::ClickAward() {
  // A tap before the first SetValue finds no show data and does nothing.
  if (m_bootyBaseShowData) RewardItemEquip::SimpleClickBootyFunc(*m_bootyBaseShowData);
}

}  // namespace LumoGame
