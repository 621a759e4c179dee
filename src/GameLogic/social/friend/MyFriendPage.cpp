/*
 * Fills the own-friends bar and turns its buttons into actions. FriendUI calls Init on each redraw
 * of that tab, handing in the delete-mode state and the callback that reports a toggle; the counts
 * are read afresh from FriendMgr and FriendCfgMgr each time. Between those calls a friend-data
 * event refreshes the send button alone.
 */
#include "GameLogic/social/friend/MyFriendPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/friend/AddFriendUI.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void MyFriendPage::ScriptGenerator() {
  Bind(m_textDelete, "m_btnDelete/Text");
  Bind(m_textAdd, "m_btnAdd/Text");
  Bind(m_btnSend, "m_btnSend");
  Bind(m_textSendCnt, "m_textSendCnt");
  Bind(m_textFriendCnt, "friendCnt/m_textFriendCnt");
  OnClick("m_btnDelete", &MyFriendPage::OnClickDelete);
  OnClick("m_btnAdd", &MyFriendPage::OnClickAdd);
  OnClick("m_btnSend", &MyFriendPage::OnClickSend);
}

void MyFriendPage::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData, &MyFriendPage::RefreshBtnState); }

// The gifts left never show below 0, even when the day's count passed a lowered limit.
void MyFriendPage::Init(std::function<void(bool)> deleteClick, bool deleteMode) {
  m_deleteClick = std::move(deleteClick);
  FriendCfgMgr& cfg = FriendCfgMgr::Instance();
  FriendMgr& friends = FriendMgr::Instance();
  const uint32_t limit = cfg.GetSendMaxCnt();
  // With a limit of 20 and 25 sent, min gives 20 and the text shows 0; subtracting 25 directly
  // would wrap, as both are unsigned.
  m_textSendCnt->SetText(
      G::R(TextDefine::ID_LABEL_FRIEND_TODAY_SENDCNT, limit - std::min(limit, friends.todaySendCount)));
  m_textFriendCnt->SetText(
      G::R(TextDefine::ID_LABEL_FRIEND_FRIEND_COUNT, friends.GetFriendCnt(), cfg.GetFriendMaxLimitCnt()));
  m_textAdd->SetText(G::R(TextDefine::ID_Friend_ADDFriend));
  RefreshBtnState();
  m_delete = deleteMode;
  SetDeleteText();
}

void MyFriendPage::RefreshBtnState() {
  // The button needs at least one friend who can still be sent stamina today. The look and the
  // click state are set separately and must agree.
  const bool can = FriendMgr::Instance().CanSendTiLiCnt() > 0;
  UISpriteHelper::SetGray(m_btnSend->GetNode(), !can);
  m_btnSend->SetInteractable(can);
}

void MyFriendPage::SetDeleteText() {
  m_textDelete->SetText(
      G::R(m_delete ? TextDefine::ID_LABEL_FRIEND_BTN_CANNEL_DELETE : TextDefine::ID_LABEL_FRIEND_BTN_DELETE));
}

void MyFriendPage::OnClickDelete() {
  m_delete = !m_delete;
  SetDeleteText();
  // The callback is empty until Init has run, hence the test. It receives the new state: the first
  // click from normal mode passes true.
  if (m_deleteClick) m_deleteClick(m_delete);
}

void MyFriendPage::OnClickAdd() { UISys::Mgr().ShowWindowAsync<AddFriendUI>(); }

// Role and world 0 with oneClick set address no single friend; the server decides who receives the
// gifts.
void MyFriendPage::OnClickSend() { FriendNetMsgMgr::Instance().FriendSendTiliReq(0, true, 0); }

}  // namespace LumoGame
