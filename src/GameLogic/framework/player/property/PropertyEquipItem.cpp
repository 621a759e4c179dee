/*
 * Wraps a reward icon made once from a template object. BindMemberProperty makes it, Init gives it
 * goods or hides it, and the number switch passes through to it.
 */
#include "GameLogic/framework/player/property/PropertyEquipItem.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

void PropertyEquipItem::ScriptGenerator() {
  Bind(m_itemEquip, "m_itemEquip");
  Bind(m_goHasEquip, "m_imgHasEquip");
}

// The icon is made from the template object, first under the widget so the marks draw over it.
void PropertyEquipItem::BindMemberProperty() {
  m_itemEquip->SetActive(false);
  m_equipItem = CreateWidgetByPrefab<RewardItemEquip>(*m_itemEquip, transform(), true);
  // If the icon could not be made the pointer stays null, which is why Init and SetTextNumState
  // test it first.
  if (m_equipItem == nullptr) return;
  m_equipItem->transform()->SetAsFirstSibling();
  m_equipItem->transform()->SetLocalPosition({0, 0, 0});
}

void PropertyEquipItem::Init(const std::shared_ptr<GoodsInfo>& goods) {
  if (m_equipItem != nullptr) {
    // Null goods and goods with item id 0 both count as no item, and RefreshData is skipped for
    // them.
    const bool shown = goods != nullptr && goods->ItemID() != 0;
    m_equipItem->gameObject()->SetActive(shown);
    if (shown) m_equipItem->RefreshData(goods, true, nullptr);
    m_equipItem->ShowType(EquipItemShowType::Tips);
  }
  // Each Init turns the worn mark off, so a caller that wants it on must do so afterwards.
  m_goHasEquip->SetActive(false);
}

void PropertyEquipItem::SetTextNumState(bool show) {
  if (m_equipItem != nullptr) m_equipItem->SetTextNumState(show);
}

}  // namespace LumoGame
