/*
 * Shows the player's level, stamina and currencies as a row of entries at the top of a window.
 * ScriptGenerator builds the entries and files them by type, then OnCreate gives them icons,
 * values and a click handler before it registers for the player's change events. The Update
 * methods read the current PlayerData rather than an amount passed in, so they can run at any time
 * and do nothing without a player. Large gold and jade gains go through a timer first, and
 * OnDestroy has to cancel those timers and undo the count that OnCreate added to
 * CurrencyDiplayBlockMgr.
 */
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"

#include "Engine/ui/RectTransform.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItemSTMA.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/PlayerLevel.h"

namespace LumoGame {
namespace {

using Type = TopDisplayItemType;

// Paired by index with kEntryTypes, so a new entry needs a line at the same place in both arrays
// and a larger size on both. A forgotten line still compiles and leaves a null path or a zero type
// at the end.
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

// How long the old number stays after a large gain, passed to the one-shot timer in DelayRefresh.
constexpr float kRefreshDelay = 1.5f;
// The stamina limit used when MaxStma finds no row for the level or for the one before it.
constexpr uint32_t kDefaultMaxStma = 20;

// The currency whose table row gives an entry its icon and its tip; none for the sprite-only entries.
std::optional<ResDef::CurrencyType> CurrencyOf(Type type) {
  using enum ResDef::CurrencyType;
  switch (type) {
    case Type::TOP_DIS_ITEM_TYPE_EXP:
      return CURRENCY_EXP;
    case Type::TOP_DIS_ITEM_TYPE_STMA:
      return CURRENCY_STMA;
    case Type::TOP_DIS_ITEM_TYPE_GOLD:
      return CURRENCY_GOLD;
    case Type::TOP_DIS_ITEM_TYPE_DIAMOND:
      return CURRENCY_DIAMOND;
    case Type::TOP_DIS_ITEM_TYPE_QIHUN:
      return CURRENCY_EQUIP_CURRENCY;
    case Type::TOP_DIS_ITEM_TYPE_LINGSHI:
      return CURRENCY_SUIJIAOYIN;
    case Type::TOP_DIS_ITEM_TYPE_QUNYINGBI:
      return CURRENCY_CARDCHIP;
    case Type::TOP_DIS_ITEM_TYPE_WuGuan:
      return CURRENCY_WUGUAN_SCORE;
    case Type::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO:
      return CURRENCY_MYSTICAL_GROTTO_CRYSTAL;
    case Type::TOP_DIS_ITEM_TYPE_GREATADVENTURE:
      return CURRENCY_GREAT_ADVENTURE_REEL;
    default:
      // An empty result sends SetEntryIcon on to SpriteOf and makes OpenCurrencyTip return without
      // a tip.
      return std::nullopt;
  }
}

const char* SpriteOf(Type type) {
  switch (type) {
    case Type::TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI:
      return "icon_nddq";
    case Type::TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI:
      return "icon_dhdq";
    case Type::TOP_DIS_ITEM_TYPE_LONG_SHI:
      return "icon_yuanshen_ys";
    case Type::TOP_DIS_ITEM_TYPE_FABAO_HUNLING_JIEJING:
      return "icon_hl_lhjj";
    default:
      // Null tells SetEntryIcon that there is no fixed sprite either, so the entry keeps the icon
      // it has.
      return nullptr;
  }
}

std::string Thousands(uint64_t value) { return TextConfigMgr::Instance().GetThousandFormatStr(value); }

}  // namespace

void CurrencyDisplayBlock::ScriptGenerator() {
  Bind(m_rectTrfLayout, "top/layout");
  for (size_t i = 0; i < kEntryPaths.size(); ++i) {
    engine::Node* node = nullptr;
    Bind(node, kEntryPaths[i]);
    CurrencyDisplayBlockItem* item = nullptr;
    // Stamina needs the derived widget because UpdateSTMA sets a recovery time, which it does only
    // when its cast to that class succeeds.
    if (kEntryTypes[i] == Type::TOP_DIS_ITEM_TYPE_STMA) {
      item = CreateWidget<CurrencyDisplayBlockItemSTMA>(node);
    } else {
      item = CreateWidget<CurrencyDisplayBlockItem>(node);
    }
    // Keyed by the numeric type. SetShowType uses the same number as a bit position, and the
    // default visibility in OnCreate compares it with the jade type.
    m_dicItems[static_cast<int32_t>(kEntryTypes[i])] = item;
  }
  Bind(m_goAnimeNode, "m_goAnimeNode");
  engine::Node* unused = nullptr;
  Bind(unused, "m_goAnimeNode/m_goMask");
  Bind(unused, "m_goAnimeNode/m_imgIconAnime");
  Bind(unused, "m_goAnimeNode/m_imgIconAnime/m_textNumAnime");
}

void CurrencyDisplayBlock::OnCreate() {
  // Each entry learns its type here, and one shared handler serves them all because the callback
  // passes the type back to ClickCB.
  for (auto& [type, item] : m_dicItems) {
    item->InitUI(static_cast<Type>(type));
    item->SetCallBack(lumo::Callback<void(Type)>(this, &CurrencyDisplayBlock::ClickCB));
  }
  m_goAnimeNode->SetActive(false);
  for (auto& [type, item] : m_dicItems) {
    SetEntryIcon(static_cast<Type>(type), *item);
  }
  // The first fill comes before the events are registered, so the bar has its numbers without
  // waiting for a change.
  RefreshAll();
  RegisterEvents();
  // Clicks are open on a fresh bar. NoClickCB therefore has to be called after creation, or this
  // line undoes it.
  m_blockClick.fill(false);
  for (auto& [type, item] : m_dicItems) {
    // By default only the types numbered up to jade are visible; an owner that wants another set
    // calls SetShowType.
    item->gameObject()->SetActive(type <= static_cast<int32_t>(Type::TOP_DIS_ITEM_TYPE_DIAMOND));
  }
  RebuildLayout();
  // While this count is above zero, gains can play their effects. It must be matched by exactly
  // one Destroy, which OnDestroy makes.
  CurrencyDiplayBlockMgr::Instance().Add();
}

void CurrencyDisplayBlock::OnDestroy() {
  // A gain shortly before the bar closes can leave a refresh waiting, so both timers are cancelled
  // here.
  GameTimerMgr::Instance().DestroyTimer(m_goldTweenTimer);
  GameTimerMgr::Instance().DestroyTimer(m_diamondTweenTimer);
  CurrencyDiplayBlockMgr::Instance().Destroy();
}

void CurrencyDisplayBlock::RebuildLayout() {
  if (auto* rect = m_rectTrfLayout->GetComponent<engine::ui::RectTransform>()) {
    // Rebuilt at once, so that positions read straight after a visibility change, as through
    // GetItemPosByType, already reflect the new row.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

CurrencyDisplayBlockItem* CurrencyDisplayBlock::Item(Type type) const {
  auto found = m_dicItems.find(static_cast<int32_t>(type));
  // Null for a type that has no entry; the methods that use this lookup test for it.
  return found == m_dicItems.end() ? nullptr : found->second;
}

void CurrencyDisplayBlock::SetShowType(uint32_t mask) {
  for (auto& [type, item] : m_dicItems) {
    // The mask has one bit for each type number, and an entry whose bit is clear is hidden. A mask
    // of 12 has bits 2 and 3 set, so only the entries with type numbers 2 and 3 show. Type numbers
    // must stay below 32 for the shift to be valid.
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
  auto* group = m_rectTrfLayout->GetComponent<engine::ui::HorizontalLayoutGroup>();
  if (group == nullptr) {
    return;
  }
  // Works on a copy of the current padding and writes it back whole, so the three sides not named
  // by the mode keep their values.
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

void CurrencyDisplayBlock::NoClickCB() { m_blockClick.fill(true); }

engine::Vec3 CurrencyDisplayBlock::GetItemPosByType(Type type) const {
  engine::Transform* transform = GetItemTsfByType(type);
  // A missing entry gives the zero vector, which a caller cannot tell from an entry that really
  // stands there. GetItemTsfByType returns null instead when that difference matters.
  return transform == nullptr ? engine::Vec3(0) : transform->Position();
}

engine::Transform* CurrencyDisplayBlock::GetItemTsfByType(Type type) const {
  CurrencyDisplayBlockItem* item = Item(type);
  return item == nullptr ? nullptr : item->transform();
}

void CurrencyDisplayBlock::ClickCB(Type type) {
  auto index = static_cast<size_t>(type);
  // The flags are indexed by type number, and a type beyond the array counts as not blocked.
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
    case Type::TOP_DIS_ITEM_TYPE_QIHUN:
    case Type::TOP_DIS_ITEM_TYPE_LINGSHI:
    case Type::TOP_DIS_ITEM_TYPE_WuGuan:
    case Type::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO:
    case Type::TOP_DIS_ITEM_TYPE_GREATADVENTURE:
      // These currencies have no purchase window here, so a click explains the item instead.
      OpenCurrencyTip(type);
      break;
    default:
      break;
  }
}

void CurrencyDisplayBlock::UpdateGold(CurrencyDisplayBlockItem* item) {
  // A caller may pass the entry to fill; without one, the bar's own gold entry is used. The other
  // Update methods with an item parameter work the same way.
  item = item != nullptr ? item : Item(Type::TOP_DIS_ITEM_TYPE_GOLD);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) {
    return;
  }
  item->SetVal(TextConfigMgr::Instance().GetThousandFormatStr(player->Gold));
  // The dot needs both an advertisement to claim and the GuaJi button open; either one alone
  // leaves it off.
  item->ShowRedNode(AdDataMgr::Instance().CheckRedPoint(AdType::AD_TYPE_GOLD) &&
                    GuaJiDataMgr::Instance().GetGuaJiBtnIsOpen());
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
  // The limit is the first gold tier, the same parameter CurrencyDiplayBlockMgr uses, so a gain
  // big enough for an effect is also the one that waits. With a limit of 100, going from 50 to 150
  // waits and going from 50 to 149 does not. The second test keeps a loss or an unchanged amount
  // immediate even if the parameter is zero or negative.
  bool delayed = static_cast<int64_t>(newVal) - oldVal >= first && newVal > oldVal;
  DelayRefresh(m_goldTweenTimer, "UpdateGold_Timer", delayed, &CurrencyDisplayBlock::RefreshGold);
}

void CurrencyDisplayBlock::OnDiamondChange(uint32_t oldVal, uint32_t newVal) {
  int64_t first = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::DiamondUiEffectFirst));
  // Same rule as for gold, measured against the first jade tier.
  bool delayed = static_cast<int64_t>(newVal) - oldVal >= first && newVal > oldVal;
  DelayRefresh(m_diamondTweenTimer, "UpdateDiamond_Timer", delayed, &CurrencyDisplayBlock::RefreshDiamond);
}

// A large gain changes the number after its gain effect; a small one or a loss at once. A newer timer
// cancels the one it replaces, so no timer is left behind to fire after the bar is gone.
void CurrencyDisplayBlock::DelayRefresh(GameTimerPtr& timer, const char* name, bool delayed,
                                        void (CurrencyDisplayBlock::*refresh)()) {
  // An immediate refresh does not cancel a timer that is already waiting, so the refresh runs once
  // more when that timer fires.
  if (!delayed) {
    (this->*refresh)();
    return;
  }
  GameTimerMgr::Instance().DestroyTimer(timer);
  // Each currency has its own timer variable, so a jade gain does not cancel a waiting gold
  // refresh. Several large gains in a row restart the wait, and the number changes once, after the
  // last of them.
  timer = GameTimerMgr::Instance().CreateOnceTimer(name, kRefreshDelay, lumo::Callback<void()>(this, refresh));
}

void CurrencyDisplayBlock::RegisterEvents() {
  using Ev = IActorLogicEvent_Event;
  AddUIEvent(Ev::OnMainPlayerGoldChange, &CurrencyDisplayBlock::OnGoldChange);
  AddUIEvent(Ev::OnMainPlayerDiamondChange, &CurrencyDisplayBlock::OnDiamondChange);
  AddUIEvent(Ev::OnMainPlayerLevelChange, &CurrencyDisplayBlock::RefreshLevel);
  AddUIEvent(Ev::OnMainPlayerExpChange, &CurrencyDisplayBlock::RefreshExp);
  AddUIEvent(Ev::OnMainPlayerSTMAChange, &CurrencyDisplayBlock::RefreshSTMA);
  // UpdateSTMA uses the time of the last recovery as well as the amount, so a change of either
  // calls for a refresh.
  AddUIEvent(Ev::OnMainPlayerLastAddStmaTimeChange, &CurrencyDisplayBlock::RefreshSTMA);
  AddUIEvent(Ev::OnMainPlayerQiHunChange, &CurrencyDisplayBlock::OnQiHunChange);
  AddUIEvent(Ev::OnMainPlayerSuiJiaoYinChange, &CurrencyDisplayBlock::OnSuiJiaoYinChange);
  AddUIEvent(Ev::OnMainPlayerQiYuanZhenQiChange, &CurrencyDisplayBlock::OnQiYuanZhenQiChange);
  AddUIEvent(Ev::OnMainPlayerQiHunZhenQiChange, &CurrencyDisplayBlock::OnQiHunZhenQiChange);
  AddUIEvent(Ev::OnMainPlayerQunYingBiChange, &CurrencyDisplayBlock::OnCardChipChange);
  AddUIEvent(Ev::OnMainPlayerWuGuanChange, &CurrencyDisplayBlock::OnWuGuanChange);
  AddUIEvent(Ev::OnMainPlayerMysticalGrottoChange, &CurrencyDisplayBlock::OnMysticalGrottoChange);
  AddUIEvent(Ev::OnMainPlayerGreatAdventureChange, &CurrencyDisplayBlock::OnGreatAdventureChange);
  AddUIEvent(IADLogic_Event::OnADDataChange, &CurrencyDisplayBlock::OnAdChange);
  AddUIEvent(IADLogic_Event::AdCfgChg, &CurrencyDisplayBlock::OnAdChange);
  // The gold entry's dot depends on GuaJiDataMgr too, so this data matters to the bar even when no
  // currency has changed.
  AddUIEvent(ICommUI_Event::UpdataGuaJiData, &CurrencyDisplayBlock::OnGuaJiDataChange);
  // LongShi has no change event: no message fills it, so its entry shows the value at creation.
}

// Fills entries whether or not they are visible, since SetShowType only switches nodes on and off
// and does not update any number.
void CurrencyDisplayBlock::RefreshAll() {
  UpdateExp();
  UpdateSTMA();
  UpdateGold();
  UpdateDiamond();
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_QIHUN);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_LINGSHI);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_LONG_SHI);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_FABAO_HUNLING_JIEJING);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_QUNYINGBI);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_GREATADVENTURE);
  UpdatePlayerValue(Type::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO);
}

void CurrencyDisplayBlock::SetEntryIcon(Type type, CurrencyDisplayBlockItem& item) {
  // A currency type never falls back to a sprite: if its table row is missing, the entry simply
  // keeps its present icon.
  if (std::optional<ResDef::CurrencyType> currency = CurrencyOf(type)) {
    if (const auto* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(*currency))) {
      item.SetIcon(row->Icon);
    }
  } else if (const char* sprite = SpriteOf(type)) {
    item.SetIcon(sprite);
  }
}

void CurrencyDisplayBlock::UpdateExp(CurrencyDisplayBlockItem* item) {
  item = item != nullptr ? item : Item(Type::TOP_DIS_ITEM_TYPE_EXP);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) return;
  // The level is written even when the table has no row for it; only the progress bar then stays
  // as it was. With 30 experience in a level whose row says 120, the bar gets 30 out of 120.
  item->SetIconText(std::to_string(player->Level()));
  if (const ResDef::PlayerExpConfig* row = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(player->Level())) {
    item->SetProgress(static_cast<float>(player->Exp), static_cast<float>(row->Exp));
  }
}

uint32_t CurrencyDisplayBlock::MaxStma(uint32_t level) {
  PlayerExpConfigMgr& cfg = PlayerExpConfigMgr::Instance();
  if (const ResDef::PlayerExpConfig* row = cfg.GetPlayerExpConfig(level)) return row->MaxStma;
  // A level past the end of the table borrows the row before it: if the last row is 60, level 61
  // uses the limit of 60, while level 62 gets the default. The test for level 0 stops the unsigned
  // subtraction from wrapping to a huge level.
  if (const ResDef::PlayerExpConfig* row = level > 0 ? cfg.GetPlayerExpConfig(level - 1) : nullptr) {
    return row->MaxStma;
  }
  return kDefaultMaxStma;
}

void CurrencyDisplayBlock::UpdateSTMA(CurrencyDisplayBlockItem* item) {
  item = item != nullptr ? item : Item(Type::TOP_DIS_ITEM_TYPE_STMA);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) return;
  uint32_t maxStma = MaxStma(player->Level());
  item->SetProgress(static_cast<float>(player->Stma), static_cast<float>(maxStma));
  // The text shows amount and limit, such as 15/20, and is not capped, so stamina above the limit
  // reads as 25/20.
  item->SetVal(lumo::Format("{0}/{1}", player->Stma, maxStma));
  if (auto* stma = dynamic_cast<CurrencyDisplayBlockItemSTMA*>(item)) {
    auto interval =
        ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::StmaRecoveryInterval));
    // The next recovery is the last one plus the configured interval: 1000 and 300 give 1300. A
    // negative interval counts as 0, because the cast to unsigned would otherwise turn it into a
    // very large time.
    stma->SetRecoverTime(player->LastAddStmaTime + static_cast<uint32_t>(std::max<int64_t>(interval, 0)));
  }
  item->ShowRedNode(AdDataMgr::Instance().CheckRedPoint(AdType::AD_TYPE_STMA));
}

// The stamina and gold entries' red dots follow the advertisements.
void CurrencyDisplayBlock::OnAdChange() {
  UpdateSTMA();
  UpdateGold();
}

// Serves the entries that show a plain amount with thousands separators. Some amounts are fields
// of PlayerData and others come from GetMoney by currency type, so a new entry needs its own case
// here; without one, the call leaves its number untouched.
void CurrencyDisplayBlock::UpdatePlayerValue(Type type) {
  CurrencyDisplayBlockItem* item = Item(type);
  PlayerData* player = CurPlayerData();
  if (item == nullptr || player == nullptr) return;
  switch (type) {
    case Type::TOP_DIS_ITEM_TYPE_QIHUN:
      item->SetVal(Thousands(player->QiHun));
      break;
    case Type::TOP_DIS_ITEM_TYPE_LINGSHI:
      item->SetVal(Thousands(player->SuiJiaoYin));
      break;
    case Type::TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI:
      item->SetVal(Thousands(player->QiYuanZhenQi));
      break;
    case Type::TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI:
      item->SetVal(Thousands(player->QiHunZhenQi));
      break;
    case Type::TOP_DIS_ITEM_TYPE_LONG_SHI:
      item->SetVal(Thousands(player->LongShi));
      break;
    case Type::TOP_DIS_ITEM_TYPE_FABAO_HUNLING_JIEJING:
      item->SetVal(Thousands(player->HunLingJieJing));
      break;
    case Type::TOP_DIS_ITEM_TYPE_QUNYINGBI:
      item->SetVal(Thousands(player->GetMoney(ResDef::CurrencyType::CURRENCY_CARDCHIP)));
      break;
    case Type::TOP_DIS_ITEM_TYPE_GREATADVENTURE:
      item->SetVal(Thousands(player->GetMoney(ResDef::CurrencyType::CURRENCY_GREAT_ADVENTURE_REEL)));
      break;
    case Type::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO:
      item->SetVal(Thousands(player->GetMoney(ResDef::CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL)));
      break;
    default:
      break;
  }
}

// The feature currencies open the tip of the item that stands for them, with the amount held.
void CurrencyDisplayBlock::OpenCurrencyTip(Type type) {
  std::optional<ResDef::CurrencyType> currency = CurrencyOf(type);
  PlayerData* player = CurPlayerData();
  // The tip needs a currency, a player and a table row; if one of them is missing, the click has
  // no effect.
  if (!currency || player == nullptr) return;
  const auto* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(*currency));
  if (row == nullptr) return;
  // The row's ItemId links the currency to an item, which is what the tip describes. The amount is
  // narrowed to a signed 32-bit number for the call.
  RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(row->ItemId), 0, true,
                                   static_cast<int32_t>(player->GetMoney(*currency)));
}

}  // namespace LumoGame
