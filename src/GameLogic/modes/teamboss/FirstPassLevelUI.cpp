/*
 * Builds the award window of one team-boss level: two rows of award icons, two claim buttons and
 * the models of the team that passed first. Init stores the level, fills the icons and calls
 * ShowCommUI, which works out what the player can still claim and asks the ranking service for the
 * top of the level's board. The team, the pass time and the buttons are drawn in OnRankAnswer once
 * that answer arrives, with the claim flags captured at request time. A change of the first-pass
 * data runs ShowCommUI again, while the award icons stay as Init made them.
 */
#include "GameLogic/modes/teamboss/FirstPassLevelUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellNetMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Only this many entries are requested from the board, so the first team is picked out of these
// three.
constexpr int32_t kTopCount = 3;
constexpr size_t kAwardsBeforeFitter = 6;
constexpr float kModelScale = 60;
constexpr uint32_t kReceiveRedDotEffect = 8;

void SetGrey(engine::Node* button, bool grey) { UISpriteHelper::SetGray(*button, grey); }

}  // namespace

// ---- FirstPassActorPlayer ----

void FirstPassActorPlayer::ScriptGenerator() {
  Bind(m_textFriName, "m_textFriName");
  Bind(m_imgFriCaptain, "m_imgFriCaptain");
  Bind(m_rectInviteModel, "m_rectInviteModel");
}

// Fills one slot from a rank entry; a null entry or a role ID of 0 hides the whole slot. Slots are
// filled again on later answers, so one that was hidden before has to be switched on again here.
void FirstPassActorPlayer::Init(const net::CSPlayerRankData* member, bool isTeamLeader) {
  if (member == nullptr || member->BaseData.RoleID == 0) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  m_imgFriCaptain->SetActive(isTeamLeader);
  const net::CSRoleBaseShowData& role = member->BaseData;
  m_textFriName->SetText(role.RoleName);
  // The model widget is made once and kept for later calls. If its creation fails the flag stays
  // false, so the next Init tries again, and this one still shows the name and the captain mark.
  if (!m_isModelReady) {
    m_mainActorModel =
        CreateWidgetByType<UIActorWidget>(&Require("m_rectInviteModel/UIModelRoot").GetTransform(), true);
    m_isModelReady = m_mainActorModel != nullptr;
  }
  if (m_mainActorModel == nullptr) return;
  m_mainActorModel->ChangeScale(kModelScale);
  m_mainActorModel->SetSortingOrder(1);
  m_mainActorModel->UpdatePlayerModel(role.HeadSex, static_cast<uint32_t>(role.ClothID),
                                      static_cast<uint32_t>(role.WeaponID), role.HorseID, role.EquipSuitStarLv,
                                      role.WingID);
}

// ---- FirstPassLevelUI ----

void FirstPassLevelUI::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfPassTimeHint, "m_tfPassTimeHint");
  Bind(m_textPassTime, "m_tfPassTimeHint/m_textPassTime");
  Bind(m_tfMakeTeam, "m_tfMakeTeam");
  Bind(m_itemInvite, "m_tfMakeTeam/m_itemInvite");
  Bind(m_tfNotPlayer, "m_tfNotPlayer");
  Bind(m_tfFirstRoot, "m_scrollFirstAward/m_goContent");
  Bind(m_tfCommRoot, "m_scrollCommAward/m_goContent");
  Bind(m_itemAward, "m_itemAward");
  Bind(m_btnReceiveFirstPass, "buttons/m_btnReceiveFirstPass");
  Bind(m_goReceiveFirstPassRedNote, "buttons/m_btnReceiveFirstPass/m_goReceiveFirstPassRedNote");
  Bind(m_goHasReceiveFirstPass, "buttons/m_goHasReceiveFirstPass");
  Bind(m_btnReceivePersonal, "buttons/m_btnReceivePersonal");
  Bind(m_goReceivePersonalRedNote, "buttons/m_btnReceivePersonal/m_goReceivePersonalRedNote");
  Bind(m_goHasReceivePersonal, "buttons/m_goHasReceivePersonal");
  OnClick("m_btnClose", &FirstPassLevelUI::Close);
  OnClick("buttons/m_btnReceiveFirstPass", &FirstPassLevelUI::OnClickReceiveFirstPass);
  OnClick("buttons/m_btnReceivePersonal", &FirstPassLevelUI::OnClickReceivePersonal);
  // Both items are templates handed to AdjustIconNum, so they stay hidden themselves.
  m_itemInvite->SetActive(false);
  m_itemAward->SetActive(false);
  // The effects are created once, under the dots. ShowButton later switches only the dot nodes and
  // makes no new effect.
  for (engine::Node* dot : {m_goReceiveFirstPassRedNote, m_goReceivePersonalRedNote}) {
    UIEffectHelper::CreateUIEffectGoById(kReceiveRedDotEffect, &dot->GetTransform());
  }
}

void FirstPassLevelUI::RegisterEvent() {
  AddUIEvent(ITeamLogic_Event::OnFirstPassDataChange, &FirstPassLevelUI::ShowCommUI);
}

void FirstPassLevelUI::Init(int32_t levelID) {
  // Both calls below read currentLevelID, so it has to be set before them.
  currentLevelID = levelID;
  ShowAward();
  ShowCommUI();
}

void FirstPassLevelUI::ShowAward() {
  FillAwards(m_firstPassAwards, m_tfFirstRoot, true);
  FillAwards(m_normalPassAwards, m_tfCommRoot, false);
}

void FirstPassLevelUI::FillAwards(std::vector<RewardItemEx*>& icons, engine::Node* root, bool first) {
  const auto rows = ExperiencHellDataMgr::Instance().DataGetTemBoosAward(
      currentLevelID, first ? TemBoosAwardType::FirstPass : TemBoosAwardType::Normal);
  // The loop indexes icons by row number, so the list has to be brought to the row count first.
  AdjustIconNum(icons, rows.size(), &root->GetTransform(), m_itemAward);
  for (size_t i = 0; i < rows.size(); ++i) {
    const ResDef::BootyConfig* row = rows[i];
    icons[i]->InitItem(row, false);
    icons[i]->SetItemScale(RewardItemScaleType::Small);
    // The click handler keeps a copy of the item ID, so it does not hold on to the config row.
    const int32_t itemId = row->ItemID;
    icons[i]->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        icons[i], [itemId](RewardItemEx*) { RewardItemEquip::SimpleClickFunc(itemId, 0, true, 1); }));
  }
  // The size fitter runs only above six awards: 6 rows switch it off, 7 switch it on. A root
  // without the component is left alone.
  if (auto* fitter = root->GetComponent<engine::ui::ContentSizeFitter>())
    fitter->SetEnabled(rows.size() > kAwardsBeforeFitter);
}

// An award counts as receivable when the player has an entry for the level and its flag is still
// 0. Without a global entry or a rank board for the level the method leaves before any request,
// and the buttons and the team keep their last state.
void FirstPassLevelUI::ShowCommUI() {
  const auto& data = ExperiencHellDataMgr::Instance();
  const net::CSTeamBossLevelEntry* own = data.GetComposeEntry(currentLevelID);
  const bool firstReceivable = own != nullptr && own->IsGetFirstPassAward == 0;
  const bool personalReceivable = own != nullptr && own->IsGetSelfAward == 0;
  const net::CSGlobalTeamBossLevelEntry* world = data.GetGlobalComposeEntry(currentLevelID);
  if (world == nullptr) return;
  const bool isUnlock = ExperiencHellDataMgr::ChapterLevelIsUnlock(currentLevelID);
  const ResDef::RankConfig* board = RankConfigMgr::Instance().ByLevelGetMultiPlayerRankcfg(world->LevelID);
  if (board == nullptr) return;
  // OnRankAnswer drops answers whose board is not m_rankId, so the field is set before the request
  // goes out.
  m_rankId = board->RankID;
  // The answer may arrive after the window is gone, so the callback tests this reference before it
  // touches the window.
  lumo::Ref<FirstPassLevelUI> self(this);
  PlayerRankNetMgr::Instance().PlayerRankReq(
      static_cast<int32_t>(board->RankID), kTopCount,
      [self, isUnlock, personalReceivable, firstReceivable](const net::CSGetPlayerRankRes& answer) {
        if (self) self->OnRankAnswer(answer, isUnlock, personalReceivable, firstReceivable);
      });
  if (own != nullptr) {
    const auto* level = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(currentLevelID));
    // A missing level or chapter config gives the title an empty chapter name instead of a null
    // access.
    const auto* chapter = level ? LevelCfgMgr::Instance().GetChapterCfg(level->ChapterID) : nullptr;
    m_textTitle->SetText(G::R(ResDef::TextDefine::LabelId21180103, chapter ? chapter->Name : std::string{}));
  }
}

// The receivable flag picks between the button and the taken mark, so just one of the two is
// visible; live decides colour and red dot. With receivable true and live false the button is
// shown gray and without a dot.
void FirstPassLevelUI::ShowButton(engine::Node* button, engine::Node* red, engine::Node* taken, bool receivable,
                                  bool live) {
  button->SetActive(receivable);
  red->SetActive(receivable && live);
  SetGrey(button, !live);
  taken->SetActive(!receivable);
}

void FirstPassLevelUI::OnRankAnswer(const net::CSGetPlayerRankRes& answer, bool isUnlock, bool personalReceivable,
                                    bool firstReceivable) {
  // The ranking service hands every answer to the latest callback: only this level's board counts here.
  if (static_cast<uint32_t>(answer.RankTypeID) != m_rankId) return;
  // An empty board swaps the pass time for the hint that nobody has passed, and it also keeps the
  // personal award from going live.
  const bool any = answer.RankCnt() > 0;
  ShowButton(m_btnReceivePersonal, m_goReceivePersonalRedNote, m_goHasReceivePersonal, personalReceivable,
             personalReceivable && any && isUnlock);
  m_tfPassTimeHint->SetActive(any);
  m_tfNotPlayer->SetActive(!any);
  const std::vector<net::CSPlayerRankData> members = GetFirsRankData(&answer);
  ShowActorPlayer(members);
  if (any && answer.RankList.front().SpecParamCnt() > 0) {
    m_textPassTime->SetText(GetTimeString(static_cast<uint32_t>(answer.RankList.front().SpecParam.front())));
  }
  // The first-pass award goes live only for a member of the first team, unlike the personal one,
  // which needs just some entry on the board. With times 95, 95 and 120, a player who holds the
  // third entry is not in members and sees a gray button.
  const bool isSelf = std::any_of(members.begin(), members.end(), [](const net::CSPlayerRankData& member) {
    return ActorHelper::IsSelfRoleId(member.BaseData.RoleID);
  });
  ShowButton(m_btnReceiveFirstPass, m_goReceiveFirstPassRedNote, m_goHasReceiveFirstPass, firstReceivable,
             isSelf && firstReceivable && isUnlock);
}

// Members of one team are recognised by an equal time in their first special value, compared with
// that of the top entry. Times 95, 95 and 120 give the first two entries. An entry without special
// values counts as time 0, and a null or empty answer gives an empty list.
std::vector<net::CSPlayerRankData> FirstPassLevelUI::GetFirsRankData(const net::CSGetPlayerRankRes* answer) {
  std::vector<net::CSPlayerRankData> first;
  if (answer == nullptr || answer->RankCnt() == 0) return first;
  const auto& top = answer->RankList.front();
  const int32_t time = top.SpecParamCnt() > 0 ? top.SpecParam.front() : 0;
  for (const auto& entry : answer->RankList) {
    if ((entry.SpecParamCnt() > 0 ? entry.SpecParam.front() : 0) == time) first.push_back(entry);
  }
  return first;
}

void FirstPassLevelUI::ShowActorPlayer(const std::vector<net::CSPlayerRankData>& members) {
  AdjustIconNum(firstPassActorPlayers, members.size(), &m_tfMakeTeam->GetTransform(), m_itemInvite);
  // The entry at index 0 gets the captain mark, so the order of the rank list must be kept up to
  // this point.
  for (size_t i = 0; i < members.size(); ++i) firstPassActorPlayers[i]->Init(&members[i], i == 0);
  m_shownPlayers = members.size();
}

std::string FirstPassLevelUI::GetTimeString(uint32_t seconds) {
  DateFormatParam param{.mask = 63, .strYear = "-", .strMonth = "-", .strDay = " ", .strHour = ":", .strMin = ":"};
  // If the formatter returns no value, the label gets an empty text.
  return TimeUtil::GetDateFormat(seconds, &param, true).value_or("");
}

// Only sends the claim. The window does not change here; the buttons are redrawn when ShowCommUI
// runs again and its rank answer arrives.
void FirstPassLevelUI::OnClickReceiveFirstPass() {
  ExperiencHellNetMgr::Instance().TeamBossPassLevelAwardReq(currentLevelID, ExperiencHellNetMgr::kClaimFirstPass);
}

void FirstPassLevelUI::OnClickReceivePersonal() {
  ExperiencHellNetMgr::Instance().TeamBossPassLevelAwardReq(currentLevelID, ExperiencHellNetMgr::kClaimPersonal);
}

}  // namespace LumoGame
