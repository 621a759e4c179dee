/*
 * Shows the snatch cells, the player's counters, the prizes of coming cells and the activity's
 * time left, and opens the side windows on events. The main window reads everything from
 * SnatchTreasureDataMgr and redraws whole on each data change, handing each cell widget its entry.
 * A cell keeps a copy of that entry and switches between a countdown to the next round and the
 * current round's fill. Clicks send requests through SnatchTreasureNetMgr, or open a window with
 * copied data, because windows load asynchronously. Init must give the main window its function
 * type, which decides between the charge and the consumption edition.
 */
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureNetMgr.h"
#include "GameLogic/activities/snatch/TreasureSideUIs.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kFuncChargeSnatch = 327;

SnatchTreasureDataMgr& SnatchData() { return SnatchTreasureDataMgr::Instance(); }

// A world missing from the directory gives an empty name, so the winner's line can still be built.
std::string SnatchWorldName(uint32_t worldId) {
  const WorldInfo* world = DataCenterSys::Instance().DirMgr().GetWorldInfo(static_cast<int32_t>(worldId));
  return world == nullptr ? std::string() : world->name;
}

int64_t SnatchNow() { return TimeUtil::GetServerSeconds(); }

}  // namespace

void ShowSnatchFill(engine::ui::Text& text, engine::ui::Slider& slider, const net::CSDuoBaoActCellDataEntry& entry,
                    const net::CSDuoBaoActCfgEntry* cfg) {
  // A missing configuration or a total of 0 counts as 1, which keeps the division below valid.
  const uint32_t total = cfg != nullptr && cfg->TotalTicketNum != 0 ? cfg->TotalTicketNum : 1;
  text.SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_SLIDER, entry.TicketNum, total));
  // 30 tickets of 120 fill the slider to 0.25. With 130 of 120 the slider stops at 1, while the
  // label is still given the real 130.
  slider.SetValue(std::clamp(static_cast<float>(entry.TicketNum) / static_cast<float>(total), 0.0f, 1.0f));
}

// ---- SnatchTreasureItem ----

void SnatchTreasureItem::ScriptGenerator() {
  engine::Node* rewardNode = nullptr;
  Bind(rewardNode, "m_tfItemReward/m_itemReward");
  rewardNode->GetTransform().SetSiblingIndex(0);
  m_rewardItem = CreateWidget<RewardItemEx>(rewardNode, true);
  Bind(m_imgOpenAward, "m_imgOpenAward");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textRemainRound, "m_textRemainRound");
  Bind(m_tfNextRoundInfo, "m_tfNextRoundInfo");
  Bind(m_textCurGetReward, "m_tfNextRoundInfo/m_textCurGetReward");
  Bind(m_textNextRoundTime, "m_tfNextRoundInfo/m_textNextRoundTime");
  Bind(m_tfCurRoundInfo, "m_tfCurRoundInfo");
  Bind(m_sliderValue, "m_tfCurRoundInfo/m_sliderValue");
  Bind(m_textSlider, "m_tfCurRoundInfo/m_textSlider");
  OnClick("m_tfCurRoundInfo/m_btnEnterSnatch", &SnatchTreasureItem::OnClickEnterSnatchBtn);
}

void SnatchTreasureItem::Init(const net::CSDuoBaoActCellDataEntry* entry) {
  if (entry == nullptr) return;
  // Copied, because the caller passes a pointer into the data manager's list, which the next cell
  // push replaces. The copy also lets the timer and the click handler work between pushes.
  m_actDataEntry = *entry;
  Refresh();
}

void SnatchTreasureItem::Refresh() {
  if (!m_actDataEntry) return;
  RefreshInfo();
  RefreshRoundInfo();
}

void SnatchTreasureItem::RefreshInfo() {
  const auto& entry = *m_actDataEntry;
  const auto* cfg = SnatchData().GetActCfgEntry(entry.CellID);
  // Cleared first, so that a cell without a configuration or a prize does not keep the title of
  // the entry it showed before.
  m_textTitle->SetText(std::string());
  // Only the first item of the cell's prize list is shown; its name also serves as the cell's
  // title.
  if (cfg != nullptr && !cfg->BootyList.AwardItem.empty() && m_rewardItem != nullptr) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(cfg->BootyList.AwardItem.front());
    m_rewardItem->InitItem(&show, false, true);
    // The id is taken out by value because the callback outlives the local show data.
    const int32_t itemId = show.ItemId;
    m_rewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        m_rewardItem, [itemId](RewardItemEx*) { RewardItemEquip::SimpleClickFunc(itemId); }));
    m_textTitle->SetText(show.ItemName);
  }
  m_textRemainRound->SetText(G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_REMAIN_ROUND,
                                  SnatchTreasureDataMgr::RemainRounds(entry.CurrRound, cfg)));
  // A non-zero award time turns on the opening mark and greys the prize icon. Both are set on
  // every refresh, so a reused cell returns to normal with its next entry.
  m_imgOpenAward->SetActive(entry.AwardTime != 0);
  if (m_rewardItem != nullptr) m_rewardItem->SetIconGray(entry.AwardTime != 0);
}

void SnatchTreasureItem::RefreshRoundInfo() {
  const auto& entry = *m_actDataEntry;
  // With the next round at 1000 and the server clock at 940, the cell waits 60 seconds. At 1000 or
  // later, or with a time of 0, the result is not positive and the fill is shown instead.
  m_recoverTime = static_cast<int64_t>(entry.NextRoundTime) - SnatchNow();
  const bool waiting = m_recoverTime > 0;
  m_tfNextRoundInfo->SetActive(waiting);
  m_tfCurRoundInfo->SetActive(!waiting);
  if (waiting) {
    m_textCurGetReward->SetText(
        G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_NAME_MAIN, SnatchWorldName(entry.WorldID), entry.RoleName));
    StartTimer();
    return;
  }
  // Reached only when no wait is left, so a countdown still running from an earlier entry is
  // stopped here as well.
  ShowSnatchFill(*m_textSlider, *m_sliderValue, entry, SnatchData().GetActCfgEntry(entry.CellID));
  StopTimer();
}

void SnatchTreasureItem::StartTimer() {
  m_inited = true;
  // Written at once, so the new time does not have to wait for the timer's next tick.
  m_textNextRoundTime->SetText(
      G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_NEXT_ROUND_TIME,
           TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::MinSecType, " : ")));
  // A running timer is kept. Refreshes during the wait would otherwise add more timers, each
  // taking a second off the same counter.
  if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = AddLoopTimer(1.0f, &SnatchTreasureItem::UpdateTime);
}

void SnatchTreasureItem::StopTimer() { KillTimer(m_gameTimer); }

// At the round's opening the cell turns to the new round's fill without waiting for a push.
void SnatchTreasureItem::UpdateTime() {
  if (!m_inited) {
    StopTimer();
    return;
  }
  // Counted down locally, one per tick; each refresh sets the value from the server clock again.
  // From 2, the first tick shows 1 and the second reaches 0 and ends the wait.
  --m_recoverTime;
  if (m_recoverTime > 0) {
    m_textNextRoundTime->SetText(
        G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_NEXT_ROUND_TIME,
             TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::MinSecType, " : ")));
    return;
  }
  // The stop must come before the refresh: if the server clock still shows time left,
  // RefreshRoundInfo starts a new timer, which a later stop would kill.
  StopTimer();
  RefreshRoundInfo();
}

void SnatchTreasureItem::OnClickEnterSnatchBtn() {
  if (!m_actDataEntry) return;
  const auto* cfg = SnatchData().GetActCfgEntry(m_actDataEntry->CellID);
  // Without a configuration the player's limit is unknown, so the click does nothing.
  if (cfg == nullptr) return;
  // The limit is the player's own for this cell: with a maximum of 50, a player at 49 may still
  // open the window and one at 50 gets the tip.
  if (m_actDataEntry->PlayerTicketNum >= cfg->MaxTicketNum) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SNATCH_TREASURE_MAX_BUY_NUM);
    return;
  }
  // The window appears later, when this cell may already hold another entry, so the callback
  // carries its own copy.
  const net::CSDuoBaoActCellDataEntry entry = *m_actDataEntry;
  UISys::Mgr().ShowWindowAsync<TreasureEnterUI>({[entry](TreasureEnterUI* window) {
    if (window != nullptr) window->Init(&entry);
  }});
}

// ---- SnatchTreasureUI ----

void SnatchTreasureUI::ScriptGenerator() {
  Bind(m_imgTitle, "m_rectContainer/m_imgTitle");
  Bind(m_textTime, "m_rectContainer/m_textTime");
  Bind(m_textTips, "m_rectContainer/m_textTips");
  Bind(m_tfTreasure, "m_rectContainer/ScrollTreasure/Viewport/m_tfTreasure");
  Bind(m_itemTreasure, "m_rectContainer/ScrollTreasure/Viewport/m_tfTreasure/m_itemTreasure");
  Bind(m_imgQuanIcon, "m_rectContainer/Counters/m_imgQuanIcon");
  Bind(m_textQuanNum, "m_rectContainer/Counters/m_textQuanNum");
  Bind(m_imgScoreIcon, "m_rectContainer/Counters/m_imgScoreIcon");
  Bind(m_textSocreNum, "m_rectContainer/Counters/m_textSocreNum");
  Bind(m_imgCurGetIcon, "m_rectContainer/Fetch/m_imgCurGetIcon");
  Bind(m_textCurGetNum, "m_rectContainer/Fetch/m_textCurGetNum");
  Bind(m_tfAwardNode, "m_rectContainer/ScrollAward/Viewport/m_tfAwardNode");
  Bind(m_itemReward, "m_rectContainer/ScrollAward/Viewport/m_tfAwardNode/m_itemReward");
  Bind(m_tfRedNode, "m_rectContainer/Fetch/m_btnGet/m_tfRedNode");
  OnClick("m_rectContainer/m_btnTip", &SnatchTreasureUI::OnClickTip);
  OnClick("m_rectContainer/Fetch/m_btnAdd", &SnatchTreasureUI::OnClickAdd);
  OnClick("m_rectContainer/Buttons/m_btnMyTreasure", &SnatchTreasureUI::OnClickMyTreasure);
  OnClick("m_rectContainer/Buttons/m_btnScoreShop", [] {
    GameEvent::Get<IMenPaiUI>()->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_SNATCH_TREASURE);
  });
  OnClick("m_rectContainer/Fetch/m_btnGet", [] { SnatchTreasureNetMgr::Instance().DuoBaoActFetchTicketReq(); });
  OnClick("m_rectContainer/m_btnClose", &SnatchTreasureUI::Close);
}

void SnatchTreasureUI::BindMemberProperty() {
  FitNotch("m_rectContainer");
  // Both nodes are the templates that FillList receives and lie inside the lists it fills, so they
  // are hidden to keep them from showing as blank entries.
  m_itemTreasure->SetActive(false);
  m_itemReward->SetActive(false);
}

void SnatchTreasureUI::RegisterEvent() {
  // A data change redraws everything except the time left, which runs on its own timer.
  AddUIEvent(ISnatchTreasureUI_Event::OnSnatchTreasureDataChange, &SnatchTreasureUI::Refresh);
}

void SnatchTreasureUI::OnDestroy() {
  KillTimer(m_gameTimer);
  // The red point is created on the first refresh, so a window closed before that has none to
  // destroy.
  if (m_goRed != nullptr) DestroyUIEffect(m_goRed);
  m_goRed = nullptr;
}

void SnatchTreasureUI::Init(int32_t funcType) {
  // Set before the refresh, because the icons, title and tips chosen there depend on the edition.
  m_funcType = funcType;
  Refresh();
  StartTimer();
}

// This one function type selects the charge edition; any other value gets the consumption icons
// and texts.
bool SnatchTreasureUI::IsChargeEdition() const { return m_funcType == kFuncChargeSnatch; }

void SnatchTreasureUI::Refresh() {
  RefreshSnatchItems();
  RefreshInfo();
  RefreshRewardItems();
  RefreshRedNode();
}

void SnatchTreasureUI::RefreshSnatchItems() {
  const auto& cells = SnatchData().GetCurCellDataEntries();
  // The entry's address is needed only during the call, since the cell copies what it points to.
  FillList(m_snatchTreasureItems, cells.size(), &m_tfTreasure->GetTransform(), m_itemTreasure,
           [&](SnatchTreasureItem& item, size_t i) { item.Init(&cells[i]); });
}

// The counters show the snatch tickets a put spends and the points it earns.
void SnatchTreasureUI::RefreshInfo() {
  const PlayerData* player = CurPlayerData();
  // Without player data both counters show 0.
  m_textQuanNum->SetText(std::to_string(player == nullptr ? 0 : player->DuoBaoTicket));
  m_textSocreNum->SetText(std::to_string(player == nullptr ? 0 : player->DuoBaoPoint));
  const bool charge = IsChargeEdition();
  auto& sprites = UISpriteHelper::Instance();
  // The ticket counter and the fetch panel take the same icon, so the two must change together
  // when an edition's sprite changes.
  sprites.SetSprite(*m_imgQuanIcon, charge ? "icon_dbq" : "icon_xfq");
  sprites.SetSprite(*m_imgCurGetIcon, charge ? "icon_dbq" : "icon_xfq");
  sprites.SetSprite(*m_imgTitle, charge ? "db_slogan_cz" : "db_slogan");
  m_textCurGetNum->SetText(std::to_string(SnatchData().GetSnatchTreasureToFetchTicket()));
  // Each edition shows its own rate: tickets for charging in one, tickets for diamonds in the
  // other.
  m_textTips->SetText(charge ? G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_CHARGE_TIPS, SnatchData().ChargeToTicket())
                             : G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_CONSUM_TIPS, SnatchData().ConsumToTicket()));
}

void SnatchTreasureUI::RefreshRewardItems() {
  const auto& awards = SnatchData().GetNextCellAwardList();
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             // The click callback holds its own copy of the prize, because each cell push clears
             // and rebuilds the list it comes from.
             const net::CSBootyAwardItem award = awards[i];
             icon.InitItem(&award, false);
             icon.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                 &icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award); }));
           });
}

void SnatchTreasureUI::RefreshRedNode() {
  // The effect is made once and then shown or hidden through its parent node. If creation gives
  // null, the next refresh tries again.
  if (m_goRed == nullptr) {
    m_goRed = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
    if (UIEffectHelper::IsAlive(m_goRed)) AddUIEffect(m_goRed);
  }
  // Visible while the count of tickets to fetch is not 0.
  m_tfRedNode->SetActive(SnatchData().CheckCanOperate());
}

// ---- The activity's time left ----

// The time left of the open entry, or of the delay after it; false without either.
bool SnatchTreasureUI::ShowTimeLeft() {
  // Works out the time from the server clock on every call, so no error builds up between ticks
  // and a move from the open period into the delay is picked up. It writes the text itself, and
  // its result tells the caller whether to keep the timer.
  const auto& activities = ActivityDataMgr::Instance();
  const bool delay = activities.IsActivityDelayDisappear(SnatchTreasureDataMgr::kActivityType);
  const auto* entry = delay ? activities.GetDelayActivityEntry(SnatchTreasureDataMgr::kActivityType)
                            : activities.GetActivityEntry(SnatchTreasureDataMgr::kActivityType);
  if (entry == nullptr) return false;
  m_inited = true;
  // With an end at 1000, a delay of 300 and the clock at 1100, the delay period has 200 seconds
  // left. Outside the delay only the end time counts.
  const int64_t end = static_cast<int64_t>(entry->EndTime) + (delay ? static_cast<int64_t>(entry->DelayTime) : 0);
  m_recoverTime = end - SnatchNow();
  if (m_recoverTime <= 0) {
    // Once the time is over the closing text stays on screen, and false stops the timer.
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return false;
  }
  const std::string left =
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ");
  m_textTime->SetText(delay ? G::R(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_END_DELAY_CLOSE, left)
                            : G::R(TextDefine::ID_LABEL_SNATCH_TREASURE_ACTIVITY_REMAIN_TIME, left));
  return true;
}

void SnatchTreasureUI::StartTimer() {
  // Init may run again on the same window, so the old timer goes first and two never run side by
  // side.
  KillTimer(m_gameTimer);
  if (ShowTimeLeft()) m_gameTimer = AddLoopTimer(1.0f, &SnatchTreasureUI::UpdateTime);
}

void SnatchTreasureUI::UpdateTime() {
  // Each tick redraws the time through ShowTimeLeft and ends the timer as soon as that finds no
  // entry or no time left.
  if (!m_inited || !ShowTimeLeft()) KillTimer(m_gameTimer);
}

void SnatchTreasureUI::OnClickTip() {
  const TextDefine rule = IsChargeEdition() ? TextDefine::ID_LABEL_SNATCH_TREASURE_CONSUM_RULE
                                            : TextDefine::ID_LABEL_SNATCH_TREASURE_CHARGE_RULE;
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(rule));
}

void SnatchTreasureUI::OnClickAdd() {
  // The charge edition leads to the quick purchase window, the other to the shop.
  if (auto* shop = GameEvent::Get<IShopUI>()) IsChargeEdition() ? shop->ShowQuickBuyUI() : shop->ShowShopUI();
}

// The reply to the player's records opens the record window; the server's records come beside it.
void SnatchTreasureUI::OnClickMyTreasure() {
  SnatchTreasureNetMgr::Instance().DuoBaoActPlayerRecordReq();
  SnatchTreasureNetMgr::Instance().DuoBaoActRecordReq();
}

// ---- Controller ----

void SnatchTreasureUIController::RegUIMessage() {
  // The data and network managers only raise these events; the controller turns them into windows,
  // so neither manager depends on a window class.
  AddEventListener(ISnatchTreasureUI_Event::ShowSnatchTreasureUI, this,
                   &SnatchTreasureUIController::ShowSnatchTreasureUI);
  AddEventListener(ISnatchTreasureUI_Event::ShowTreasureResultUI, this,
                   &SnatchTreasureUIController::ShowTreasureResultUI);
  AddEventListener(ISnatchTreasureUI_Event::ShowTreasureRecordUI, this,
                   &SnatchTreasureUIController::ShowTreasureRecordUI);
}

void SnatchTreasureUIController::ShowSnatchTreasureUI(int32_t funcType) {
  UISys::Mgr().ShowWindowAsync<SnatchTreasureUI>({[funcType](SnatchTreasureUI* window) {
    // The window may be null here, in which case there is nothing to set up.
    if (window != nullptr) window->Init(funcType);
  }});
}

void SnatchTreasureUIController::ShowTreasureResultUI(const net::CSDuoBaoActInputRes& res) {
  // The reply is captured by value, since the reference need not last until the window has loaded.
  UISys::Mgr().ShowWindowAsync<TreasureResultUI>({[res](TreasureResultUI* window) {
    if (window != nullptr) window->Init(res);
  }});
}

// Nothing is passed along: the data manager stores the records before it raises this event.
void SnatchTreasureUIController::ShowTreasureRecordUI() { UISys::Mgr().ShowWindowAsync<TreasureRecordUI>(); }

}  // namespace LumoGame
