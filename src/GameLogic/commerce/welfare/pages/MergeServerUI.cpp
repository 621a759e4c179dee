/*
 * Fills the merge-server page from WelfareDataMgr and sends its two requests, unlock and claim,
 * through WelfareNetMgr. Refresh gives each configured day a row; the row looks up its day's
 * state, derives label, buttons and reward marks from it, and keeps it for the click handler to
 * branch on. The page and its rows share one tip panel, so the page button and a row's button open
 * the same one. Sending a request changes nothing on screen; the rows follow when a welfare event
 * runs Refresh again.
 */
#include "GameLogic/commerce/welfare/pages/MergeServerUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A day's state as GetMergeServerStateByDay returns it. The rows treat 0 as nothing to claim, 1 as
// claimable, 2 as normal rewards taken with the lucky-bag ones still open, and 3 as all taken.
constexpr uint8_t kStateNone = 0;
constexpr uint8_t kStateAward = 1;
constexpr uint8_t kStateAwardContinue = 2;
constexpr uint8_t kStateAwarded = 3;

bool Unlocked() { return WelfareDataMgr::Instance().MergeServerActData().IsUnLock == 1; }

}  // namespace

// ---- MergeServerUIBoxTip ----

void MergeServerUIBoxTip::ScriptGenerator() {
  Bind(m_tfContent, "m_goPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_itemRewardItem, "m_goPanel/ScrollView/Viewport/m_tfContent/m_itemRewardItem");
  Bind(m_textGetFuDai, "m_goPanel/m_btnGetFuDai/m_textGetFuDai");
  Bind(m_imgGetFuDai, "m_goPanel/m_btnGetFuDai/m_imgGetFuDai");
  // This node is only the pattern handed to FillList, so it is hidden to keep it from showing as a
  // reward of its own.
  m_itemRewardItem->SetActive(false);
  OnClick("m_goPanel/m_btnGetFuDai", &MergeServerUIBoxTip::OnClickUnlock);
  OnClick("m_btnClosePanel", [this] { Show(false); });
}

// Reads price, currency icon and rewards anew on each call, so both callers run it just before
// Show(true) and the tip opens with current data.
void MergeServerUIBoxTip::Init() {
  const auto& cfg = WelfareDataMgr::Instance().MergeServerActCfg();
  m_textGetFuDai->SetText(std::to_string(cfg.UnlockMoney));
  UISpriteHelper::Instance().SetSprite(*m_imgGetFuDai,
                                       UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(cfg.UnlockMoneyType)));
  const std::vector<net::CSBootyAwardItem> awards = WelfareDataMgr::Instance().GetUnlockFuDaiAwardList();
  FillList(m_items, awards.size(), &m_tfContent->GetTransform(), m_itemRewardItem, [&](RewardItem& item, size_t i) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
    item.InitItem(&show, false, true);
  });
}

// Sends the request only if the currency check passes. The tip stays open after sending; the
// unlock event closes it through UnLockMergeServerData.
void MergeServerUIBoxTip::OnClickUnlock() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const auto& cfg = WelfareDataMgr::Instance().MergeServerActCfg();
  if (player->CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cfg.UnlockMoneyType), cfg.UnlockMoney, true)) {
    WelfareNetMgr::Instance().ReqMergeServerUnlockFudai();
  }
}

// ---- MergeServerAwardItem ----

void MergeServerAwardItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  Bind(m_goGot, "m_goGot");
  Bind(m_goCanGet, "m_goCanGet");
  Bind(m_goLock, "m_goLock");
  // The handler is bound before any award is set, hence the check. It reads m_award at the time of
  // the click, so it follows the latest SetValue.
  OnClick("animeNode", [this] {
    if (m_award) RewardItemEquip::ClickItemFunc(nullptr, &*m_award, 0, true, false);
  });
}

void MergeServerAwardItem::SetValue(bool bForward, bool isLock, uint8_t state, const net::CSBootyAwardItem& award) {
  // Stored first, because InitItem below and the click handler take a pointer into this member,
  // not to the caller's award.
  m_award = award;
  // State 2 splits the two kinds: a normal reward shows as got, while a lucky-bag reward is
  // claimable once unlocked. In state 1 with the bag still locked, the normal reward is claimable
  // and the lucky-bag one shows the lock alone.
  m_goGot->SetActive((bForward && state == kStateAwardContinue) || state == kStateAwarded);
  m_goLock->SetActive(isLock);
  m_goCanGet->SetActive(bForward ? state == kStateAward
                                 : (state == kStateAward || state == kStateAwardContinue) && !isLock);
  InitItem(&*m_award, false);
}

bool MergeServerAwardItem::GotShown() const { return m_goGot->ActiveSelf(); }
bool MergeServerAwardItem::CanGetShown() const { return m_goCanGet->ActiveSelf(); }
bool MergeServerAwardItem::LockShown() const { return m_goLock->ActiveSelf(); }

// ---- MergeServerUIItem ----

void MergeServerUIItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_tfFuDaiAwardNode, "m_tfFuDaiAwardNode");
  Bind(m_btnGot, "BtnNode/m_btnGot");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_textDay, "m_textDay");
  m_goRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &MergeServerUIItem::OnClickGetBtn);
}

// The click handler acts on the m_curDay and m_curState stored here, not on a fresh lookup, so a
// row has to be filled again whenever its day's state changes.
void MergeServerUIItem::SetValue(const net::CSFuDaiActCfgEntry& entry, MergeServerUIBoxTip* tip) {
  m_entry = entry;
  m_fudaiTip = tip;
  const auto& data = WelfareDataMgr::Instance();
  m_curDay = static_cast<uint8_t>(entry.Day);
  m_curState = data.GetMergeServerStateByDay(m_curDay);
  m_btnGot->SetActive(m_curState == kStateAwarded);
  m_btnGet->SetActive(m_curState != kStateAwarded);
  m_textDay->SetText(G::R(TextDefine::ID_LABEL_MERGESERVER_DAY, TextConfigMgr::Instance().NumberToChinese(m_curDay)));
  // True while the row's day has not come: with the current day at 3, day 4 is ahead and day 3 is
  // not.
  const bool ahead = data.MergeServerDay() < m_curDay;
  std::string label;
  switch (m_curState) {
    case kStateNone:
      // A day that has come but has nothing to claim reads as "continue", in step with the click,
      // which opens the unlock tip for it.
      label = G::R(ahead ? TextDefine::ID_LABEL_ACHIEVE_UNDONE : TextDefine::ID_LABEL_CONTINUE);
      break;
    case kStateAward:
      // Measured against the activity data's Day, not MergeServerDay(). With Day at 3, a claimable
      // row for day 2 gets the BU_LING label and the row for day 3 the plain claim label.
      label = G::R(m_curDay < data.MergeServerActData().Day ? TextDefine::ID_LABEL_MERGESERVER_BU_LING
                                                            : TextDefine::ID_LABEL_ACHIEVE_GET);
      break;
    case kStateAwardContinue:
      label = G::R(TextDefine::ID_LABEL_CONTINUE);
      break;
    case kStateAwarded:
      label = G::R(TextDefine::ID_LABEL_FB_ALREADY_GET);
      break;
    // Any other state leaves the label empty, and OnClickGetBtn ignores it too.
    default:
      break;
  }
  m_textGet->SetText(label);
  // Grey marks exactly the case in which a click brings a message instead of a request or the tip.
  UISpriteHelper::SetGray(*m_btnGet, ahead && m_curState == kStateNone);
  FillList(m_mergeServerUINeedItems, entry.NormalBooty.AwardItem.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](MergeServerAwardItem& item, size_t i) {
             item.SetValue(true, false, m_curState, entry.NormalBooty.AwardItem[i]);
           });
  // Uses the same template as the normal rewards but another parent, and passes the lock state, so
  // these items stay locked until the bag is unlocked.
  FillList(m_fudaiAwardItems, entry.FuDaiBooty.AwardItem.size(), &m_tfFuDaiAwardNode->GetTransform(), m_goRewardItem,
           [&](MergeServerAwardItem& item, size_t i) {
             item.SetValue(false, !Unlocked(), m_curState, entry.FuDaiBooty.AwardItem[i]);
           });
}

void MergeServerUIItem::ShowTip() {
  if (m_fudaiTip == nullptr) return;
  m_fudaiTip->Init();
  m_fudaiTip->Show(true);
}

void MergeServerUIItem::OnClickGetBtn() {
  switch (m_curState) {
    case kStateNone:
      if (WelfareDataMgr::Instance().MergeServerDay() < m_curDay) {
        UIManager::ShowTipMsg(TextDefine::ID_LABEL_GUAJI_CAN_NOT_GET_REWARD);
      } else {
        ShowTip();
      }
      break;
    case kStateAward:
      WelfareNetMgr::Instance().ReqMergeServerGetAward(m_curDay);
      break;
    // Only lucky-bag rewards are left in this state, so claiming needs the unlock; without it the
    // click offers the unlock tip instead.
    case kStateAwardContinue:
      if (Unlocked()) {
        WelfareNetMgr::Instance().ReqMergeServerGetAward(m_curDay);
      } else {
        ShowTip();
      }
      break;
    case kStateAwarded:
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_FB_ALREADY_GET);
      break;
    default:
      break;
  }
}

// ---- MergeServerUI ----

void MergeServerUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  Bind(m_goFuDaiInfo, "m_goFuDaiInfo");
  Bind(m_btnFudai, "m_btnFudai");
  Bind(m_goUnlock, "m_goUnlock");
  m_goItem->SetActive(false);
  OnClick("m_btnRule", &MergeServerUI::OnRule);
  OnClick("m_btnFudai", &MergeServerUI::OnClickFudai);
}

void MergeServerUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdataMergeServerData, &MergeServerUI::Refresh);
  AddUIEvent(IWelfareUI_Event::UnLockMergeServerData, &MergeServerUI::UnLockMergeServerData);
}

void MergeServerUI::OnCreate() {
  // Created before Refresh, which hands the pointer to the rows; a row given null does nothing
  // when asked to show the tip.
  m_boxTip = CreateWidgetByType<MergeServerUIBoxTip>(&m_goFuDaiInfo->GetTransform(), false);
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::MergeServer));
  // Seconds to the activity's end, or 0 without an entry. The value is signed, so an end already
  // past gives a negative number: end 1000 at server time 1060 gives -60.
  const int64_t left = entry == nullptr ? 0 : static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  StartCountdown(m_textTime, left, TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                 TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  Refresh();
}

// Closes the tip with the page, so that it is not still open when the page shows again. The unlock
// handler calls this just for that effect.
void MergeServerUI::OnHidden() {
  if (m_boxTip != nullptr) m_boxTip->Show(false);
}

void MergeServerUI::Refresh() {
  const auto& days = WelfareDataMgr::Instance().GetMergeServerActCfgDic();
  FillList(m_mergeServerUIItems, days.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](MergeServerUIItem& item, size_t i) { item.SetValue(days[i].second, m_boxTip); });
  // The unlock button and the unlocked mark exclude each other, both driven by the same flag.
  m_btnFudai->SetActive(!Unlocked());
  m_goUnlock->SetActive(Unlocked());
}

void MergeServerUI::UnLockMergeServerData() {
  Refresh();
  OnHidden();
}

void MergeServerUI::OnClickFudai() {
  // Tries again if OnCreate got no tip; the second check covers a creation that fails once more.
  if (m_boxTip == nullptr) m_boxTip = CreateWidgetByType<MergeServerUIBoxTip>(&m_goFuDaiInfo->GetTransform(), false);
  if (m_boxTip == nullptr) return;
  m_boxTip->Init();
  m_boxTip->Show(true);
}

void MergeServerUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_RULE_CONTENT_MERGE_SERVER));
}

}  // namespace LumoGame
