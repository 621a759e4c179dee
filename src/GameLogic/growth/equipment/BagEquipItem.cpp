/*
 * Fills one bag cell, decides which of its marks show, and groups such cells into list rows. Init
 * hands the inner item cell its data and RefreshItem evaluates the item already there again; both
 * end in ShowMarks, which compares the item with the logged-in player's level and worn equipment.
 * The bobbing change mark is a tween tracked by m_changeTweenID, where -1 means that none runs.
 * BindMemberProperty has to come first, because it creates the item cell and finds the mark nodes
 * that the other methods use.
 */
#include "GameLogic/growth/equipment/BagEquipItem.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

namespace {

constexpr float kBobHeight = 40;
const engine::Vec3 kChangeMarkStart{38, 38, 0};
const engine::Vec2 kChangeMarkRest{40, -35};

}  // namespace

// ---- BagEquipItem ----

void BagEquipItem::BindMemberProperty() {
  // The item cell goes first, so that the marks draw over it.
  m_equipItem = CreateWidgetByType<RewardItemEquip>(transform(), true);
  if (m_equipItem != nullptr) m_equipItem->transform()->SetAsFirstSibling();
  Bind(m_goNew, "m_goNew");
  Bind(m_goCanEquip, "m_goCanEquip");
  Bind(m_goChange, "m_goChange");
}

// Stops the bob before the node it moves goes away.
void BagEquipItem::OnDestroy() { CancelTween(); }

void BagEquipItem::Init(const std::shared_ptr<GoodsInfo>& info, engine::ui::ScrollRect* scrollView) {
  // A recycled cell may still bob for its previous item, and ShowChangeMark would keep that tween,
  // so it ends before the new fill.
  CancelTween();
  if (m_equipItem == nullptr) return;
  m_equipItem->RefreshData(info, true, nullptr);
  m_equipItem->SetScrollRect(scrollView);
  m_equipItem->ShowType(EquipItemShowType::BagEquip);
  // Set before ShowMarks, so that a bob started there sets out from this position.
  m_goChange->GetTransform().SetLocalPosition(kChangeMarkStart);
  if (info) ShowMarks(*info);
}

void BagEquipItem::RefreshItem() {
  if (m_equipItem == nullptr || m_equipItem->CurInfo() == nullptr) return;
  m_equipItem->ShowType(EquipItemShowType::BagEquip);
  ShowMarks(*m_equipItem->CurInfo());
}

void BagEquipItem::ShowMarks(const GoodsInfo& info) {
  if (!GoodsInfo::IsEquip(&info)) {
    m_goNew->SetActive(false);
    m_goCanEquip->SetActive(false);
    ShowChangeMark(false);
    // Overrides the BagEquip display type that Init and RefreshItem set just before.
    m_equipItem->ShowType(EquipItemShowType::BagItem);
    return;
  }
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const auto& equip = player->EquipData();
  // Without config data the level requirement falls to 1.
  const uint32_t wearLevel = info.ConfigData() ? info.ConfigData()->WearMinLv() : 1;
  const bool canEquip = equip.CheckCanEquipByPos(info.EquipPos()) && player->Level() >= wearLevel;
  m_goCanEquip->SetActive(canEquip);
  if (canEquip) {
    m_goNew->SetActive(false);
    ShowChangeMark(false);
  }
  m_goNew->SetActive(info.IsNewGoods());
  // New outranks the change mark: a new piece does not bob, even when it beats the worn one.
  if (info.IsNewGoods()) {
    ShowChangeMark(false);
    return;
  }
  ShowChangeMark(equip.CheckCanChangeEquippingEquip(info));
}

void BagEquipItem::ShowChangeMark(bool shown) {
  m_goChange->SetActive(shown);
  if (!shown) {
    CancelTween();
    return;
  }
  // Repeated refreshes keep the running bob instead of stacking a second tween on the same node.
  if (m_changeTweenID != -1) return;
  m_changeTweenID = engine::Tween::MoveLocalY(*m_goChange, kBobHeight, m_animTime).SetPingPong().Id();
}

void BagEquipItem::CancelTween() {
  // With no tween the mark stays where it is; it moves to its rest position only when a bob is
  // really stopped.
  if (m_changeTweenID == -1) return;
  engine::Tween::Cancel(m_changeTweenID);
  m_changeTweenID = -1;
  if (auto* rect = m_goChange->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(kChangeMarkRest);
}

bool BagEquipItem::NewShown() const { return m_goNew->ActiveSelf(); }
bool BagEquipItem::CanEquipShown() const { return m_goCanEquip->ActiveSelf(); }
bool BagEquipItem::ChangeShown() const { return m_goChange->ActiveSelf(); }

// ---- BagEquipItemGroup ----

void BagEquipItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  m_count = static_cast<int32_t>(tf.ChildCount());
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<BagEquipItem>(&tf.GetChild(i)->GetNode())) m_bagItemList.push_back(cell);
  }
}

BagEquipItem* BagEquipItemGroup::GetItem(int32_t index) const {
  // Checked against the cell list and not m_count, which SetCount can change without adding or
  // removing cells. Outside the list the result is null, and ShowItem and HideItem do nothing.
  if (index < 0 || index >= static_cast<int32_t>(m_bagItemList.size())) return nullptr;
  return m_bagItemList[static_cast<size_t>(index)];
}

void BagEquipItemGroup::ShowItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(true);
}

void BagEquipItemGroup::HideItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(false);
}

}  // namespace LumoGame
