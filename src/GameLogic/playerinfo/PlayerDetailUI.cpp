/*
 * Shows another player's details and offers friend, blacklist, team and chat actions on that
 * player. Init takes the player data, copies the ids, name and body type that the buttons need,
 * and then fills the base page, the attribute list and the button states. The click handlers work
 * from those copies and do nothing while the role id is 0, as it is taken to be before Init. A
 * team change runs RefreshBtn again, so the kick and blacklist buttons follow the current team.
 */
#include "GameLogic/playerinfo/PlayerDetailUI.h"

#include <cmath>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/chat/ChatData.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/equipment/AttrDataConfigMgr.h"
#include "GameLogic/events/IChatUI.h"
#include "GameLogic/events/ITeamLogic.h"
#include "GameLogic/head/HeadDataMgr.h"
#include "GameLogic/head/PlayerHeadItem.h"
#include "GameLogic/player/FuncOpenMgr.h"
#include "GameLogic/playerinfo/OtherPlayerData.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameLogic/team/TeamNetMsgMgr.h"
#include "GameLogic/team/TeamSys.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/sprite/UISpriteHelper.h"
#include "GameProto/net/Friend.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The window's two friend requests. TODO(social): FriendNetMsgMgr::FriendAddReq and SetFriendBlackReq, which
// answer the same way, take their place.
class DetailFriendRequests : public Singleton<DetailFriendRequests>, public NetMgrBase {
 public:
  void FriendAddReq(uint64_t roleId, uint32_t worldId) {
    Request<net::CSFriendApplyRes>(net::CSFriendApplyReq{.ApplyRoleID = roleId, .ApplyWorldID = worldId},
                                   {this, [](const net::CSFriendApplyRes&) {
                                      UIManager::ShowTipMsg(TextDefine::ID_LABEL_FRIEND_ADD_FRIEND_REQUEST_SUCC);
                                    }});
  }
  void SetFriendBlackReq(uint64_t roleId, uint32_t worldId) {
    // No reply handler is passed, so this class shows no tip after a blacklist request, unlike the
    // friend request above.
    Request<net::CSAddBlackListRes>(net::CSAddBlackListReq{.RoleID = roleId, .WorldID = worldId});
  }
};

}  // namespace

// ---- PlayerDetailAttrItem ----

void PlayerDetailAttrItem::ScriptGenerator() {
  Bind(m_textAttrName, "m_textAttrName");
  Bind(m_textAttrVal, "m_textAttrVal");
}

// Gives the whole number to show, or nothing when the row should stay hidden. The base is taken
// off first: a plain value of 112.7 with a base of 100 becomes 12.7 and shows as 12, while a value
// equal to its base hides the row.
std::optional<int64_t> PlayerDetailAttrItem::DisplayValue(const ResDef::AttrDataConfig* config, float value) {
  if (config != nullptr && config->FightValCalcBase != 0) value -= config->FightValCalcBase;
  // Written as a negated comparison so that NaN is hidden too. The null test here also covers the
  // config reads that follow.
  if (!(value >= 0.1f) || config == nullptr || config->IsShow == 0) return std::nullopt;
  double shown = 0;
  if (config->IsShowPercent != 0) {
    shown = static_cast<float>(std::round(static_cast<double>(value) * 100 * 10000) / 10000) / 100.0;
  } else {
    shown = std::floor(value);
    // A small plain value that passed the 0.1 threshold, such as 0.5, would floor to 0, so it is
    // shown as 1.
    if (shown == 0) shown = 1;
  }
  return static_cast<int64_t>(std::floor(shown));
}

void PlayerDetailAttrItem::Init(const ResDef::AttrDataConfig* config, float value) {
  std::optional<int64_t> shown = DisplayValue(config, value);
  // Set in both directions, so a row hidden by an earlier value comes back when Init gets one that
  // can be shown.
  gameObject()->SetActive(shown.has_value());
  if (!shown) return;
  // DisplayValue gives no value for a null config, so config is valid from here on.
  Init(config->AttrName, std::to_string(*shown));
}

void PlayerDetailAttrItem::Init(const std::string& name, const std::string& value) {
  m_textAttrName->SetText(name);
  m_textAttrVal->SetText(value);
}

// ---- PlayerDetailUI ----

void PlayerDetailUI::ScriptGenerator() {
  OnClick("title/m_btnClose", &PlayerDetailUI::Close);
  OnClick("BtnNode/m_rectBtnRoot/m_btnAddFriend", &PlayerDetailUI::OnClickAddFriend);
  OnClick("BtnNode/m_rectBtnRoot/m_btnAddblack", &PlayerDetailUI::OnClickAddBlack);
  OnClick("BtnNode/m_rectBtnRoot/m_btnTeamKick", &PlayerDetailUI::OnClickTeamKick);
  OnClick("BtnNode/m_rectBtnRoot/m_btnChat", &PlayerDetailUI::OnClickChat);
  Bind(m_btnAddblack, "BtnNode/m_rectBtnRoot/m_btnAddblack");
  Bind(m_btnTeamKick, "BtnNode/m_rectBtnRoot/m_btnTeamKick");
  Bind(m_dimgSex, "InfoPanel/m_itemBaseInfoPage/m_dimgSex");
  Bind(m_itemAttrtemp, "InfoPanel/m_itemEquipInfoPage/m_itemAttrtemp");
  m_head = CreateWidgetByType<PlayerHeadItem>("InfoPanel/m_itemBaseInfoPage/m_tfIcon", true);
  // The head only displays the player here, so its icon takes no clicks.
  if (m_head != nullptr) m_head->SetIconBtnCanClick(false);
}

// Team membership can change while the window is open, and only the buttons depend on it.
void PlayerDetailUI::RegisterEvent() { AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &PlayerDetailUI::RefreshBtn); }

// Paired with OnDestroy, so the chat UI hears of both the opening and the closing of the window.
void PlayerDetailUI::OnCreate() { GameEvent::Get<IChatUI>()->OnShowPlayerDetail(); }

void PlayerDetailUI::OnDestroy() { GameEvent::Get<IChatUI>()->OnClosePlayerDetail(); }

// Null data leaves the window as it was. The ids are stored before RefreshBtn, which gives up on a
// role id of 0.
void PlayerDetailUI::Init(const std::shared_ptr<OtherPlayerData>& data) {
  if (!data) return;
  m_data = data;
  m_roleID = data->roleid;
  m_worldID = data->worldID;
  m_roleName = data->roleName;
  m_bodyType = data->BodyType;
  InitBase(*data);
  InitEquip(*data);
  RefreshBtn();
}

void PlayerDetailUI::InitBase(const OtherPlayerData& data) {
  const std::string page = "InfoPanel/m_itemBaseInfoPage/";
  SetText(page + "m_textName", data.roleName);
  SetText(page + "Image/m_textSign",
          data.Sign.empty() ? G::R(TextDefine::ID_LABLE_PLAYERDETAIL_SIGN_EMPTY) : data.Sign);
  if (m_head != nullptr) m_head->SetValue(data.HeadInfo);
  UISpriteHelper::Instance().SetSprite(*m_dimgSex, UICommonCfg::GetSexIcon(data.BodyType));
  SetText(page + "m_textID", G::R(TextDefine::LabelId21180014, data.roleNO));
  // TODO(sect): the sect row's Name from MenPaiCfgMgr::GetMenPaiBaseCfg(MenPaiID).
  SetText(page + "m_textmenpai", G::R(TextDefine::LabelId21180015, G::R(TextDefine::ID_LABEL_COMM_NONE)));
  const bool pvp = FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_WLMZ);
  // With the feature closed the whole line is hidden and its text is not filled. With it open, a
  // division without a row shows the no-rank text.
  Require(page + "m_textbiwu").SetActive(pvp);
  if (pvp) {
    const auto* division = PvpConfigMgr::Instance().GetPvpDivisionCfgById(data.PvpDivisionID);
    SetText(page + "m_textbiwu", division != nullptr ? division->Name : G::R(TextDefine::ID_LABEL_SETTING_NO_RANK));
  }
  auto& levels = LevelCfgMgr::Instance();
  const int32_t chapterId = data.GetCurUnlockChapterID(1, 1, true);
  if (const ResDef::ChapterConfig* chapter = levels.GetChapterCfg(chapterId)) {
    uint32_t passed = data.GetMaxPassStage(1, chapterId);
    const ResDef::ChapterConfig* shown = chapter;
    // A chapter with no stage passed yet says little, so the previous chapter and its own count
    // are shown instead. If the current chapter has 0 passed and the one before it 10 of 10, the
    // line reads the earlier chapter's name and 10/10. Without a previous chapter it stays at 0 of
    // the current chapter's stages.
    if (passed == 0) {
      if (const ResDef::ChapterConfig* previous = levels.GetPreviousChapterCfg(chapterId)) {
        shown = previous;
        passed = data.GetMaxPassStage(1, previous->ChapterID);
      }
    }
    const std::string count = std::to_string(passed) + "/" + std::to_string(shown->StageCount);
    SetText(page + "m_textjindu", G::R(TextDefine::LabelId21180016, shown->Name, count));
  }
  const PlayerHeadItemParam* title =
      data.TitleId != 0 ? HeadDataMgr::Instance().GetTitleParamById(data.TitleId) : nullptr;
  // Title id 0, an unknown title and a title without a config row all end here as no title, which
  // picks the other text and hides the title image.
  const bool hasTitle = title != nullptr && title->m_titleConfig != nullptr;
  SetText(page + "m_textchenghao", G::R(hasTitle ? TextDefine::LabelId21180226 : TextDefine::LabelId21180225));
  Require(page + "m_textchenghao/m_imgTitle").SetActive(hasTitle);
  if (hasTitle) SetText(page + "m_textchenghao/m_imgTitle/m_textTitle", title->m_titleConfig->TitleName);
}

// TODO(treasures): the model, the suit marks and the costume tabs; TODO(martial-arts): the martial moves;
// TODO(companions): the pets and the fighting pet's power row.
void PlayerDetailUI::InitEquip(const OtherPlayerData& data) {
  SetText("InfoPanel/m_itemEquipInfoPage/m_textFightVal", std::to_string(data.FightVal));
  std::vector<const ResDef::AttrDataConfig*> rows;
  for (const ResDef::AttrDataConfig* row : AttrDataConfigMgr::Instance().GetShowAttrCfg()) {
    // Rows with attribute id 0 are dropped before the list is sized, so the item count and the
    // index into rows agree.
    if (row->AttrID != 0) rows.push_back(row);
  }
  FillList(m_attrItems, rows.size(), m_itemAttrtemp->GetTransform().Parent(), m_itemAttrtemp,
           [&](PlayerDetailAttrItem& item, size_t i) {
             // The item may still hide itself when DisplayValue finds nothing to show for the
             // value.
             item.Init(rows[i], static_cast<float>(data.GetAttrVal(rows[i]->AttrID)));
           });
}

// Kick and blacklist exclude each other: a teammate can be kicked but not blacklisted, anyone else
// the reverse. The team event can arrive before Init, hence the check for role id 0.
void PlayerDetailUI::RefreshBtn() {
  if (m_roleID == 0) return;
  const bool teammate = TeamSys::Instance().IsTeammate(m_roleID);
  m_btnTeamKick->SetActive(teammate);
  m_btnAddblack->SetActive(!teammate);
}

void PlayerDetailUI::OnClickAddFriend() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND, true) || m_roleID == 0) return;
  DetailFriendRequests::Instance().FriendAddReq(m_roleID, m_worldID);
}

void PlayerDetailUI::OnClickAddBlack() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_FIREND, true) || m_roleID == 0) return;
  DetailFriendRequests::Instance().SetFriendBlackReq(m_roleID, m_worldID);
}

void PlayerDetailUI::OnClickTeamKick() {
  // Membership is checked again on the click, and a player who is not the captain gets a tip
  // instead of a request.
  if (m_roleID == 0 || !TeamSys::Instance().IsTeammate(m_roleID)) return;
  if (!TeamSys::Instance().IsSelfCaptain()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_TEAM_ONLY_TEAMER_CAN_KICK);
    return;
  }
  // The window may be closed before the callback runs, so its reference is tested before Close.
  TeamNetMsgMgr::Instance().KickBattleTeamPlayerReq(m_roleID, [window = lumo::Ref<PlayerDetailUI>(this)] {
    if (window) window->Close();
  });
}

void PlayerDetailUI::OnClickChat() {
  // A private chat needs both the role id and a name for the partner.
  if (m_roleID == 0 || m_roleName.empty()) return;
  ChatBaseData partner;
  partner.roleId = m_roleID;
  partner.roleName = m_roleName;
  partner.worldID = m_worldID;
  partner.bodyType = m_bodyType;
  GameEvent::Get<IChatUI>()->CreatePrivateChatChannal(partner);
}

}  // namespace LumoGame
