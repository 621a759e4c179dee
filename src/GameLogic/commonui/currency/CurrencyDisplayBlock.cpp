/*
 * Runs the currency bar: a row of entries, each bound to a display type, of which the owner
 * chooses the visible ones. Creation binds the entries, fills gold and diamond from the role and
 * then follows their change events; a big gain waits on a timer before the number moves. Clicks
 * come back through one handler that opens the matching purchase window. The integer value of the
 * type ties it together, as it is the key of the entry map, the bit in the visibility mask and the
 * index of the click block.
 */
#include "GameLogic/commonui/currency/CurrencyDisplayBlock.h"

#include "Engine/ui/RectTransform.h"
#include "GameLogic/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IActorLogicEvent.h"
#include "GameLogic/events/IShopUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {
namespace {

using Type = TopDisplayItemType;

// Index i here pairs with index i of kEntryTypes: index 2 is the gold path and the gold type.
// Insert or move a row in both arrays together, or an entry shows another currency. Raise both
// sizes as well; an array given fewer values than its size still compiles, with null or zero at
// its end.
constexpr std::array<const char*, 14> kEntryPaths{
    "top/layout/ExpDisplayBlockItem",
    "top/layout/STMADisplayBlockItem",
    "top/layout/GoldDisplayBlockItem",
    "top/layout/DiamondDisplayBlockItem",
    "top/layout/QiHunDisplayBlockItem",
    "top/layout/WuGuanBlockItem",
    "top/layout/MysticalGrottoItem",
    "top/layout/LingShiDisplayBlockItem",
    "top/layout/QunYingDisplayBlockItem",
    "top/layout/QiYuanZhenQiDisplayBlockItem",
    "top/layout/QiHunZhenQiDisplayBlockItem",
    "top/layout/LongShiDisplayBlockItem",
    "top/layout/HunLingJieJingDisplayBlockItem",
    "top/layout/GreatAdventureDisplayBlockItem",
};
// The entry type of each path above, in the same order.
constexpr std::array<Type, 14> kEntryTypes{
    Type::TOP_DIS_ITEM_TYPE_EXP,
    Type::TOP_DIS_ITEM_TYPE_STMA,
    Type::TOP_DIS_ITEM_TYPE_GOLD,
    Type::TOP_DIS_ITEM_TYPE_DIAMOND,
    Type::TOP_DIS_ITEM_TYPE_QIHUN,
    Type::TOP_DIS_ITEM_TYPE_WuGuan,
    Type::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO,
    Type::TOP_DIS_ITEM_TYPE_LINGSHI,
    Type::TOP_DIS_ITEM_TYPE_QUNYINGBI,
    Type::TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI,
    Type::TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI,
    Type::TOP_DIS_ITEM_TYPE_LONG_SHI,
    Type::TOP_DIS_ITEM_TYPE_FABAO_HUNLING_JIEJING,
    Type::TOP_DIS_ITEM_TYPE_GREATADVENTURE,
};

// Seconds a large gain stays out of the displayed number.
constexpr float kRefreshDelay = 1.5f;

}  // namespace

void CurrencyDisplayBlock::ScriptGenerator() {
  Bind(m_rectTrfLayout, "top/layout");
  for (size_t i = 0; i < kEntryPaths.size(); ++i) {
    // TODO(login): the stamina entry is a CurrencyDisplayBlockItemSTMA with the recovery count-down, which
    // reads the role's stamina and the experience table.
    engine::Node* node = nullptr;
    Bind(node, kEntryPaths[i]);
    m_dicItems[static_cast<int32_t>(kEntryTypes[i])] = CreateWidget<CurrencyDisplayBlockItem>(node);
  }
  Bind(m_goAnimeNode, "m_goAnimeNode");
  engine::Node* unused = nullptr;
  Bind(unused, "m_goAnimeNode/m_goMask");
  Bind(unused, "m_goAnimeNode/m_imgIconAnime");
  Bind(unused, "m_goAnimeNode/m_imgIconAnime/m_textNumAnime");
}

void CurrencyDisplayBlock::OnCreate() {
  for (auto& [type, item] : m_dicItems) {
    item->InitUI(static_cast<Type>(type));
    // All entries share ClickCB, which tells them apart by the type the callback passes.
    item->SetCallBack(lumo::Callback<void(Type)>(this, &CurrencyDisplayBlock::ClickCB));
  }
  m_goAnimeNode->SetActive(false);
  // TODO(login): the other entries take their icon from the currency table and their amount from the role.
  UpdateGold();
  UpdateDiamond();
  // The first amounts were set directly above; from here on only these two events change them.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &CurrencyDisplayBlock::OnGoldChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &CurrencyDisplayBlock::OnDiamondChange);
  // All entries start clickable. This also means NoClickCB has an effect only when called after
  // creation.
  m_blockClick.fill(false);
  for (auto& [type, item] : m_dicItems) {
    // The default view shows the types up to the diamond's value; SetShowType replaces this choice
    // entirely.
    item->gameObject()->SetActive(type <= static_cast<int32_t>(Type::TOP_DIS_ITEM_TYPE_DIAMOND));
  }
  // Hiding entries moves the rest. Rebuilding now, not at the next layout pass, lets a position
  // asked for in the same frame be the final one.
  RebuildLayout();
  // Paired with Destroy in OnDestroy, so each created bar is added once and taken off once.
  CurrencyDiplayBlockMgr::Instance().Add();
}

void CurrencyDisplayBlock::OnDestroy() {
  // Both timers call back into this object, so they have to be cancelled before it goes.
  GameTimerMgr::Instance().DestroyTimer(m_goldTweenTimer);
  GameTimerMgr::Instance().DestroyTimer(m_diamondTweenTimer);
  CurrencyDiplayBlockMgr::Instance().Destroy();
}

void CurrencyDisplayBlock::RebuildLayout() {
  if (auto* rect = m_rectTrfLayout->GetComponent<engine::ui::RectTransform>()) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

// Gives null for a type that has no entry, and the callers below test for it.
CurrencyDisplayBlockItem* CurrencyDisplayBlock::Item(Type type) const {
  auto found = m_dicItems.find(static_cast<int32_t>(type));
  return found == m_dicItems.end() ? nullptr : found->second;
}

void CurrencyDisplayBlock::SetShowType(uint32_t mask) {
  for (auto& [type, item] : m_dicItems) {
    // Bit n stands for the type with value n. A mask of 12, which is bits 2 and 3, shows the
    // entries of types 2 and 3 and hides the others. Bits without an entry are ignored, and since
    // the mask has 32 bits, a type value must stay below 32.
    item->gameObject()->SetActive((mask & (1u << type)) != 0);
  }
  RebuildLayout();
}

void CurrencyDisplayBlock::SetAlignment(engine::TextAnchor alignment) {
  if (auto* group = m_rectTrfLayout->GetComponent<engine::ui::LayoutGroup>()) {
    group->SetChildAlignment(alignment);
  }
}

void CurrencyDisplayBlock::SetGroupPosition(PaddingMode mode, int32_t value) {
  // Needs a horizontal group, whereas SetAlignment accepts any layout group; with another kind the
  // call does nothing.
  auto* group = m_rectTrfLayout->GetComponent<engine::ui::HorizontalLayoutGroup>();
  if (group == nullptr) {
    return;
  }
  // A copy of the padding: one side is changed and the whole is written back, so the other three
  // sides keep their values.
  engine::ui::RectOffset padding = group->Padding();
  switch (mode) {
    case PaddingMode::Left:
      padding.left = value;
      break;
    case PaddingMode::Right:
      padding.right = value;
      break;
    case PaddingMode::Top:
      padding.top = value;
      break;
    case PaddingMode::Bottom:
      padding.bottom = value;
      break;
  }
  group->SetPadding(padding);
}

// Blocks the clicks of every entry at once; ClickCB then returns before it opens anything.
void CurrencyDisplayBlock::NoClickCB() { m_blockClick.fill(true); }

engine::Vec3 CurrencyDisplayBlock::GetItemPosByType(Type type) const {
  engine::Transform* transform = GetItemTsfByType(type);
  // A missing entry gives the zero vector, which looks like a real position; a caller that has to
  // tell them apart can use GetItemTsfByType and test for null.
  return transform == nullptr ? engine::Vec3(0) : transform->Position();
}

engine::Transform* CurrencyDisplayBlock::GetItemTsfByType(Type type) const {
  CurrencyDisplayBlockItem* item = Item(type);
  return item == nullptr ? nullptr : item->transform();
}

void CurrencyDisplayBlock::ClickCB(Type type) {
  auto index = static_cast<size_t>(type);
  // The range test comes first, so a type value beyond the array is never used as an index.
  if (index < m_blockClick.size() && m_blockClick[index]) {
    return;
  }
  switch (type) {
    case Type::TOP_DIS_ITEM_TYPE_STMA:
      GameEvent::Get<IShopUI>()->ShowBuySTMAUI();
      break;
    case Type::TOP_DIS_ITEM_TYPE_GOLD:
      GameEvent::Get<IShopUI>()->ShowQuickBuyUIGold();
      break;
    case Type::TOP_DIS_ITEM_TYPE_DIAMOND:
      GameEvent::Get<IShopUI>()->ShowQuickBuyUI();
      break;
    default:
      // TODO(tips): the feature currencies open the item tip of their currency's item.
      break;
  }
}

// Null stands for the bar's own gold entry; a caller may pass another entry to fill instead. The
// amount is read from the role at the time of the call, so a delayed refresh shows the latest
// total and not the one that started the timer. Without a role the old text stays.
void CurrencyDisplayBlock::UpdateGold(CurrencyDisplayBlockItem* item) {
  item = item != nullptr ? item : Item(Type::TOP_DIS_ITEM_TYPE_GOLD);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) {
    return;
  }
  item->SetVal(TextConfigMgr::Instance().GetThousandFormatStr(player->Gold));
  // TODO(login): the red dot shows when the gold advert has one and the idle-reward button is open.
}

void CurrencyDisplayBlock::UpdateDiamond(CurrencyDisplayBlockItem* item) {
  item = item != nullptr ? item : Item(Type::TOP_DIS_ITEM_TYPE_DIAMOND);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) {
    return;
  }
  item->SetVal(TextConfigMgr::Instance().GetThousandFormatStr(player->Diamond()));
}

void CurrencyDisplayBlock::OnGoldChange(uint32_t oldVal, uint32_t newVal) {
  int64_t first = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::GoldUiEffectFirst));
  // Widening to 64 bits before subtracting keeps a loss negative instead of wrapping round. With a
  // threshold of 100, 500 to 650 is delayed, while 500 to 550 and 650 to 500 refresh at once. The
  // second test matters when the threshold is 0 or less, where an unchanged amount or a loss could
  // pass the first.
  bool delayed = static_cast<int64_t>(newVal) - oldVal >= first && newVal > oldVal;
  DelayRefresh(m_goldTweenTimer, "UpdateGold_Timer", delayed, &CurrencyDisplayBlock::RefreshGold);
}

void CurrencyDisplayBlock::OnDiamondChange(uint32_t oldVal, uint32_t newVal) {
  int64_t first = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::DiamondUiEffectFirst));
  bool delayed = static_cast<int64_t>(newVal) - oldVal >= first && newVal > oldVal;
  // Diamond has its own threshold and its own timer, so a gain in one currency does not cancel the
  // pending refresh of the other.
  DelayRefresh(m_diamondTweenTimer, "UpdateDiamond_Timer", delayed, &CurrencyDisplayBlock::RefreshDiamond);
}

// A large gain changes the number after its gain effect; a small one or a loss at once. A newer timer
// cancels the one it replaces, so no timer is left behind to fire after the bar is gone.
void CurrencyDisplayBlock::DelayRefresh(GameTimerPtr& timer, const char* name, bool delayed,
                                        void (CurrencyDisplayBlock::*refresh)()) {
  if (!delayed) {
    (this->*refresh)();
    return;
  }
  GameTimerMgr::Instance().DestroyTimer(timer);
  // The handle goes back into the caller's member through the reference, which is how the next
  // large gain and OnDestroy can cancel this timer.
  timer = GameTimerMgr::Instance().CreateOnceTimer(name, kRefreshDelay, lumo::Callback<void()>(this, refresh));
}

}  // namespace LumoGame
