/*
 * Builds a material cell from a created EquipItem and a button on the cell's own root. Both Init
 * forms end in the same fill, one of them taking the item and count from a config row. Long
 * presses go to whatever action BindLongPress last stored.
 */
#include "GameLogic/growth/forge/WakeUpMaterialItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/widget/ZavButton.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {

namespace {

constexpr int32_t kBootyGoods = 1;

}  // namespace

void WakeUpMaterialItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_textNum, "m_textNum");
}

// The item cell is the first child; the button that carries clicks and long presses sits on the cell's root.
void WakeUpMaterialItem::BindMemberProperty() {
  m_button = &gameObject()->GetOrAddComponent<ZavButton>();
  // The button gives no pressed or highlighted look of its own.
  m_button->SetTransition(engine::ui::Selectable::Transition::None);
  // The listener is added once and reads m_longPress at the moment of the press, so the action can
  // be set or replaced later, and an unset one is ignored.
  m_button->onLongPress().AddListener({this, [this] {
                                         if (m_longPress) m_longPress();
                                       }});
  m_equipItem = CreateWidgetByType<EquipItem>(&gameObject()->GetTransform(), true);
  if (m_equipItem == nullptr) return;
  // As first sibling the item draws beneath the selection mark and the count.
  m_equipItem->gameObject()->GetTransform().SetAsFirstSibling();
  if (auto* rect = m_equipItem->gameObject()->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition({0, 0});
  }
}

void WakeUpMaterialItem::Init(const ResDef::EquipUpStarCostItemCfg* cfg, bool select) {
  // A null row leaves the cell as it was.
  if (cfg == nullptr) return;
  Init(cfg->ItemID, select, cfg->ItemCnt);
}

void WakeUpMaterialItem::Init(uint32_t itemId, bool isSelect, uint32_t needNum) {
  m_goSelect->SetActive(isSelect);
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByItemId(itemId, 0, kBootyGoods);
    // The item's own number is turned off because m_textNum shows the counts, for example 3/5 for
    // three held and five needed.
    m_equipItem->SetTextNumState(false);
  }
  m_textNum->SetText(std::to_string(ActorHelper::GetItemNum(itemId)) + "/" + std::to_string(needNum));
}

void WakeUpMaterialItem::BindLongPress(float seconds, std::function<void()> action) {
  m_longPress = std::move(action);
  if (m_button != nullptr) m_button->durationThreshold = seconds;
}

}  // namespace LumoGame
