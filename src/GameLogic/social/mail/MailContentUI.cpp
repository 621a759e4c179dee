/*
 * Shows one mail from a private copy of its detail, so later changes to the mailbox do not reach
 * the open window. RefreshData takes the copy and fills the labels, the rewards and the receive
 * button, and a looping timer redraws the expiry line from it. The receive button sends the
 * request through MailDataMgr. The window then waits for the GetReward event with its own mail id
 * before it closes.
 */
#include "GameLogic/social/mail/MailContentUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IMailUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Added to the measured text height: a text 340 high gives a content area of 400.
constexpr float kContentPadding = 60;

}  // namespace

void MailContentUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectContent, "m_rectContent");
  Bind(m_textName, "m_textName");
  Bind(m_textTime, "m_textTime");
  Bind(m_textContent, "m_textContent");
  Bind(m_goReward, "m_goReward");
  Bind(m_textExpireTime, "m_textExpireTime");
  Bind(m_tfRewardRoot, "m_tfRewardRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_btnReceive, "m_btnReceive");
  Bind(m_goGetAllTips, "m_goGetAllTips");
  OnClick("m_btnReceive", &MailContentUI::OnClickReceiveBtn);
  OnClick("m_btnBack", &MailContentUI::Close);
}

void MailContentUI::RegisterEvent() { AddUIEvent(IMailUI_Event::GetReward, &MailContentUI::OnGetReward); }

void MailContentUI::OnCreate() { AddLoopTimer(1, &MailContentUI::RefreshExpireTime); }

// The timer runs from creation, which can be before RefreshData has delivered a mail, so a missing
// copy is a normal case here.
void MailContentUI::RefreshExpireTime() {
  if (!m_mailDetail) return;
  m_textExpireTime->SetText(MailItem::ExpireText(m_mailDetail->ExpireTime, TimeUtil::GetServerSeconds()));
}

std::string MailContentUI::GetTimeString(uint32_t time) {
  const DateFormatParam param{
      .mask = 63, .strYear = "-", .strMonth = "-", .strDay = " ", .strHour = ":", .strMin = ":", .strSec = ""};
  // A time that yields no date becomes an empty text.
  return TimeUtil::GetDateFormat(time, &param, true).value_or("");
}

std::string MailContentUI::BreakLines(std::string text) {
  // The search is for two characters, a backslash and an n. Both are replaced by one line break at
  // the same place, so the next search can start at the following character.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

// Null drops the held copy, after which the timer and the receive button do nothing.
void MailContentUI::RefreshData(const net::CSMailData* detail) {
  if (detail == nullptr) {
    m_mailDetail.reset();
    AutoSize();
    return;
  }
  // The copy must be stored before RefreshExpireTime below, which reads the member and not the
  // argument.
  m_mailDetail = *detail;
  m_textTitle->SetText(detail->Title);
  m_textTime->SetText(GetTimeString(detail->SendTime));
  m_textName->SetText(G::R(TextDefine::ID_MAIL_CONTENT_NAME));
  m_textContent->SetText(BreakLines(detail->Content));
  RefreshExpireTime();
  if (!detail->AttachData.AwardItem.empty()) {
    m_goReward->SetActive(true);
    FillRewardList(detail->AttachData);
    m_btnReceive->SetActive(detail->AttachFetched == 0);
    m_goGetAllTips->SetActive(detail->AttachFetched != 0);
  } else {
    m_goReward->SetActive(false);
    m_btnReceive->SetActive(false);
  }
  // Runs last because it measures the text set above.
  AutoSize();
}

void MailContentUI::FillRewardList(const net::CSBootyAwardList& list) {
  FillList(m_rewardList, list.AwardItem.size(), &m_tfRewardRoot->GetTransform(), m_itemReward,
           [&](RewardItemEquip& icon, size_t i) {
             const net::CSBootyAwardItem& item = list.AwardItem[i];
             const BootyBaseShowData data = BootyHelper::GetBaseShowData(item);
             icon.RefreshData(data, item.AwardItemCnt, 0, item.AwardItemParam);
             // The click comes after this call has ended, so the callback holds its own copy of
             // the show data; a reference to the local would dangle.
             icon.SetCallBack({this, [data](RewardItemEquip*) {
                                 RewardItemEquip::SimpleClickBootyFunc(data, 0, true, false, true);
                               }});
           });
}

void MailContentUI::AutoSize() {
  auto* rect = m_rectContent->GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) return;
  const auto size = rect->SizeDelta();
  rect->SetSizeDelta({size.x, m_textContent->PreferredHeight() + kContentPadding});
}

void MailContentUI::OnClickReceiveBtn() {
  if (!m_mailDetail) return;
  // The mail can run out while the window is open, so expiry is tested again at the click and no
  // request is sent for an expired mail.
  if (MailItem::IsExpired(m_mailDetail->ExpireTime, TimeUtil::GetServerSeconds())) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180120);
    Close();
    return;
  }
  MailDataMgr::Instance().FetchMailAttach(m_mailDetail->MailID);
}

void MailContentUI::OnGetReward(uint64_t mailId) {
  // The event names a mail by id, and one for another mail must leave this window open.
  if (!m_mailDetail || mailId != m_mailDetail->MailID) return;
  m_btnReceive->SetActive(false);
  Close();
}

}  // namespace LumoGame
