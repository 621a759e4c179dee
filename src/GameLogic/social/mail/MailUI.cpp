/*
 * Draws the mailbox list and opens single mails. MailUI queries the list on creation and redraws
 * on IMailUI events, removing expired headers from MailDataMgr's own list before it binds the
 * rows. Each MailItem points at its header inside that list, so any change to the list must be
 * followed by a redraw. A click on a row opens a detail already held, or requests it and opens the
 * window when the RefreshMailData event arrives.
 */
#include "GameLogic/social/mail/MailUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IMailUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/mail/MailContentUI.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr int64_t kDaySeconds = 86400;

// MailDataMgr::UnfetchedMailIds applies the same test; the two must agree, or the receive-all
// button would show with nothing to fetch, or stay hidden while something waits.
bool AttachWaits(const net::CSMailListData& header) { return header.HaveAttach() != 0 && header.AttachFetched == 0; }

void OpenContent(const net::CSMailData& detail) {
  // The window arrives asynchronously, and by then the stored detail may have been replaced or
  // cleared, so the callback owns a copy.
  net::CSMailData copy = detail;
  UISys::Mgr().ShowWindowAsync<MailContentUI>({&MailDataMgr::Instance(), [copy](MailContentUI* window) {
                                                 if (window != nullptr) window->RefreshData(&copy);
                                               }});
}

}  // namespace

// ---- MailItem ----

std::string MailItem::ExpireText(uint32_t expireTime, int64_t now) {
  if (expireTime == 0) return "";
  // Widened to signed 64 bits so that a past expiry gives a negative number instead of wrapping:
  // 100 against a time of 130 gives -30.
  const int64_t left = static_cast<int64_t>(expireTime) - now;
  // Whole days are rounded down, so 200000 seconds left shows 2. Exactly 86400 is not more than a
  // day and takes the clock form below.
  if (left > kDaySeconds) return G::R(TextDefine::LabelId21180117, left / kDaySeconds);
  // The same limit as in IsExpired, so the expired text and the refusal to open the mail agree.
  if (left < 1) return G::R(TextDefine::LabelId21180119);
  return G::R(TextDefine::LabelId21180118,
              TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::DayToHourMinSecType, ":"));
}

bool MailItem::IsExpired(uint32_t expireTime, int64_t now) {
  return expireTime != 0 && static_cast<int64_t>(expireTime) - now < 1;
}

void MailItem::ScriptGenerator() {
  Bind(m_imgIcon, "ImgIcon");
  Bind(m_txtSender, "TxtSender");
  Bind(m_txtContent, "TxtContent");
  Bind(m_txtTime, "TxtTime");
  Bind(m_txtExpireTime, "TxtExpireTime");
  OnClick("ImgBg", &MailItem::OnClickMail);
}

void MailItem::RegisterEvent() {
  AddUIEvent(IMailUI_Event::RefreshMailData, &MailItem::OnQueryMailDetail);
  AddUIEvent(IMailUI_Event::GetReward, &MailItem::OnGetReward);
}

void MailItem::RefreshData(net::CSMailListData& header) {
  // Points into MailDataMgr's vector and stays valid until that list grows, shrinks or is
  // reordered; RefreshData must then be called again.
  m_mailInfo = &header;
  m_txtSender->SetText(header.SenderName);
  m_txtContent->SetText(header.Title);
  m_txtTime->SetText(TimeUtil::GetSpanTimeFormat(header.SendTime));
  m_txtExpireTime->SetText(ExpireText(header.ExpireTime, TimeUtil::GetServerSeconds()));
  // Comes after m_mailInfo is set, because SetMailRead looks at the header's attachment.
  SetMailRead(header.ReadTime != 0);
}

// A read mail whose attachment still waits keeps the closed envelope.
void MailItem::SetMailRead(bool isRead) {
  const bool open = isRead && m_mailInfo != nullptr && !AttachWaits(*m_mailInfo);
  m_iconSprite = open ? "jy_icon_xinkai" : "jy_icon_xin";
  UICommonCfg::SetSprite(*m_imgIcon, m_iconSprite);
}

void MailItem::OnClickMail() {
  if (m_mailInfo == nullptr) return;
  // The row may have been drawn before the mail ran out, so the expiry is checked again here.
  if (IsExpired(m_mailInfo->ExpireTime, TimeUtil::GetServerSeconds())) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180120);
    return;
  }
  if (const net::CSMailData* detail = MailDataMgr::Instance().GetMailData(m_mailInfo->MailID)) {
    OpenContent(*detail);
    return;
  }
  MailDataMgr::Instance().QueryMailDetail(m_mailInfo->MailID);
}

void MailItem::OnQueryMailDetail(const net::CSMailData& detail) {
  // Rows listen to the same event, so each must pick out its own mail; otherwise one reply would
  // open several windows.
  if (m_mailInfo == nullptr || detail.MailID != m_mailInfo->MailID) return;
  OpenContent(detail);
  // Passing true does not force the open envelope: KeepDetail has already updated the header, and
  // a waiting attachment still keeps it closed.
  SetMailRead(true);
}

void MailItem::OnGetReward(uint64_t mailId) {
  if (m_mailInfo != nullptr && mailId == m_mailInfo->MailID) SetMailRead(true);
}

// ---- MailUI ----

void MailUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goMailList, "m_goMailList");
  Bind(m_tfMailRoot, "m_tfMailRoot");
  Bind(m_itemMail, "m_itemMail");
  Bind(m_goNoMailBg, "m_goNoMailBg");
  Bind(m_btnReceiveAll, "m_btnReceiveAll");
  Bind(m_goNoHaveReceive, "m_goNoHaveReceive");
  OnClick("m_btnClose", &MailUI::Close);
  OnClick("m_btnBack", &MailUI::Close);
  OnClick("m_btnReceiveAll", &MailUI::OnClickReceiveAll);
}

// On a notched screen the container keeps clear of the notch.
void MailUI::BindMemberProperty() {
  if (ZavPlatform::IsNotchScreen()) FitNotch("m_rectContainer");
}

void MailUI::RegisterEvent() {
  AddUIEvent(IMailUI_Event::RefreshMailList, &MailUI::RefreshMailList);
  AddUIEvent(IMailUI_Event::GetAllReward, &MailUI::RefreshMailList);
  AddUIEvent(IMailUI_Event::GetReward, &MailUI::OnGetReward);
}

// The list is drawn when the reply arrives.
void MailUI::OnCreate() { MailDataMgr::Instance().QueryMailList(); }

// Matches the event's signature; the id is not needed because the whole list is redrawn.
void MailUI::OnGetReward(uint64_t) { RefreshMailList(); }

void MailUI::RefreshMailList() {
  std::vector<net::CSMailListData>& list = MailDataMgr::Instance().GetMailList();
  if (list.empty()) {
    m_goMailList->SetActive(false);
    m_goNoMailBg->SetActive(true);
    m_btnReceiveAll->SetActive(false);
    m_goNoHaveReceive->SetActive(true);
    return;
  }
  m_goMailList->SetActive(true);
  m_goNoMailBg->SetActive(false);
  // Must run before CheckMailReward, so that an expired mail with a waiting attachment does not
  // keep the receive-all button visible.
  FillList(list);
  CheckMailReward(list);
}

// Expired mails leave the role's list for the rest of the session, before the rows are made.
void MailUI::FillList(std::vector<net::CSMailListData>& list) {
  // Read once, so all headers are judged against the same second.
  const int64_t now = TimeUtil::GetServerSeconds();
  // Erasing shifts the remaining headers and leaves the rows' old pointers wrong; the fill below
  // binds the rows again at once.
  std::erase_if(list, [now](const net::CSMailListData& header) { return MailItem::IsExpired(header.ExpireTime, now); });
  // The base name is written out because MailUI's own FillList hides it.
  UIWindowBase::FillList(m_mailItems, list.size(), &m_tfMailRoot->GetTransform(), m_itemMail,
                         [&](MailItem& item, size_t i) { item.RefreshData(list[i]); });
}

void MailUI::CheckMailReward(const std::vector<net::CSMailListData>& list) {
  // False for a list left empty by the removal, which shows the nothing-to-receive object in place
  // of the button.
  const bool waiting = std::any_of(list.begin(), list.end(), AttachWaits);
  m_btnReceiveAll->SetActive(waiting);
  m_goNoHaveReceive->SetActive(!waiting);
}

void MailUI::OnClickReceiveAll() { MailDataMgr::Instance().FetchAllMailAttach(); }

}  // namespace LumoGame
