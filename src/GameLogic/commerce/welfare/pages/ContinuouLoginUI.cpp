/*
 * Draws the login rewards with their claim state and sends the claim for a chosen day. Refresh,
 * run on opening and whenever the sign data event arrives, sorts the manager's list in place, then
 * draws the banner and the rows from it. The state of a day is always asked from WelfareDataMgr by
 * its day number; a claim changes nothing locally, so the row waits for the next refresh.
 */
#include "GameLogic/commerce/welfare/pages/ContinuouLoginUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// These are the values GetFestivalSignStateByDay is compared with. They are not in display order:
// SortList maps them to ranks of its own.
constexpr uint32_t kClaimed = 1;
constexpr uint32_t kClaimable = 2;
constexpr uint32_t kWaiting = 3;

}  // namespace

void ContinuouLoginUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_goAwarded, "BtnNode/m_goAwarded");
  m_goRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &ContinuouLoginUIItem::OnClickGetBtn);
}

void ContinuouLoginUIItem::SetValue(const net::CSFestivalSignActCfgEntry& entry) {
  // The entry is copied, so a later sort of the shared list cannot change which day this row's
  // button claims.
  m_entry = entry;
  m_textTitle->SetText(entry.Title);
  // The state is kept for the click as well, so the button acts on the same state the row was
  // drawn with.
  m_stateType = WelfareDataMgr::Instance().GetFestivalSignStateByDay(entry.Days);
  // A claimed row swaps its button for the awarded mark; a waiting row keeps the button, but gray
  // and labelled as not done.
  m_btnGet->SetActive(m_stateType != kClaimed);
  UISpriteHelper::SetGray(*m_btnGet, m_stateType == kWaiting);
  m_textGet->SetText(
      G::R(m_stateType == kClaimable ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  m_goAwarded->SetActive(m_stateType == kClaimed);
  const auto& awards = entry.BootyAwardList.AwardItem;
  FillList(m_awards, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](LimitChargeAwardItem& item, size_t i) { item.SetValue(awards[i]); });
}

void ContinuouLoginUIItem::OnClickGetBtn() {
  // The button of a waiting row is still there to be pressed, so the state is checked again and
  // only a claimable day is sent.
  if (!m_entry || m_stateType != kClaimable) return;
  WelfareNetMgr::Instance().SendFestivalSignActSignReq(static_cast<int32_t>(m_entry->Days));
}

void ContinuouLoginUI::ScriptGenerator() {
  Bind(m_textTitle, "ActiveImage/m_textTitle");
  Bind(m_textClaimed, "ActiveImage/ImgChargedDay/m_textCumCDay");
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
}

void ContinuouLoginUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdataFestivalSignData, &ContinuouLoginUI::Refresh);
}

void ContinuouLoginUI::OnCreate() {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::FestivalSign));
  if (entry != nullptr) {
    // The difference to server time is what the countdown runs on, so the device clock does not
    // set its start. Without an activity entry no countdown is started.
    StartCountdown(m_textTime, static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds(),
                   TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                   TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  }
  Refresh();
}

void ContinuouLoginUI::SortList(std::vector<net::CSFestivalSignActCfgEntry>& list) {
  const auto& data = WelfareDataMgr::Instance();
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const uint32_t sa = data.GetFestivalSignStateByDay(a.Days);
    const uint32_t sb = data.GetFestivalSignStateByDay(b.Days);
    // Claimable ranks 0, claimed 2 and anything else 1. If day 1 is claimed, days 2 and 4 are
    // claimable and day 3 waits, the rows run 2, 4, 3, 1.
    const int ra = sa == kClaimable ? 0 : sa == kClaimed ? 2 : 1;
    const int rb = sb == kClaimable ? 0 : sb == kClaimed ? 2 : 1;
    if (ra != rb) return ra < rb;
    return a.Days < b.Days;
  });
}

// The banner names the festival's login and how many of its gifts are claimed.
void ContinuouLoginUI::DrawBanner(const std::vector<net::CSFestivalSignActCfgEntry>& list) {
  const auto& data = WelfareDataMgr::Instance();
  // The count is taken from the states rather than from the row order, so it does not depend on
  // the sort. With 7 gifts and 2 of them claimed, the text receives 2 and 7.
  const auto claimed = std::count_if(list.begin(), list.end(), [&](const auto& entry) {
    return data.GetFestivalSignStateByDay(entry.Days) == kClaimed;
  });
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_WELFARE_FESTIVAL_SIGN_TITLE));
  m_textClaimed->SetText(G::R(TextDefine::ID_LABEL_WELFARE_FESTIVAL_SIGN_CLAIMED, claimed, list.size()));
}

void ContinuouLoginUI::Refresh() {
  auto& list = WelfareDataMgr::Instance().FestivalSignActCfgList();
  SortList(list);
  DrawBanner(list);
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](ContinuouLoginUIItem& item, size_t i) { item.SetValue(list[i]); });
}

}  // namespace LumoGame
