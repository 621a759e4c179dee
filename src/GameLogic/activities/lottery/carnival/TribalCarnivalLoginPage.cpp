/*
 * Shows the sign-in days as sorted rows and sends their claims. Refresh copies the configured
 * days, sorts them by state and fills the rows, and each row looks up its own state to choose its
 * caption and sprite. Signing a missed day takes two steps: the events first store the day and set
 * a flag, and the next Refresh then presses that day's button. The day and the flag must therefore
 * be set before the data change that should lead to the claim.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLoginPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Ties one day state to its button; SetButton searches the table by state.
struct LoginButtonLook {
  int32_t state;
  TextDefine caption;
  const char* sprite;
};

// The current day without an entry keeps whatever its button showed.
constexpr LoginButtonLook kLoginButtonLooks[] = {
    {TribalCarnivalDataMgr::kMissed, TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOGIN_RESIGN, "common_btn_median_green"},
    {TribalCarnivalDataMgr::kReady, TextDefine::ID_LABEL_ACHIEVE_GET, "Com_btn_011"},
    {TribalCarnivalDataMgr::kClaimed, TextDefine::ID_LABEL_FB_ALREADY_GET, "blkh_image_003"},
    {TribalCarnivalDataMgr::kLaterDay, TextDefine::ID_LABEL_ACHIEVE_UNDONE, "blkh_image_003"},
};

}  // namespace

// ---- TribalCarnivalLoginItem ----

void TribalCarnivalLoginItem::ScriptGenerator() {
  Bind(m_bgImage, "m_btnBg");
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_textSevenDayTitle, "ImageTitle/m_textSevenDayTitle");
  Bind(m_textSevenProgess, "ImageTitle/m_textSevenProgess");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_btnImage, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  m_itemReward->SetActive(false);
  OnClick("m_btnBg", &TribalCarnivalLoginItem::OnClickBgBtn);
  OnClick("BtnNode/m_btnGet", &TribalCarnivalLoginItem::OnClickGetBtn);
}

void TribalCarnivalLoginItem::SetValue(const net::CSTCLoginCfgEntry& entry) {
  m_entry = entry;
  m_hasEntry = true;
  // The state is stored at fill time, so a click acts on what the row shows; a changed state needs
  // another SetValue.
  m_stateType = CarnivalData().GetLoginStateByDay(entry.LoginDays);
  const bool seventh = entry.LoginDays == TribalCarnivalLoginPage::kSeventhDay;
  // Both cases set all three nodes, since a reused row may have shown another kind of day before.
  m_textTitle->GetNode().SetActive(!seventh);
  m_textSevenDayTitle->GetNode().SetActive(seventh);
  m_textSevenProgess->GetNode().SetActive(seventh);
  if (seventh) {
    // Counts the days claimed so far and not the current day: 3 claimed days read 3/7.
    m_textSevenProgess->SetText(G::R("{0}/7", CarnivalData().GetCurrentGotLoginDay()));
  } else {
    m_textTitle->SetText(G::R(TextDefine::ID_LABEL_SEVEN_DAY_UI_DAY_ITEM_DAY_TEXT, entry.LoginDays));
  }
  UISpriteHelper::SetGray(*m_btnImage, m_stateType == TribalCarnivalDataMgr::kClaimed);
  SetButton(m_stateType);
  UISpriteHelper::Instance().SetSprite(*m_bgImage, seventh ? "blkh_image_002" : "Com_clip_tongyongkuang003");
  const auto& awards = entry.BootyAwardList.AwardItem;
  FillList(m_resPanels, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](LimitChargeAwardItem& icon, size_t i) { icon.SetValue(awards[i]); });
}

void TribalCarnivalLoginItem::SetButton(int32_t state) {
  for (const auto& look : kLoginButtonLooks) {
    if (look.state != state) continue;
    m_textGet->SetText(G::R(look.caption));
    UISpriteHelper::Instance().SetSprite(*m_btnImage, look.sprite);
  }
}

// A claim the server will refuse (a claimed or later day) is still sent: it answers with its text.
void TribalCarnivalLoginItem::OnClickGetBtn() {
  if (!m_hasEntry) return;
  // A missed day cannot be claimed directly, so the click opens the retroactive sign first.
  if (m_stateType == TribalCarnivalDataMgr::kMissed) {
    GameEvent::Get<ITribalCarnivalUI>()->ShowLoginRetroActiveUI(static_cast<uint32_t>(m_entry.LoginDays));
    return;
  }
  TribalCarnivalNetMgr::Instance().TribalCarnivalRecvSignReq(m_entry.LoginDays);
}

void TribalCarnivalLoginItem::OnClickBgBtn() {
  // The background reacts for a missed day only, whereas the button also sends claims.
  if (m_hasEntry && m_stateType == TribalCarnivalDataMgr::kMissed) {
    GameEvent::Get<ITribalCarnivalUI>()->ShowLoginRetroActiveUI(static_cast<uint32_t>(m_entry.LoginDays));
  }
}

// ---- TribalCarnivalLoginPage ----

void TribalCarnivalLoginPage::ScriptGenerator() {
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
  m_itemGo->SetActive(false);
  OnClick("TopNode/m_btnRule", &TribalCarnivalLoginPage::OnClickRuleBtn);
  // The sign-in page counts no time, so its banner shows no "Ends in" without a time after it.
  for (const char* path : {"TopNode/endsLabel", "TopNode/m_textLeftTime"}) {
    if (engine::Node* node = gameObject()->Find(path)) node->SetActive(false);
  }
}

void TribalCarnivalLoginPage::RegisterEvent() {
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalLoginDataChanged, &TribalCarnivalLoginPage::Refresh);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalReLoginSuccess, &TribalCarnivalLoginPage::ReLoginDayGetReward);
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalReLoginDay, &TribalCarnivalLoginPage::RefreshReLoginDay);
}

void TribalCarnivalLoginPage::OnCreate() {
  m_inited = true;
  Refresh();
}

void TribalCarnivalLoginPage::OnDestroy() { m_inited = false; }

void TribalCarnivalLoginPage::SortList(std::vector<net::CSTCLoginCfgEntry>& list) const {
  // Lower ranks come first. Day 7 is tested before its state, so it stays on top even when
  // claimed.
  auto rank = [](const net::CSTCLoginCfgEntry& entry) {
    if (entry.LoginDays == kSeventhDay) return 0;
    const int32_t state = CarnivalData().GetLoginStateByDay(entry.LoginDays);
    return state == TribalCarnivalDataMgr::kReady ? 1 : state == TribalCarnivalDataMgr::kClaimed ? 3 : 2;
  };
  // If day 1 is claimed, day 2 missed, day 3 ready and day 7 still to come, the ranks are 3, 2, 1
  // and 0, and the rows read 7, 3, 2, 1. Equal ranks go by day number.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const int ra = rank(a);
    const int rb = rank(b);
    return ra != rb ? ra < rb : a.LoginDays < b.LoginDays;
  });
}

// A day signed retroactively is claimed here, once the server's state no longer shows it missed.
void TribalCarnivalLoginPage::Refresh() {
  std::vector<net::CSTCLoginCfgEntry> days;
  for (const auto& day : CarnivalData().LoginCfg().LoginDayList) {
    // Entries with day 0 or less get no row. The days are copied, so sorting leaves the configured
    // order alone.
    if (day.LoginDays > 0) days.push_back(day);
  }
  SortList(days);
  // The rows must be filled before the claim below, because OnClickGetBtn decides by the state
  // that SetValue has just stored.
  FillList(m_signUIItems, days.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](TribalCarnivalLoginItem& item, size_t i) { item.SetValue(days[i]); });
  if (!m_canReLogin) return;
  for (TribalCarnivalLoginItem* item : m_signUIItems) {
    if (item->Entry().LoginDays == m_curReLoginDay) item->OnClickGetBtn();
  }
  // Cleared after one pass, whether or not a row matched, so that later refreshes do not send the
  // claim again.
  m_canReLogin = false;
}

void TribalCarnivalLoginPage::OnClickRuleBtn() {
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOGIN_TIPS));
  });
}

}  // namespace LumoGame
