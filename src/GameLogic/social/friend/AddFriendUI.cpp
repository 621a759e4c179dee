#include "GameLogic/social/friend/AddFriendUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/friend/FriendItem.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void AddFriendUI::ScriptGenerator() {
  Bind(m_textFriendCnt, "m_textFriendCnt");
  Bind(m_inputName, "m_inputName");
  Bind(m_tfRoot, "m_tfRoot");
  Bind(m_goitemNolmalTemp, "m_goitemNolmalTemp");
  m_goitemNolmalTemp->SetActive(false);
  OnClick("m_btnClose", &AddFriendUI::Close);
  OnClick("m_btnMask", &AddFriendUI::Close);
  OnClick("m_btnFind", &AddFriendUI::OnClickFind);
  OnClick("m_btnReshch", &AddFriendUI::OnClickRefresh);
}

void AddFriendUI::RegisterEvent() {
  AddUIEvent(IFriendUI_Event::UpdateSearchData, &AddFriendUI::UpdateSearchData);
  AddUIEvent(IFriendUI_Event::UpdateRecommonFriend, &AddFriendUI::Init);
  AddUIEvent(IFriendUI_Event::UpdateFriendData, &AddFriendUI::ShowFriendCount);
}

// The recommendations kept since the login name the levels of then: the window shows them at once and asks the
// server again, whose answer redraws the rows as the players stand now.
void AddFriendUI::OnCreate() {
  Init();
  FriendNetMsgMgr::Instance().FriendReCommendReq();
}

void AddFriendUI::Init() {
  ShowFriendCount();
  ShowRows(FriendMgr::Instance().GetFindData());
}

// A friendship the other player accepts while the window is open arrives as a push of the friend list.
void AddFriendUI::ShowFriendCount() {
  m_textFriendCnt->SetText(G::R(TextDefine::ID_LABEL_FRIEND_FRIEND_COUNT, FriendMgr::Instance().GetFriendCnt(),
                                FriendCfgMgr::Instance().GetFriendMaxLimitCnt()));
}

void AddFriendUI::UpdateSearchData(const FriendSearchResultData& data) { ShowRows(data.DataList()); }

void AddFriendUI::ShowRows(const ContactsList& list) {
  AdjustIconNum(m_friendItems, list.size(), &m_tfRoot->GetTransform(), m_goitemNolmalTemp);
  for (size_t i = 0; i < list.size(); ++i) m_friendItems[i]->InitAddFriend(list[i]);
}

void AddFriendUI::OnClickFind() {
  const std::string& name = m_inputName->GetText();
  if (!name.empty()) FriendNetMsgMgr::Instance().FriendSearchReq(name);
}

void AddFriendUI::OnClickRefresh() { FriendNetMsgMgr::Instance().FriendReCommendReq(); }

}  // namespace LumoGame
