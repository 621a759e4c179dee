/*
 * Provides the small widgets of the decompose screen: an icon with a count, a selectable bag cell
 * and a group that gathers several cells. A cell wraps the common item icon but handles presses
 * with its own button, passing its index to the callbacks given in BindPress. Its flying effect
 * runs through a timer and then a tween, and DropIconEffect ends both, before a new flight and on
 * destruction.
 */
#include "GameLogic/growth/equipment/decompose/DecomposeItems.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/widget/ZavButton.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

namespace {

constexpr uint32_t kIconEffect = 33;

}  // namespace

// ---- EquipDecomposeItem ----

void EquipDecomposeItem::ScriptGenerator() {
  // The widget serves two layouts, one with the icon nested under IconGo and one with it directly
  // below the root, so the nested path is tried first.
  if (FindChild("IconGo/m_imgIcon") != nullptr) {
    Bind(m_imgIcon, "IconGo/m_imgIcon");
  } else {
    Bind(m_imgIcon, "m_imgIcon");
  }
  Bind(m_textNum, "m_textNum");
}

void EquipDecomposeItem::Init(const std::string& icon, int32_t num) {
  UICommonCfg::SetSprite(*m_imgIcon, icon);
  // Negative counts are shown as 0, because casting -1 to the unsigned type would give
  // 18446744073709551615.
  m_textNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(static_cast<uint64_t>(num < 0 ? 0 : num)));
}

// ---- DecomposeBagEquipItem ----

void DecomposeBagEquipItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_tfEffectIcon, "m_tfEffectIcon");
}

// The cell's own button takes clicks and long presses; the icon's button would open the tips on a click.
void DecomposeBagEquipItem::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  m_item = CreateWidgetByType<RewardItemEquip>(&gameObject()->GetTransform(), true);
  if (m_item != nullptr) {
    // First place among the siblings keeps the icon behind the selection mark, which Init moves to
    // the last place.
    m_item->gameObject()->GetTransform().SetAsFirstSibling();
    m_item->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* inner = m_item->FindChild("animeNode")) {
      if (auto* button = inner->GetComponent<engine::ui::Button>()) button->SetEnabled(false);
    }
  }
  m_button = &gameObject()->GetOrAddComponent<ZavButton>();
  // The listeners are added once and call the cell's own methods. BindPress can then swap the
  // callbacks behind them on each reuse without listeners piling up.
  m_button->onClick().AddListener({this, &DecomposeBagEquipItem::OnClick});
  m_button->onLongPress().AddListener({this, &DecomposeBagEquipItem::OnLongPress});
}

void DecomposeBagEquipItem::Init(const GoodsInfoPtr& info, bool isSelected) {
  if (m_item != nullptr) {
    m_item->RefreshData(info, true);
    // Each link is tested before the next is read, so an empty record or one without equipment
    // data falls back to the plain bag item look.
    const bool equip = info && info->ConfigData() && info->ConfigData()->EquipCfg() != nullptr;
    m_item->ShowType(equip ? EquipItemShowType::BagEquip : EquipItemShowType::BagItem);
  }
  m_goSelect->SetActive(isSelected);
  m_goSelect->GetTransform().SetAsLastSibling();
  if (m_iconEffect != nullptr) m_iconEffect->SetActive(false);
}

// The mark's active state is the only record of the selection, so hiding the mark by other means
// also deselects the cell.
bool DecomposeBagEquipItem::IsSelected() const { return m_goSelect->ActiveSelf(); }

void DecomposeBagEquipItem::BindPress(int32_t index, float pressTime, lumo::Callback<void(int32_t)> click,
                                      lumo::Callback<void(int32_t)> longPress) {
  // Index and callbacks are replaced together. A cell reused for another position needs this call
  // again, or it reports the old index.
  m_index = index;
  m_button->durationThreshold = pressTime;
  m_click = std::move(click);
  m_longPress = std::move(longPress);
}

void DecomposeBagEquipItem::OnClick() {
  if (m_click) m_click(m_index);
}

void DecomposeBagEquipItem::OnLongPress() {
  if (m_longPress) m_longPress(m_index);
}

// The furnace effect starts on the cell and, after a short pause, flies to the target.
void DecomposeBagEquipItem::ShowIconEffect(const engine::Vec3& target) {
  // Clears an earlier flight first, so that the holder starts from its origin and two tweens never
  // pull on it at once.
  DropIconEffect();
  auto* layer = m_tfEffectIcon->GetComponent<UIEffectSortingLayer>();
  m_iconEffect = UIEffectHelper::CreateUIEffectGoById(kIconEffect, &m_tfEffectIcon->GetTransform(), layer, true);
  if (m_iconEffect == nullptr) return;
  AddUIEffect(m_iconEffect);
  m_iconEffect->SetActive(true);
  m_iconEffect->SetLocalPosition({0, 0, 0});
  // The tween moves the holder node, and the effect travels along as its child. The target is
  // copied into the callback because the reference may no longer be valid when the timer fires.
  m_timer = GameTimerMgr::Instance().CreateOnceTimer(
      "DecomposeBagEquipItem", m_internalTime,
      {this, [this, target] { m_tweenId = KeepTween(engine::Tween::Move(*m_tfEffectIcon, target, m_flyTime).Id()); }});
}

void DecomposeBagEquipItem::DropIconEffect() {
  // The timer goes first, so it cannot start a new tween after the cancel. The position is reset
  // last, once nothing moves the holder any more. An id of -1 means that no tween was started.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  if (m_tweenId != -1) engine::Tween::Cancel(m_tweenId);
  m_tweenId = -1;
  if (m_iconEffect != nullptr) DestroyUIEffect(m_iconEffect);
  m_iconEffect = nullptr;
  m_tfEffectIcon->GetTransform().SetLocalPosition({0, 0, 0});
}

void DecomposeBagEquipItem::OnDestroy() {
  // Has to run before the cell is gone, because the timer's callback uses this object and the
  // tween moves its node.
  DropIconEffect();
  UILoopItemWidget::OnDestroy();
}

// ---- DecomposeBagEquipItemGroup ----

void DecomposeBagEquipItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    // Cells are numbered in child order, but a child that yields no widget is skipped: if the
    // second of three fails, the third gets index 1.
    if (auto* cell = CreateWidget<DecomposeBagEquipItem>(&tf.GetChild(i)->GetNode())) m_items.push_back(cell);
  }
}

DecomposeBagEquipItem* DecomposeBagEquipItemGroup::GetItem(int32_t index) const {
  // The sign is tested before the cast below, which would turn -1 into a huge index. Callers get
  // null for an index outside the group.
  if (index < 0 || index >= Count()) return nullptr;
  return m_items[static_cast<size_t>(index)];
}

void DecomposeBagEquipItemGroup::ShowItem(int32_t index) {
  // An index outside the group is ignored. Showing or hiding a cell changes neither its place in
  // the group nor its content.
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(true);
}

void DecomposeBagEquipItemGroup::HideItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(false);
}

}  // namespace LumoGame
