/*
 * Runs the ranking window. ScriptGenerator binds the nodes and builds two tab managers that share
 * one page root, and Init then picks the opening board. A switch on either tab list records the
 * board in m_kingRankListType, asks the server for it unless its own entry is already stored, and
 * redraws the title and the player's row. The answer goes to PlayerRankDataMgr, from which each
 * Refresh reads the own entry. That store is shared, so it is cleared both when the tabs are built
 * and when the window is destroyed.
 */
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/ConsumptionRankUI.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameLogic/social/rank/RankPageUI.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kLevelBoard = 101;
constexpr int32_t kXiangYangBoard = 106;
// Stands for the whole team group on the main tab list: Init switches there to this board first,
// and its RankSort finds the rows of the second list.
constexpr int32_t kFirstTeamBoard = 155;

// The boards whose own row shows the value text.
const std::vector<int32_t> kSelfValueBoards{102, 107, 108, 109, 110, 112, 114, 115, 118, 119, 128, 130};

constexpr int kEnglishSmallSize = 24;
constexpr int kEnglishLargeSize = 34;

// Walks the node and all its descendants. A node without a Text is passed over but its children
// are still visited, so labels nested in plain containers get the size too.
void SetTextSizes(engine::Node& node, int size) {
  if (auto* text = node.GetComponent<engine::ui::Text>()) text->SetFontSize(size);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetTextSizes(*node.Child(i), size);
}

// Takes the rows by value, so the caller's list keeps its own order while the copy of pointers is
// sorted.
std::vector<const ResDef::RankConfig*> SortedByRankSort(std::vector<const ResDef::RankConfig*> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->RankSort < b->RankSort; });
  return rows;
}

}  // namespace

void PlayerRankUI::ScriptGenerator() {
  m_values.Bind(*this);
  Bind(m_btnRankName, "m_btnRankName");
  Bind(m_textRankName, "m_btnRankName/m_textRankName");
  Bind(m_imgRankNameArrow, "m_btnRankName/m_imgRankNameArrow");
  Bind(m_goInfoTitle, "m_goInfoTitle");
  Bind(m_textInfoTitle, "m_goInfoTitle/m_textInfoTitle");
  Bind(m_goInfo, "m_goInfo");
  Bind(m_tfPageRoot, "m_goInfo/m_tfPageRoot");
  Bind(m_imgMedal, "m_goSelf/m_imgMedal");
  Bind(m_imgRankNum, "m_goSelf/m_imgRankNum");
  Bind(m_textRankNum, "m_goSelf/m_imgRankNum/m_textRankNum");
  Bind(m_textNoRank, "m_goSelf/m_textNoRank");
  Bind(m_textName, "m_goSelf/m_textName");
  Bind(m_textMenPai, "m_goSelf/m_textMenPai");
  Bind(m_goTabs, "m_goTabs");
  Bind(m_tfTabGrid, "m_goTabs/m_tfTabGrid");
  Bind(m_btnChange, "m_btnChange");
  Bind(m_textChange, "m_btnChange/m_textChange");
  Bind(m_imgChangeArrow, "m_btnChange/m_imgChangeArrow");
  Bind(m_goMultiTabs, "m_goMultiTabs");
  Bind(m_tfMultiTabGrid, "m_goMultiTabs/m_tfMultiTabGrid");
  OnClick("m_btnClose", &PlayerRankUI::Close);
  OnClick("m_btnChange", &PlayerRankUI::OnChangeTypeClick);
  OnClick("m_goTabs/m_btnTabMask", &PlayerRankUI::OnChangeTypeClick);
  OnClick("m_btnRankName", &PlayerRankUI::OnRankNameClick);
  OnClick("m_goMultiTabs/m_btnMultiMask", &PlayerRankUI::OnRankNameClick);
  BindTabs();
}

// Every board is asked for afresh while the window is open.
void PlayerRankUI::BindTabs() {
  PlayerRankDataMgr::Instance().ClearALLRank();
  m_kingRankListType = kLevelBoard;
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabGrid->GetTransform(), &m_tfPageRoot->GetTransform(), this);
  // The reference reaches the config manager's own list, so this sort also changes the order later
  // callers of RankCfgList see. A RankSort occurs once in that list, so there are no ties: rows
  // with 3, 1, 2 are bound as 1, 2, 3.
  auto& shown = RankConfigMgr::Instance().RankCfgList();
  std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->RankSort < b->RankSort; });
  for (const auto* row : shown) {
    m_switchPageMgr->BindChildPage<RankPageUI>(static_cast<int32_t>(row->RankID), row->RankName);
  }
  m_switchPageMgr->CreatTabByType<RankTabItem>(kLevelBoard, true);
  m_switchPageMgr->AddSwitchAction([this](int32_t from, int32_t to) { OnSwitchAction(from, to); });
  SetExperienceHell();
  engine::Node& sunshine = engine::World::Current().CreateNode("sunshineEffect", transform());
  auto& rect = engine::ui::RectTransform::Of(sunshine);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetAnchoredPosition({320, -569});
  sunshine.GetTransform().SetLocalScale({1, 1, 1});
  sunshine.AddComponent<UIEffectSortingLayer>().SetSortOrder(1);
}

// Starts with the level picker off; SetSelfValues turns the arrow and button on when a team board
// is current. The second manager is built once, so a repeat call ends after resetting these two.
void PlayerRankUI::SetExperienceHell() {
  m_imgRankNameArrow->SetActive(false);
  m_btnRankName->SetInteractable(false);
  if (m_switchMultiPageMgr) return;
  m_switchMultiPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfMultiTabGrid->GetTransform(), &m_tfPageRoot->GetTransform(), this);
  m_switchMultiPageMgr->AddSwitchAction([this](int32_t from, int32_t to) { OnSwitchMultiAction(from, to); });
  auto group = RankConfigMgr::Instance().GetMultiPlayerRankcfg(kFirstTeamBoard);
  if (!group) return;  // a table without team boards has no levels to pick
  // The group was chosen by one shared RankSort, so the stable sort leaves its rows in table
  // order, and the levels are bound in that order.
  for (const auto* row : SortedByRankSort(*group)) {
    m_switchMultiPageMgr->BindChildPage<RankPageUI>(static_cast<int32_t>(row->RankID),
                                                    RankBoards::ChapterNameOfLevel(row->Param));
  }
  m_switchMultiPageMgr->CreatTabByType<RankTabItem>(kLevelBoard, true);
}

// An answer may come after the switch handler has already refreshed, so the title and own row are
// drawn again on this event.
void PlayerRankUI::RegisterEvent() { AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &PlayerRankUI::Refresh); }

// English words are longer than the Chinese the window is laid out for.
void PlayerRankUI::OnCreate() {
  if (!LocalizationManager::Instance().IsEnglish()) return;
  m_textChange->SetFontSize(kEnglishSmallSize);
  m_textChange->SetHorizontalOverflow(engine::ui::TextSettings::Wrap::Wrap);
  for (engine::Node* grid : {m_tfTabGrid, m_tfMultiTabGrid}) SetTextSizes(*grid, kEnglishSmallSize);
  m_values.m_textXY->SetFontSize(kEnglishLargeSize);
  m_values.m_textJingJie->SetFontSize(kEnglishSmallSize);
  m_values.m_textLevelNum->SetFontSize(kEnglishSmallSize);
  m_values.m_textLevel->SetFontSize(kEnglishLargeSize);
  m_textNoRank->SetFontSize(kEnglishSmallSize);
}

void PlayerRankUI::OnDestroy() {
  // The close notice pairs with the show notice from Init, which is sent when the window is opened
  // on board 106. Reaching that board later through its tab sends neither.
  if (m_sendXYEvent) {
    if (auto* xiangYang = GameEvent::Get<IXiangYangUI>()) xiangYang->OnXiangYangRankUIClose();
  }
  PlayerRankDataMgr::Instance().ClearALLRank();
}

// Uses the managers made by ScriptGenerator, so the window must be built before this call. A team
// board takes two steps: the main list goes to 155, then the second list to the board itself. If
// the board has no config row, the second step is skipped.
void PlayerRankUI::Init(int32_t board, bool canChangeType) {
  if (!CheckIsMultiRankType(board)) {
    m_switchPageMgr->SwichPage(board);
    if (board == kXiangYangBoard) {
      m_sendXYEvent = true;
      if (auto* xiangYang = GameEvent::Get<IXiangYangUI>()) xiangYang->OnXiangYangRankUIShow();
    }
  } else {
    m_switchPageMgr->SwichPage(kFirstTeamBoard);
    if (const auto* row = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(board))) {
      m_switchMultiPageMgr->SwichPage(static_cast<int32_t>(row->RankID));
    }
  }
  // A window held to one board hides the change button and gives the title and the list their own
  // placement.
  if (!canChangeType) {
    engine::ui::RectTransform::Of(*m_goInfoTitle).SetAnchoredPosition({0, -106});
    auto& info = engine::ui::RectTransform::Of(*m_goInfo);
    info.SetOffsetMax({-40, -146});
    info.SetSizeDelta({-80, -301});
  }
  m_btnChange->SetActive(canChangeType);
}

// The stored own entry marks a board as answered. The list could not serve for this, since
// GetCurTypeRankList gives an empty list for a board that has none stored.
bool PlayerRankUI::CheckIsHandResByType(int32_t board) const {
  return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(board) != nullptr;
}

void PlayerRankUI::OnSwitchAction(int32_t /*oldBoard*/, int32_t newBoard) {
  // Choosing the current board again does nothing once its entry is stored. While the entry is
  // missing the switch runs on, which also lets a first switch to 101 through although
  // m_kingRankListType starts at 101.
  if (newBoard == m_kingRankListType && CheckIsHandResByType(newBoard)) return;
  m_kingRankListType = newBoard;
  // Both managers place their pages under the same root, so the team page is hidden before the
  // ordinary one is shown. The manager can still be null here, because this action is registered
  // before SetExperienceHell creates it.
  if (auto* team = m_switchMultiPageMgr ? m_switchMultiPageMgr->GetChildPage<RankPageUI>() : nullptr) {
    team->Show(false);
  }
  if (auto* page = m_switchPageMgr->GetChildPage<RankPageUI>()) page->Show(true);
  HandRankData(newBoard);
  Refresh();
  ShowTabs(m_goTabs, m_imgChangeArrow, false);
  ShowTabs(m_goMultiTabs, m_imgRankNameArrow, false);
}

void PlayerRankUI::OnSwitchMultiAction(int32_t /*oldBoard*/, int32_t newBoard) {
  if (newBoard == m_kingRankListType && CheckIsHandResByType(newBoard)) return;
  m_kingRankListType = newBoard;
  // A board outside the team group gets no page change and no request here, just the refresh and
  // the closed tab lists.
  if (CheckIsMultiRankType(newBoard)) {
    auto* team = m_switchMultiPageMgr->GetChildPage<RankPageUI>();
    if (team == nullptr) m_switchMultiPageMgr->SwichPage(newBoard);
    if (team != nullptr) team->Show(true);
    if (auto* page = m_switchPageMgr->GetChildPage<RankPageUI>()) page->Show(false);
    HandRankData(newBoard);
  }
  Refresh();
  ShowTabs(m_goTabs, m_imgChangeArrow, false);
  ShowTabs(m_goMultiTabs, m_imgRankNameArrow, false);
}

// A board is asked for once while the window lives: until its own entry is stored.
void PlayerRankUI::HandRankData(int32_t board) {
  if (CheckIsHandResByType(board)) return;
  const auto* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(board));
  if (cfg == nullptr) return;
  // With no callback given, the net manager drops any earlier one and passes the answer to
  // PlayerRankDataMgr. A refused answer stores nothing, so the next switch to this board asks
  // again.
  PlayerRankNetMgr::Instance().PlayerRankReq(board, cfg->MaxShow);
}

void PlayerRankUI::Refresh() {
  // Borrowed from the data manager and looked up again at each refresh, so it follows the current
  // board. It is null until that board's own entry is stored, and the setters below must allow for
  // that.
  m_selfdata = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(m_kingRankListType);
  SetTitle();
  SetSelfRow();
}

void PlayerRankUI::SetTitle() {
  if (const auto* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(m_kingRankListType))) {
    m_textChange->SetText(cfg->RankName);
    m_textRankName->SetText(cfg->RankSubName);
  }
  m_textInfoTitle->SetText(RankBoards::TitleText(m_kingRankListType));
}

void PlayerRankUI::SetSelfRow() {
  const int32_t board = m_kingRankListType;
  m_values.ShowFor(board, kSelfValueBoards);
  if (const PlayerData* player = CurPlayerData()) {
    m_textName->SetText(player->roleName);
    m_values.m_textLevel->SetText(lumo::Format("LV.{0}", player->Level()));
    SetSelfHead();
  }
  SetSelfPlace();
  SetSelfValues();
}

void PlayerRankUI::SetSelfHead() {
  // The head is created on first use and kept. If creation fails the pointer stays null, and the
  // next refresh tries again.
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>("m_goSelf/m_imgHead", true);
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->SetIconBtnCanClick(false);
  }
  m_playerHeadItem->SetSelfValue();
  m_playerHeadItem->SetLvActive(false);
}

void PlayerRankUI::SetSelfPlace() {
  // Without a stored entry the place is unknown, which differs from place 0, so the medal and
  // number are left as they were.
  if (m_selfdata == nullptr) return;
  const int32_t place = m_selfdata->Ranking;
  // The three displays exclude one another: place 2 shows a medal, place 7 the number, and place 0
  // the unranked text. GetRankImg is asked for places 1 to 3 only.
  bool medal = place >= 1 && place <= 3;
  m_imgMedal->GetNode().SetActive(medal);
  if (medal) UISpriteHelper::Instance().SetSprite(*m_imgMedal, UICommonCfg::GetRankImg(place));
  m_imgRankNum->SetActive(place > 3);
  m_textRankNum->SetText(std::to_string(place));
  m_textNoRank->GetNode().SetActive(place == 0);
  m_textNoRank->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

void PlayerRankUI::SetSelfValues() {
  const int32_t board = m_kingRankListType;
  // Stands in for a missing entry, so the reference below has a lasting empty list to bind to and
  // the code after it needs fewer null checks.
  static const std::vector<int32_t> none;
  const auto& values = m_selfdata != nullptr ? m_selfdata->SpecParam : none;
  const bool hasValues = !values.empty();
  const int32_t first = AtOrEmpty(values, 0);
  auto& texts = TextConfigMgr::Instance();
  if ((board == 104 || board == 105) && m_selfdata != nullptr) m_values.SetChapter(first);
  if (hasValues && (board == 102 || board == 109 || board == 110 || board == 112)) {
    m_values.m_textFightValue->SetText(texts.GetMillionFormatStr(static_cast<uint64_t>(first)));
  }
  if (hasValues && board == 108) {
    // The damage is worked out from the whole value list, unlike the boards above, which show the
    // first value alone.
    m_values.m_textFightValue->SetText(texts.GetMillionFormatStr(RankBoards::WorldBossDamage(values)));
  }
  if (board == 103) {
    // Cleared first, so a level with no realm row shows nothing instead of the text of an earlier
    // refresh.
    m_values.m_textJingJie->SetText("");
    if (const auto* realm = JingJieConfigMgr::Instance().GetExpConfigByLevel(AtOrEmpty(values, 0))) {
      m_values.m_textJingJie->SetText(G::R(TextDefine::LabelId21180041, realm->Name, realm->StageName));
    }
  }
  // The sect label doubles as the server name on board 110, so the sect is written for the other
  // boards and the server, taken from the second value, just below.
  if (board != 110) {
    const std::string sect = MenPaiDataMgr::Instance().GetCurMenPaiName();
    m_textMenPai->SetText(
        G::R(TextDefine::ID_LABEL_RANK_MENPAI, sect.empty() ? G::R(TextDefine::ID_LABEL_COMM_NONE) : sect));
  }
  if (board == 110 && m_selfdata != nullptr) m_textMenPai->SetText(RankBoards::ServerName(AtOrEmpty(values, 1)));
  if (board == kXiangYangBoard) m_values.m_textXY->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, first));
  if (hasValues && (board == 107 || board == 114 || board == 115 || board == 118 || board == 119 || board == 130)) {
    m_values.m_textFightValue->SetText(std::to_string(first));
  }
  if (board >= 120 && board <= 123) {
    if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_ELEMENT_TEAM)) {
      m_values.m_textFightValue->SetText(G::R(TextDefine::ID_LABEL_XY_NO_RANK));
    }
    m_values.m_textXY->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, first));
  }
  // The level picker works on team boards alone, so each refresh sets its arrow and button again
  // for the current board.
  bool team = CheckIsMultiRankType(board);
  m_imgRankNameArrow->SetActive(team);
  m_btnRankName->SetInteractable(team);
  if (team) {
    // A first value of 0 counts as no time: it gets the same fallback label as an empty list.
    m_values.m_textFirstPass->SetText(hasValues && first != 0 ? RankBoards::TimeText(static_cast<uint32_t>(first), " ")
                                                              : G::R(TextDefine::LabelId21180131));
  }
  if (board == 128) m_values.m_textFightValue->SetText(G::R(TextDefine::ID_LABEL_MYSTICALGROTTO_HOW_TIER, first));
}

// The arrow is mirrored through a negative y scale while its list is open, so visibility and arrow
// are set together here to keep them in step.
void PlayerRankUI::ShowTabs(engine::Node* tabs, engine::Node* arrow, bool show) {
  tabs->SetActive(show);
  float scale = show ? -1.0f : 1.0f;
  arrow->GetTransform().SetLocalScale({1, scale, 1});
}

// Serves both the button and the mask inside the tab list, so a click on the mask while the list
// is open closes it.
void PlayerRankUI::OnChangeTypeClick() { ShowTabs(m_goTabs, m_imgChangeArrow, !m_goTabs->ActiveSelf()); }

void PlayerRankUI::OnRankNameClick() { ShowTabs(m_goMultiTabs, m_imgRankNameArrow, !m_goMultiTabs->ActiveSelf()); }

// ---- PlayerRankUIController ----

void PlayerRankUIController::RegUIMessage() {
  AddEventListener(IPlayerRankUI_Event::ShowPlayerRankUI, this, &PlayerRankUIController::ShowPlayerRankUI);
  AddEventListener(IPlayerRankUI_Event::ShowConsumptionRankUI, this, &PlayerRankUIController::ShowConsumptionRankUI);
}

void PlayerRankUIController::ShowPlayerRankUI(int32_t board, bool canChangeType) {
  // The window may be ready only after this function has returned, so the arguments are captured
  // by value. Init is skipped when no window was made.
  UISys::Mgr().ShowWindowAsync<PlayerRankUI>([board, canChangeType](PlayerRankUI* window) {
    if (window != nullptr) window->Init(board, canChangeType);
  });
}

void PlayerRankUIController::ShowConsumptionRankUI(ConsumptionRankUIRankType type) {
  UISys::Mgr().ShowWindowAsync<ConsumptionRankUI>([type](ConsumptionRankUI* window) {
    if (window != nullptr) window->InitRankType(type);
  });
}

}  // namespace LumoGame
