/*
 * Builds the endless mode's home window and the widget used for its three board places. InitFrame
 * asks for the top three, and OnXiangYangTopDataUpdate brings the rows to RefreshTopThree, which
 * fills the places, then the reward cells, then the player's own figures. The window holds no copy
 * of the wave records or the battles left: RefreshInfo and RefreshSweepRed read them from
 * EndlessDataMgr when they run, so a change there shows only after one of the subscribed events.
 * RefreshInfo ends in RefreshSweepRed, which also has an event of its own for when the sweep
 * button alone has to change.
 */
#include "GameLogic/modes/endless/EndlessMainUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/endless/EndlessAwardUI.h"
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/EndlessSweepHintUI.h"
#include "GameLogic/modes/endless/XiangYangTopTreeData.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The board the rank button opens through IPlayerRankUI.
constexpr int32_t kEndlessBoard = 106;
// Applied to the model widget itself, below CenterNode, whose own scale comes from configuration.
// The two multiply: with CenterNode at 1.5 a model is drawn at 1.5 * 0.8 = 1.2.
constexpr float kModelScale = 0.8f;
constexpr float kAwardTipOffset = -580;
constexpr uint32_t kCurrencyShowType = 28;
constexpr int32_t kCurrencyBarGap = 30;

}  // namespace

// ---- EndlessTopThreeItem

void EndlessTopThreeItem::ScriptGenerator() {
  Bind(m_textTodayTop, "m_textTodayTop");
  Bind(m_goLayout, "m_goLayout");
  Bind(m_imgGender, "m_goLayout/m_imgGender");
  Bind(m_textName, "m_goLayout/m_textName");
  Bind(m_imgTitle, "m_imgTitle");
  Bind(m_textTitle, "m_imgTitle/m_textTitle");
  Bind(m_rectMainActorModel, "m_rectMainActorModel");
  Bind(m_goEmpty, "m_goEmpty");
  OnClick("m_btnClick", &EndlessTopThreeItem::OnClickShowPlayerDetailBtn);
}

// The model widget may fail to be created and then stays null, so the methods that use it test it
// first. The place still shows its texts and title without a model.
void EndlessTopThreeItem::BindMemberProperty() {
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  if (m_mainActorModel != nullptr)
    m_mainActorModel->gameObject()->GetTransform().SetLocalScale({kModelScale, kModelScale, kModelScale});
  m_titleBadge.Bind(m_imgTitle, m_textTitle);
}

// This has to run after BindMemberProperty, which creates the model widget whose actor is listened
// to here. Without a widget or an actor nothing is subscribed, and OnModelCreate is not reached
// from here.
void EndlessTopThreeItem::RegisterEvent() {
  UIActorModel* actor = m_mainActorModel != nullptr ? m_mainActorModel->UIActor() : nullptr;
  if (actor == nullptr) return;
  actor->Event().AddEventListener(static_cast<int32_t>(ActorEventType::ModelCreated),
                                  lumo::Callback<void(int32_t)>(this, &EndlessTopThreeItem::OnModelCreate), this);
}

// Once the body or the weapon is there, the body is drawn again with both.
void EndlessTopThreeItem::OnModelCreate(int32_t modelType) {
  if (m_mainActorModel != nullptr && m_mainActorModel->IsPlayerPartCreated(modelType)) m_mainActorModel->RedrawBody();
}

void EndlessTopThreeItem::OnDestroy() { m_titleBadge.Hide(); }

// An empty place keeps the player it showed before, as its detail button does.
void EndlessTopThreeItem::Init(const net::CSPlayerRankData* data, int32_t rank) {
  const std::string rankWords = TextConfigMgr::Instance().NumberToChinese(rank);
  if (data == nullptr) {
    // The badge is hidden explicitly because SetRanKState does not touch the title. Otherwise the
    // title of the player shown before would stay over the empty place.
    m_titleBadge.Hide();
    m_textTodayTop->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_RANK_PROGRESS, rankWords));
    SetRanKState(false);
    return;
  }
  // The pointer leads into the rows of the update event, so the player is copied for a detail
  // click that may come long after those rows are gone.
  m_baseData = data->BaseData;
  // The wave is the first special parameter of the rank row. A list of {37, 5} shows wave 37, and
  // an empty list shows 0 instead of reading a missing element.
  const int32_t wave = data->SpecParam.empty() ? 0 : static_cast<int32_t>(data->SpecParam.front());
  m_textTodayTop->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_RANK, rankWords, wave));
  SetRanKState(true);
  ShowModel(data->BaseData);
  UICommonCfg::SetSprite(*m_imgGender, UICommonCfg::GetSexIcon(data->BaseData.BodyType));
  m_textName->SetText(data->BaseData.RoleName);
  m_titleBadge.Show(data->BaseData.TitleID);
}

void EndlessTopThreeItem::ShowModel(const net::CSRoleBaseShowData& data) {
  if (m_mainActorModel == nullptr) return;
  m_mainActorModel->UpdatePlayerModel(data.BodyType, data.ClothID, data.WeaponID, data.HorseID, data.EquipSuitStarLv,
                                      data.WingID, 0, 0, true);
  m_mainActorModel->SetSortingOrder(5);
}

// The model and the name layout are shown together, and the empty picture in their place. The rank
// text lies outside these nodes, so it stays visible in both states and Init has to set it in
// both.
void EndlessTopThreeItem::SetRanKState(bool show) {
  m_rectMainActorModel->SetActive(show);
  m_goLayout->SetActive(show);
  m_goEmpty->SetActive(!show);
}

void EndlessTopThreeItem::OnClickShowPlayerDetailBtn() {
  // No player has been shown here yet, so there are no details to open.
  if (!m_baseData) return;
  if (auto* chat = GameEvent::Get<IChatUI>())
    chat->ShowPlayerDetail(m_baseData->RoleID, m_baseData->RoleName, static_cast<uint32_t>(m_baseData->WorldID));
}

// ---- EndlessMainUI

void EndlessMainUI::ScriptGenerator() {
  // The paths follow the node tree of the window's layout. A node renamed or moved there has to be
  // changed here too, and the methods below use most of these pointers without a null test.
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_goCurrencyParent, "m_rectContainer/m_goCurrencyParent");
  Bind(m_itemFirst, "m_rectContainer/CenterNode/m_itemFirst");
  Bind(m_itemSecond, "m_rectContainer/CenterNode/m_itemSecond");
  Bind(m_itemThird, "m_rectContainer/CenterNode/m_itemThird");
  Bind(m_textMyTop, "m_rectContainer/m_textMyTop");
  Bind(m_textMyTodayTop, "m_rectContainer/m_textMyTodayTop");
  Bind(m_textLeftCnt, "m_rectContainer/m_textLeftCnt");
  Bind(m_imgSweepIcon, "m_rectContainer/m_btnSweep/m_imgSweepIcon");
  Bind(m_tfRedDot, "m_rectContainer/m_btnSweep/m_tfRedDot");
  Bind(m_textSweepLock, "m_rectContainer/m_btnSweep/m_textSweepLock");
  Bind(m_rectAwardParent, "m_rectContainer/m_rectAwardParent");
  Bind(m_itemTemplate, "m_rectContainer/m_itemTemplate");
  OnClick("m_rectContainer/m_btnBack", &EndlessMainUI::Close);
  OnClick("m_rectContainer/m_btnFight", &EndlessMainUI::OnClickFightBtn);
  OnClick("m_rectContainer/m_btnBuyFightCnt", &EndlessMainUI::OnClickBuyFightCntBtn);
  OnClick("m_rectContainer/m_btnSweep", &EndlessMainUI::OnClickSweepBtn);
  OnClick("m_rectContainer/m_btnRank", [] {
    if (auto* rank = GameEvent::Get<IPlayerRankUI>()) rank->ShowPlayerRankUI(kEndlessBoard, true);
  });
  OnClick("m_rectContainer/m_btnAward", [] { UISys::Mgr().ShowWindowAsync<EndlessAwardUI>(); });
  OnClick("m_rectContainer/m_btnRule", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowXiangYangRuleUI();
  });
}

void EndlessMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_goNotchTop->SetActive(false);
  // One configured factor enlarges or shrinks all three places at once, since they are children of
  // CenterNode.
  const float scale =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::XiangYangUIModelScale));
  if (engine::Node* centre = m_rectContainer->Find("CenterNode"))
    centre->GetTransform().SetLocalScale({scale, scale, scale});
  // The template serves only as the source for the reward cells, so it is hidden itself.
  // RefreshAwards turns the cells on one by one.
  m_itemTemplate->SetActive(false);
}

void EndlessMainUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::RefreshBuyEndlessCount, &EndlessMainUI::RefreshInfo);
  AddUIEvent(IXiangYangUI_Event::OnNotifyWuJingData, &EndlessMainUI::RefreshInfo);
  AddUIEvent(IXiangYangUI_Event::OnXiangYangTopDataUpdate, &EndlessMainUI::RefreshTopThree);
  AddUIEvent(ILevelUI_Event::OnRefrehEndlessRed, &EndlessMainUI::RefreshSweepRed);
}

void EndlessMainUI::OnCreate() {
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goCurrencyParent->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowType);
    bar->SetAlignment(engine::TextAnchor::MiddleRight);
    bar->SetGroupPosition(PaddingMode::Bottom, kCurrencyBarGap);
  }
  // The order of the slots sets the ranks: index 0 is first place. A slot whose widget could not
  // be created is still pushed as null, so the later ones keep their index and with it their rank.
  for (engine::Node* slot : {m_itemFirst, m_itemSecond, m_itemThird})
    m_itemTopThree.push_back(CreateWidget<EndlessTopThreeItem>(slot, true));
}

// The board's rank data of the opening event are not used: the window asks for the top three itself.
void EndlessMainUI::InitFrame(const net::CSPlayerRankData& /*rankData*/) {
  PlayerRankDataMgr::Instance().RequestXiangYangData(kTopCount);
}

void EndlessMainUI::RefreshTopThree(const XiangYangTopTreeData& data) {
  const auto& rows = data.DataList();
  // The loop runs over the places, not the rows. With two rows, places 1 and 2 get a player and
  // place 3 gets null with rank 3, which shows it as empty; rows past the last place are ignored.
  for (size_t i = 0; i < m_itemTopThree.size(); ++i) {
    if (m_itemTopThree[i] == nullptr) continue;
    m_itemTopThree[i]->Init(i < rows.size() ? &rows[i] : nullptr, static_cast<int32_t>(i + 1));
  }
  LevelCfgMgr& cfg = LevelCfgMgr::Instance();
  const ResDef::ChapterConfig* chapter = cfg.GetChapterCfg(cfg.XYChapterID());
  if (chapter == nullptr) return;
  RefreshAwards(chapter->BootyID);
  RefreshInfo();
}

// Fills the reward preview with one cell per booty row. An unknown or empty booty id returns early
// and leaves the cells as they were.
void EndlessMainUI::RefreshAwards(uint32_t bootyId) {
  const std::vector<const ResDef::BootyConfig*>* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
  if (rows == nullptr || rows->empty()) return;
  // The cell list has to be brought to the number of rows first, because the loop below indexes it
  // by row without a bounds check.
  AdjustIconNum(m_awardItems, rows->size(), &m_rectAwardParent->GetTransform(), m_itemTemplate);
  for (size_t i = 0; i < rows->size(); ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEquip* cell = m_awardItems[i];
    cell->gameObject()->SetActive(true);
    // A currency's row names no item (0): the row form pictures it by its type's item.
    cell->RefreshData(BootyHelper::GetBaseShowData(*row), 1);
    cell->SetTextNumState(false);
    // The callback captures the pointer to the config row, not a copy. The row must therefore stay
    // loaded for as long as the cell can be clicked.
    cell->SetCallBack({cell, [row](RewardItemEquip*) {
                         RewardItemEquip::ClickItemFunc(row, nullptr, kAwardTipOffset, true, false);
                       }});
  }
}

// Safe to repeat at any time from the UI's side, since it only reads EndlessDataMgr and overwrites
// texts. It serves both a purchase of battles and a notification of new endless data.
void EndlessMainUI::RefreshInfo() {
  const EndlessDataMgr& data = EndlessDataMgr::Instance();
  m_textMyTop->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_HISTORY, data.HistoryBestWave));
  m_textMyTodayTop->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_TODAY, data.DailyBestWave));
  m_textLeftCnt->SetText(std::to_string(data.LeftChallengeNum()));
  RefreshSweepRed();
}

void EndlessMainUI::RefreshSweepRed() {
  const EndlessDataMgr& data = EndlessDataMgr::Instance();
  m_tfRedDot->SetActive(data.EndLessSweepIsRed());
  // The lock state drives both the grey icon and the lock text, so the two cannot disagree. The
  // button itself stays clickable, and OnClickSweepBtn tests the lock again.
  const bool locked = !data.EndLessSweepUnlock();
  m_imgSweepIcon->SetGrey(locked);
  m_textSweepLock->GetNode().SetActive(locked);
  m_textSweepLock->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_OPEN, EndlessDataMgr::GetUnlockSweepCount()));
}

// The checks run from general to specific: a running PvP matching blocks the fight with a tip,
// then the battles left are tested, and only then is the level looked up and requested.
void EndlessMainUI::OnClickFightBtn() {
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  EndlessDataMgr& data = EndlessDataMgr::Instance();
  // With no battle left the click leads to the purchase window instead of a refusal. The fight
  // does not start by itself afterwards; it takes another click.
  if (data.LeftChallengeNum() < 1) {
    OnClickBuyFightCntBtn();
    return;
  }
  const ResDef::LevelBaseConfig* level = EndlessDataMgr::EndlessLevel();
  if (level == nullptr) return;
  // The re-roll count sets the price step in EndlessStartSkillUI::GetLadder, which asks for count
  // + 1. Resetting it before the request makes a new battle begin at step 1 again, whatever the
  // last one reached.
  data.RandomSkillCount = 0;
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level->LevelID), 1);
}

void EndlessMainUI::OnClickBuyFightCntBtn() { UISys::Mgr().ShowWindowAsync<EndlessBuyCountUI>(); }

void EndlessMainUI::OnClickSweepBtn() {
  // A locked sweep gives a tip and opens nothing, so the hint window is reached from this button
  // only once the sweep is unlocked.
  if (!EndlessDataMgr::Instance().EndLessSweepUnlock()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180227);
    return;
  }
  UISys::Mgr().ShowWindowAsync<EndlessSweepHintUI>();
}

}  // namespace LumoGame
