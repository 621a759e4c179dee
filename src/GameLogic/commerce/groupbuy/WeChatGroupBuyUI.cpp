/*
 * Shows the group as a row of seats and drives one button whose meaning follows from the stored
 * group state. Creating the window asks the shop for its goods; Init fills the seats and picks the
 * button state, and runs again on each group-data event. A press acts on the state picked by the
 * last refresh: it buys, shares an invitation card, claims or shows a tip. None of these redraws
 * the window directly; that waits for the next state push.
 */
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/wechatinvite/WXShareMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

WeChatGroupBuyDataMgr& GroupBuy() { return WeChatGroupBuyDataMgr::Instance(); }

// Gives 0 while there is no player data, so callers can compare the result without a null check.
uint64_t GroupBuySelfRoleId() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->roleid;
}

std::string GroupBuyBtnLabel(int32_t type) {
  switch (type) {
    case WeChatGroupBuyUI::Join:
      return G::R(TextDefine::ID_LABEL_GROUPBUY_JOIN);
    case WeChatGroupBuyUI::Invite:
      return G::R(TextDefine::ID_LABEL_GROUPBUY_INVITE);
    case WeChatGroupBuyUI::JoinOther:
      return G::R(TextDefine::ID_LABEL_GROUPBUY_JOIN_NOW);
    case WeChatGroupBuyUI::Receive:
      return G::R(TextDefine::ID_LABEL_GROUPBUY_CLAIM);
    case WeChatGroupBuyUI::Received:
      return G::R(TextDefine::ID_LABEL_GROUPBUY_CLAIMED);
    default:
      return "";
  }
}

}  // namespace

// ---- GroupBuyTeamHeadItem ----

void GroupBuyTeamHeadItem::ScriptGenerator() {
  Bind(m_tfInviteHead, "m_tfInviteHead");
  Bind(m_goInviteFrame, "m_goInviteFrame");
  Bind(m_textInviteState, "m_textInviteState");
  Bind(m_imgFriCaptain, "m_imgFriCaptain");
  // The head widget is made once per seat and kept; Init shows or hides it as members come and go.
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfInviteHead->GetTransform(), false);
  m_playerHeadItem->BinkAction({this, &GroupBuyTeamHeadItem::OnClickHead});
}

// Runs again for the same seat on every refresh, so both cases set each node that differs: a seat
// that had a head before may be empty now. The member is copied because a click comes after the
// caller's list is gone.
void GroupBuyTeamHeadItem::Init(const std::optional<net::CSGroupBuyingPlayerEntry>& member) {
  m_member = member;
  const bool seated = member.has_value();
  m_playerHeadItem->gameObject()->SetActive(seated);
  m_textInviteState->GetNode().SetActive(seated);
  m_goInviteFrame->SetActive(!seated);
  if (!seated) {
    m_imgFriCaptain->SetActive(false);
    return;
  }
  m_playerHeadItem->SetValue(member->Head, member->HeadSex, 0, member->HeadURL);
  const bool captain = member->RoleID == GroupBuy().CaptainRoleId();
  m_textInviteState->SetText(
      G::R(captain ? TextDefine::ID_LABEL_GROUPBUY_CAPTAIN : TextDefine::ID_LABEL_GROUPBUY_MEMBER));
  m_imgFriCaptain->SetActive(captain);
}

void GroupBuyTeamHeadItem::OnClickHead() {
  if (!m_member) return;
  if (m_member->RoleID == GroupBuySelfRoleId()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABLE_CHAT_CLICK_SELF_TIPS);
    return;
  }
  if (auto* chat = GameEvent::Get<IChatUI>()) chat->ShowPlayerDetail(m_member->RoleID, "", m_member->WorldID);
}

bool GroupBuyTeamHeadItem::HeadShown() const { return m_playerHeadItem->gameObject()->ActiveSelf(); }
bool GroupBuyTeamHeadItem::CaptainShown() const { return m_imgFriCaptain->ActiveSelf(); }
const std::string& GroupBuyTeamHeadItem::StateText() const { return m_textInviteState->GetText(); }

// ---- WeChatGroupBuyUI ----

void WeChatGroupBuyUI::ScriptGenerator() {
  Bind(m_tfInviteContent, "m_rectContainer/m_tfInviteContent");
  Bind(m_itemMakeTeam, "m_rectContainer/m_tfInviteContent/m_itemMakeTeam");
  m_itemMakeTeam->SetActive(false);
  Bind(m_imgInvite, "m_rectContainer/m_btnInvite");
  Bind(m_textBtn, "m_rectContainer/m_btnInvite/m_textBtn");
  OnClick("m_rectContainer/m_btnInvite", &WeChatGroupBuyUI::OnClickInviteBtn);
  OnClick("m_rectContainer/m_btnClose", &WeChatGroupBuyUI::Close);
}

void WeChatGroupBuyUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnGroupBuyActivityDataChange, &WeChatGroupBuyUI::Init);
}

// The goods to buy are looked up when the button is pressed, so the shop is asked for them now.
void WeChatGroupBuyUI::OnCreate() { ShopDataMgr::Instance().UpdateDataFromSrv(); }

// Without the pushed seat count nothing is drawn and the button keeps its state. That state is
// None at first, so a press does nothing until the configuration has arrived and Init has run
// again.
void WeChatGroupBuyUI::Init() {
  const auto* need = GroupBuy().GetParamCfgEntry(WeChatGroupBuyDataMgr::kNeedPersonCntParam);
  if (need == nullptr) return;
  if (GroupBuy().IsFull()) UIManager::ShowTipMsg(TextDefine::ID_LABEL_GROUPBUY_FULL);
  const std::vector<net::CSGroupBuyingPlayerEntry> members = GroupBuy().GetGroupBuyDataList();
  // Zero or less gives no seats. Cast without this test, -1 would become a huge count.
  const size_t seats = need->ParamValue > 0 ? static_cast<size_t>(need->ParamValue) : 0;
  FillList(m_groupBuyTeamHeadItemList, seats, &m_tfInviteContent->GetTransform(), m_itemMakeTeam,
           [&](GroupBuyTeamHeadItem& seat, size_t i) {
             // The parameter sets the number of seats, not the member list. With 3 seats and 2
             // members, seats 0 and 1 get heads and seat 2 the empty frame; members beyond the
             // seats are not drawn.
             seat.Init(i < members.size() ? std::optional(members[i]) : std::nullopt);
           });
  RefreshBtn();
}

// The order of the tests decides. Captain 0 is taken as having no group, so Join wins over all
// other flags. Received comes before the membership test, so a role that has claimed sees it even
// when the member list lacks it. A listed role that has bought gets Receive at 3 of 3 members and
// Invite at 2 of 3.
void WeChatGroupBuyUI::RefreshBtn() {
  const auto& data = GroupBuy();
  if (data.CaptainRoleId() == 0) {
    m_curBtnType = Join;
  } else if (data.IsReceive()) {
    m_curBtnType = Received;
  } else if (!data.CheckRoleInGroup(GroupBuySelfRoleId())) {
    m_curBtnType = JoinOther;
  } else if (data.CheckCanReceiveReward()) {
    m_curBtnType = Receive;
  } else {
    m_curBtnType = Invite;
  }
  m_textBtn->SetText(GroupBuyBtnLabel(m_curBtnType));
  // Grey follows the claimed flag itself, not the state chosen above.
  UISpriteHelper::SetGray(*m_imgInvite, data.IsReceive());
}

void WeChatGroupBuyUI::OnClickInviteBtn() {
  switch (m_curBtnType) {
    case Join:
    case JoinOther:
      TakePart();
      break;
    case Invite:
      ShareInvitation();
      break;
    case Receive:
      // A configuration push can change the needed count without a redraw, so the condition is
      // tested again on current data before the claim is sent.
      if (GroupBuy().CheckCanReceiveReward()) WeChatGroupBuyNetMgr::Instance().GroupBuyReceiveReq();
      break;
    case Received:
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_GROUPBUY_RECEIVED);
      break;
    default:
      break;
  }
}

// Joining happens on the server with the purchase; its outcome comes back as pushes.
void WeChatGroupBuyUI::TakePart() {
  const auto* goods = GroupBuy().GetParamCfgEntry(WeChatGroupBuyDataMgr::kGoodsIdParam);
  if (goods == nullptr) return;
  const auto goodsId = static_cast<uint32_t>(goods->ParamValue);
  // The goods arrive some time after the request made in OnCreate. Until the shop knows them, a
  // press ends here and no purchase starts.
  if (ShopDataMgr::Instance().GetGoodInfo(goodsId) == nullptr) return;
  ShopNetMsgMgr::Instance().ChargeCheckReq(goodsId);
}

void WeChatGroupBuyUI::ShareInvitation() {
  // A card is drawn anew for each press, so two invitations in a row may differ. If none was
  // pushed for this type, nothing is shared.
  const auto card = GroupBuy().GetRandomGroupBuyShowCfg(static_cast<uint32_t>(WXShellType::TYPE_GROUP_BUY));
  if (!card) return;
  WXShareMgr::Share(WXShellType::TYPE_GROUP_BUY, card->Desc, card->Url, card->UrlID, false);
}

}  // namespace LumoGame
