/*
 * Shows the running idle tour and sends the player's requests about it. OnCreate reads the cap,
 * the price and the currencies, then passes the last stored push through RefreshTourInfo, the same
 * handler that later pushes reach by event. Between pushes a one-second timer advances the shown
 * time locally up to the cap. The fast-tour and receive buttons change nothing here themselves:
 * they send a request, open the stamina purchase or show a tip, and new contents arrive with the
 * next push.
 */
#include "GameLogic/homeroad/tour/MainTourUI.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

int32_t IntParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

}  // namespace

void MainTourUI::ScriptGenerator() {
  Bind(m_goNull, "m_bg/m_goNull");
  Bind(m_rectItemRoot, "m_bg/m_contentBg/Viewport/m_rectItemRoot");
  Bind(m_itemReward, "m_bg/m_contentBg/Viewport/m_rectItemRoot/m_itemReward");
  Bind(m_goOne, "m_bg/m_goOne");
  Bind(m_imgIconOne, "m_bg/m_goOne/m_imgIconOne");
  Bind(m_textOne, "m_bg/m_goOne/m_textOne");
  Bind(m_goTwo, "m_bg/m_goTwo");
  Bind(m_imgIconTwo, "m_bg/m_goTwo/m_imgIconTwo");
  Bind(m_textTwo, "m_bg/m_goTwo/m_textTwo");
  Bind(m_textConsume, "m_textConsume");
  Bind(m_textTime, "m_textTime");
  Bind(m_itemTourRedNode, "m_btnTour/m_itemTourRedNode");
  Bind(m_itemReceiveRedNode, "m_btnReceive/m_itemReceiveRedNode");
  Bind(m_btnCloseTip, "m_btnCloseTip");
  BindButtons();
  // The bound reward node is only the template FillList builds the reward items from, so it must
  // not show itself.
  m_itemReward->SetActive(false);
}

void MainTourUI::BindButtons() {
  // Closing is handed to the ILevelUI listeners instead of closing the window here.
  OnClick("m_bg/m_btnClose", [] { GameEvent::Get<ILevelUI>()->OnCloseTourUI(); });
  OnClick("m_btnTour", &MainTourUI::OnClickTour);
  OnClick("m_btnReceive", &MainTourUI::OnClickReceive);
  OnClick("m_btnInfo", [this] { ShowTip(true); });
  OnClick("m_btnCloseTip", [this] { ShowTip(false); });
}

void MainTourUI::RegisterEvent() { AddUIEvent(ILevelUI_Event::OnRefreshTourInfo, &MainTourUI::RefreshTourInfo); }

void MainTourUI::OnCreate() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const ResDef::PlayerExpConfig* exp = PlayerExpConfigMgr::Instance().GetPlayerExpConfigSafely(player->Level());
  const std::optional<int32_t> price = TourDataMgr::FastTourPrice();
  if (exp == nullptr || !price) return;  // missing rows: the template's price stays
  // Must be set before RefreshTourInfo runs below: with the initial cap of 0 the time would be
  // clamped to 0 and no timer would start.
  m_timeMax = IntParam(ResDef::FuncIdDef::GuaJiMaxTime);
  m_quickTourTiLi = *price;
  m_textConsume->SetText(TextConfigMgr::Instance().GetText(TextDefine::LabelId21180034, {*price}));
  const auto& drops = exp->HangDropCurrency;
  // The second currency is tried only after the first was found, so the second group is never
  // switched on alone.
  if (ShowCurrency(drops[0].Type, drops[0].Num, *m_goOne, *m_imgIconOne, *m_textOne)) {
    ShowCurrency(drops[1].Type, drops[1].Num, *m_goTwo, *m_imgIconTwo, *m_textTwo);
  }
  const auto& tour = TourDataMgr::Instance();
  // Before the role's first push there is nothing to show; the refresh event fills the window when
  // the push comes.
  if (const auto* rewards = tour.AwardItemData()) RefreshTourInfo(tour.TourStarTimestamp(), *rewards);
}

// Returns false and leaves the group untouched when the currency type has no config row; otherwise
// switches the group on and fills its icon and amount.
bool MainTourUI::ShowCurrency(int32_t type, int32_t num, engine::Node& group, engine::ui::Image& icon,
                              engine::ui::Text& text) {
  const ResDef::CurrencyTypeConfig* currency =
      ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(type));
  if (currency == nullptr) return false;
  group.SetActive(true);
  UISpriteHelper::Instance().SetSprite(icon, currency->Icon);
  text.SetText(TextConfigMgr::Instance().GetText(TextDefine::LabelId21180029, {num}));
  return true;
}

void MainTourUI::RefreshTourInfo(uint32_t startTime, const net::CSBootyAwardList& rewards) {
  // Elapsed seconds, held at 0 when the start lies ahead of the local idea of server time: start
  // 1000 and now 4600 give 3600, while now 998 gives 0 instead of -2.
  m_time = std::max<int32_t>(0, TimeUtil::GetServerSeconds() - static_cast<int32_t>(startTime));
  // One timer serves the window: it is made on the first refresh that finds the tour below its
  // cap, and later refreshes reuse it.
  if (m_tourTimer == nullptr && m_time < m_timeMax) m_tourTimer = AddLoopTimer(1, &MainTourUI::OnTourTimer);
  m_time = std::min(m_time, m_timeMax);
  ShowTime();
  const auto& awards = rewards.AwardItem;
  FillList(m_rewardList, awards.size(), &m_rectItemRoot->GetTransform(), m_itemReward,
           [&](RewardItemEx& item, size_t i) {
             // The click callback below runs long after this lambda has returned, so it captures
             // its own copy of the show data.
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
             item.InitItem(&show);
             item.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                 &item, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
           });
  m_itemTourRedNode->SetActive(TourDataMgr::Instance().IsShowFastTourRedDot());
  // The receive dot and the empty hint are opposites, both decided by the same award count.
  m_itemReceiveRedNode->SetActive(rewards.AwardItemCnt() != 0);
  m_goNull->SetActive(rewards.AwardItemCnt() == 0);
}

void MainTourUI::ShowTime() {
  m_textTime->SetText(TextConfigMgr::Instance().GetText(
      TextDefine::LabelId21180035, {TimeUtil::GetFormatTime(m_time, FormatTimeType::DayToHourMinSecType, ":")}));
}

// Counts by itself rather than reading the server time again; each push sets the value anew
// through RefreshTourInfo.
void MainTourUI::OnTourTimer() {
  // At the cap the timer still fires but does nothing, so a push with a later start resumes the
  // counting without a new timer.
  if (m_time >= m_timeMax) return;
  ++m_time;
  ShowTime();
}

// Three outcomes in order: enough stamina sends the request, otherwise a purchase left today opens
// the stamina shop, otherwise a tip. With a price of 5, a balance of 5 sends the request; a
// balance of 3 with 2 of 4 purchases used opens the shop, and with 4 of 4 used shows the tip.
void MainTourUI::OnClickTour() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // Compares with the price read in OnCreate, which is not refreshed while the window stays open.
  if (player->GetMoney(ResDef::CurrencyType::CURRENCY_STMA) >= static_cast<uint32_t>(m_quickTourTiLi)) {
    LevelNetMsgMgr::Instance().DrawQuickTourBootyReq();
  } else if (IntParam(ResDef::FuncIdDef::DailyBuyStmaMaxCount) - player->DailyBuyStmaCount > 0) {
    GameEvent::Get<IShopUI>()->ShowBuySTMAUI();
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180032);
  }
}

void MainTourUI::OnClickReceive() {
  // Judged by the items built at the last refresh, so a click before any push only shows the tip.
  if (!m_rewardList.empty()) {
    LevelNetMsgMgr::Instance().DrawHangTourBootyReq();
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180033);
  }
}

void MainTourUI::ShowTip(bool show) { m_btnCloseTip->SetActive(show); }

}  // namespace LumoGame
