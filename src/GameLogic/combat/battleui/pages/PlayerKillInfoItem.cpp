/*
 * Fills one row of the kill statistics from a player's entry and sends a friend request from its
 * button. BindMemberProperty has to measure the bar before the first SetData, which scales from
 * that width. SetData stores the entry, and both the button's visibility and the click handler
 * later work from this stored copy. A RoleID of 0 marks a player who left, which shows the marker
 * and rules out a friend request.
 */
#include "GameLogic/combat/battleui/pages/PlayerKillInfoItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr const char* kSelfColor = "66ff7f";
constexpr const char* kOtherColor = "ffd966";

bool IsFriend(uint64_t roleId) { return FriendMgr::Instance().IsFriend(roleId); }

// The head table is keyed by head and sex. A head of sex 0 fits either body, and a photo or an unknown head shows
// the body's default head, so that no row is left with an empty frame.
const ResDef::HeadConfig* KillRowHead(const net::CSFinLevelStatDataEntry& entry) {
  HeadConfigMgr& heads = HeadConfigMgr::Instance();
  const auto head = static_cast<uint32_t>(entry.Head);
  // The lookup goes from exact to general: the head with its own sex, then the same head with the
  // player's body type, then the default for that body.
  if (const auto* row = heads.GetHeadCfg(ResBinUtil::Make64Key(head, entry.HeadSex))) return row;
  if (const auto* row = heads.GetHeadCfg(ResBinUtil::Make64Key(head, static_cast<uint32_t>(entry.BodyType))))
    return row;
  return heads.GetDefHeadCfg(static_cast<int32_t>(entry.BodyType));
}

}  // namespace

void PlayerKillInfoItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_imgBar, "m_imgBar");
  Bind(m_textKill, "m_textKill");
  Bind(m_btnAddFriend, "m_btnAddFriend");
  Bind(m_goRunAway, "m_goRunAway");
  OnClick("m_btnAddFriend", &PlayerKillInfoItem::OnClickAddFriendBtn);
}

void PlayerKillInfoItem::BindMemberProperty() {
  // The full width is read once, while the bar still has its original size. SetData overwrites
  // that size, so measuring again later would take a shortened bar for the full one.
  m_killBarMaxWidth = engine::ui::RectTransform::Of(m_imgBar->GetNode()).SizeDelta().x;
}

bool PlayerKillInfoItem::CanAddFriend() const {
  return m_playerData.RoleID != 0 && FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND) &&
         !ActorHelper::IsSelfRoleId(m_playerData.RoleID) && !IsFriend(m_playerData.RoleID);
}

void PlayerKillInfoItem::SetData(const net::CSFinLevelStatDataEntry& entry, int32_t maxKillNum) {
  // Must come before CanAddFriend, which reads the stored entry and not the parameter.
  m_playerData = entry;
  m_textKill->SetText(G::R(ResDef::TextDefine::LabelId21180007, entry.KillMonsterNum));
  if (const ResDef::HeadConfig* head = KillRowHead(entry)) UICommonCfg::SetSprite(*m_imgIcon, head->Icon);
  auto& bar = engine::ui::RectTransform::Of(m_imgBar->GetNode());
  // With a full width of 200, 30 kills against a maximum of 40 give 0.75 and a bar of 150. A
  // maximum of 0 gives an empty bar instead of a division by zero. The fraction is not capped, so
  // maxKillNum has to be the highest count among the rows.
  const float fraction = maxKillNum > 0 ? static_cast<float>(entry.KillMonsterNum) / static_cast<float>(maxKillNum) : 0;
  bar.SetSizeDelta({m_killBarMaxWidth * fraction, bar.SizeDelta().y});
  m_goRunAway->SetActive(entry.RoleID == 0);
  m_btnAddFriend->SetActive(CanAddFriend());
  m_textName->SetText(entry.RoleName);
  // Without player data the name keeps the colour it already has.
  if (CurPlayerData() != nullptr) {
    const bool self = ActorHelper::IsSelfRoleId(entry.RoleID);
    m_textName->SetColor(UICommonCfg::ParseColor(self ? kSelfColor : kOtherColor));
  }
}

void PlayerKillInfoItem::OnClickAddFriendBtn() {
  // The conditions are tested again at the click, because the friend list or the function's state
  // may have changed since SetData decided to show the button.
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND, true)) return;
  if (ActorHelper::IsSelfRoleId(m_playerData.RoleID)) return;
  if (IsFriend(m_playerData.RoleID) || m_playerData.RoleID == 0) return;
  FriendNetMsgMgr::Instance().FriendAddReq(m_playerData.RoleID, m_playerData.WorldID);
}

}  // namespace LumoGame
