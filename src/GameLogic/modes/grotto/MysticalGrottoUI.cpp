/*
 * Runs the main grotto window: the countdown, the buttons, the cell grid, the boss picture and the
 * reward strip. RefreshData is the centre of it: it reads the activity state and the run's data
 * and configs, then calls the partial refreshes, which rely on the fields it has just set. Events
 * registered in RegisterEvent trigger it or one of the partial refreshes again. Clicks send
 * requests or open other windows, and the run's data itself stays in MysticalGrottoDataMgr. A
 * repeating timer and a coroutine work alongside the window and are stopped when it is destroyed.
 */
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/UIImageCucoloris.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/grotto/GrottoGridItem.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

using Param = ResDef::MysticalGrottoParam;

// A mask with one bit per display type: 1 << 13 = 8192.
constexpr uint32_t kCrystalMask = 8192;  // the crystal entry of the currency bar (display type 13)
constexpr int32_t kCurrencyBarBottom = -25;
constexpr int32_t kBoardGrotto = 128;  // RANKID_PLAYER_MYSTICAL_GROTTO
constexpr uint32_t kLevelTypeNpc = 2;  // a tier whose boss is a sect NPC
constexpr uint32_t kShadowNpc = 1051;  // the NPC drawn in shadow before a sect boss is known
constexpr int32_t kNormalChapter = 1;
constexpr float kNpcScale = 1.1f;
constexpr float kChapterScale = 0.8f;
constexpr int32_t kDiamond = 3;
constexpr int32_t kClickSound = 235;

MysticalGrottoDataMgr& Data() { return MysticalGrottoDataMgr::Instance(); }
MysticalGrottoConfigMgr& Cfg() { return MysticalGrottoConfigMgr::Instance(); }

// A chapter's icon for the package's map variant, the first when the variant lies outside the list; none for a
// chapter without icons.
std::string ChapterIcon(const ResDef::ChapterConfig& chapter) {
  // An empty name at the variant's index also falls back to the first icon. With three icons,
  // index 1 takes the second, while -1 or 3 takes the first.
  const int32_t index = BattleSys::Instance().GetPackageMapResIndex();
  if (index >= 0 && static_cast<size_t>(index) < chapter.IconName.size() && !chapter.IconName[index].empty())
    return chapter.IconName[index];
  return chapter.IconName.empty() ? std::string() : chapter.IconName[0];
}

// Negative times are raised to 0, so an end time already passed shows as zero rather than as a
// negative clock.
std::string Clock(int64_t seconds, FormatTimeType type) {
  return TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(seconds, 0)), type, " : ");
}

}  // namespace

// The constructor and destructor are defined here, where UIImageCucoloris is a complete type,
// which deleting the object held by m_Cucoloris requires.
MysticalGrottoUI::MysticalGrottoUI() = default;
MysticalGrottoUI::~MysticalGrottoUI() = default;

void MysticalGrottoUI::ScriptGenerator() {
  // The paths must match the window's node tree. The methods below use the bound members without
  // testing them for null.
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goModel, "m_rectContainer/CenterNode/m_goModel");
  Bind(m_imgUIModel, "m_rectContainer/CenterNode/m_goModel/m_imgUIModel");
  Bind(m_textTitle, "m_rectContainer/TopNode/m_textTitle");
  Bind(m_textTime, "m_rectContainer/TopNode/m_textTime");
  Bind(m_btnSkill, "m_rectContainer/TopNode/m_btnSkill");
  Bind(m_tfGiftRedNode, "m_rectContainer/TopNode/m_btnGift/m_tfGiftRedNode");
  Bind(m_tfbossName, "m_rectContainer/TopNode/m_tfbossName");
  Bind(m_textBossName, "m_rectContainer/TopNode/m_tfbossName/m_textBossName");
  Bind(m_textNotOpenTitle, "m_rectContainer/TopNode/m_textNotOpenTitle");
  Bind(m_textAttributeTitle, "m_rectContainer/TopNode/m_textAttributeTitle");
  Bind(m_goRweNode, "m_rectContainer/RweNode");
  Bind(m_goGridView, "m_rectContainer/BottomNode/ScrollView");
  Bind(m_tfRweContent, "m_rectContainer/RweNode/ScrollView/Viewport/m_tfRweContent");
  Bind(m_itemReward, "m_rectContainer/RweNode/m_itemReward");
  Bind(m_tfGridNode, "m_rectContainer/BottomNode/ScrollView/Viewport/m_tfGridNode");
  Bind(m_tfGridItem, "m_rectContainer/BottomNode/m_tfGridItem");
  Bind(m_tfCntInfo, "m_rectContainer/BottomNode/m_tfCntInfo");
  Bind(m_textLeftCnt, "m_rectContainer/BottomNode/m_tfCntInfo/m_textLeftCnt");
  Bind(m_tfActive, "m_rectContainer/BottomNode/m_tfActive");
  Bind(m_textActivetips, "m_rectContainer/BottomNode/m_tfActive/m_textActivetips");
  Bind(m_btnFight, "m_rectContainer/BottomNode/m_btnFight");
  Bind(m_textFight, "m_rectContainer/BottomNode/m_btnFight/m_textFight");
  Bind(m_tfFightRedNode, "m_rectContainer/BottomNode/m_btnFight/m_tfFightRedNode");
  Bind(m_btnReSet, "m_rectContainer/BottomNode/m_btnReSet");
  Bind(m_tfReSetRedNode, "m_rectContainer/BottomNode/m_btnReSet/m_tfReSetRedNode");
  Bind(m_goCurrencyParent, "TopUI/m_goCurrencyParent");
  OnClick("m_rectContainer/TopNode/m_btnBack", &MysticalGrottoUI::Close);
  // Other windows are opened through event interfaces. When no interface is returned, the click
  // does nothing.
  OnClick("m_rectContainer/TopNode/m_btnGift", [] {
    if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->ShowMysticalGrottoGiftUI();
  });
  OnClick("m_rectContainer/TopNode/m_btnSkill", [] {
    if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->ShowMysticalGrottoSkillUI();
  });
  OnClick("m_rectContainer/BottomNode/m_btnRank", [] {
    if (auto* ev = GameEvent::Get<IPlayerRankUI>()) ev->ShowPlayerRankUI(kBoardGrotto, true);
  });
  OnClick("m_rectContainer/BottomNode/m_btnAward", [] {
    if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->ShowMysticalGrottoRewardUI();
  });
  OnClick("m_rectContainer/BottomNode/m_btnRule", [] {
    if (auto* ev = GameEvent::Get<ILevelUI>()) ev->ShowMysticalGrottoRuleUI();
  });
  OnClick("m_rectContainer/BottomNode/m_btnExchange", [] {
    if (auto* ev = GameEvent::Get<IMenPaiUI>())
      ev->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_MYSTICAL_GROTTO);
  });
  OnClick("m_rectContainer/BottomNode/m_btnFight", &MysticalGrottoUI::OnClickFight);
  OnClick("m_rectContainer/BottomNode/m_tfCntInfo/m_btnBuyChallengeCnt", &MysticalGrottoUI::OnClickBuyStma);
  OnClick("m_rectContainer/BottomNode/m_btnReSet", &MysticalGrottoUI::OnClickReset);
}

void MysticalGrottoUI::BindMemberProperty() {
  FitNotch("m_rectContainer");
  // The cell and reward nodes are templates for the lists built later, so they stay hidden
  // themselves.
  m_tfGridItem->SetActive(false);
  m_itemReward->SetActive(false);
  // The red-point effect is created once under each mark node; from then on, switching the node on
  // or off shows or hides the effect with it.
  for (engine::Node* red : {m_tfGiftRedNode, m_tfFightRedNode, m_tfReSetRedNode})
    UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &red->GetTransform());
}

void MysticalGrottoUI::RegisterEvent() {
  using Ev = IMysticalGrottoUI_Event;
  // Changes to the run arrive as events. OnRefreshMysticalGrottoData leads to the full refresh,
  // while the others redo just one part, such as the cells or the skill check.
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MysticalGrottoUI::SetActivityData);
  AddUIEvent(Ev::OnRefreshMysticalGrottoData, &MysticalGrottoUI::RefreshData);
  AddUIEvent(Ev::OnTweenMysticalGrottoGrid, &MysticalGrottoUI::TweenGridItems);
  AddUIEvent(Ev::OnRefreshGridDataChange, &MysticalGrottoUI::RefreshGridItems);
  AddUIEvent(Ev::OnRefreshMysticalGrottoSkillData, &MysticalGrottoUI::RefreSkill);
}

void MysticalGrottoUI::OnCreate() {
  // The currency bar has to exist before RefreshData, because the first refresh may create the
  // cells, and these receive the bar's crystal entry in their Init.
  m_topui = CreateWidgetByType<CurrencyDisplayBlock>(&m_goCurrencyParent->GetTransform(), true);
  if (m_topui != nullptr) {
    m_topui->SetShowType(kCrystalMask);
    m_topui->SetAlignment(engine::TextAnchor::MiddleRight);
    m_topui->SetGroupPosition(PaddingMode::Bottom, kCurrencyBarBottom);
  }
  RefreshData();
}

void MysticalGrottoUI::OnDestroy() {
  // The timer calls back into this window and the coroutine works on its cells, so neither may
  // outlast it.
  StopTimer();
  StopNoticeWait();
}

// True only for an open activity with a started run. Callers also rely on it to prove that
// m_mysticalGrottoData is not null.
bool MysticalGrottoUI::IsRunning() const {
  return m_isOpenActivity && m_mysticalGrottoData != nullptr && m_mysticalGrottoData->m_isStart;
}

// The order matters. The grid and tier configs are looked up while m_mysticalGrottoData is
// certainly set, because RefreshUI sets it back to null when the activity is closed. The later
// steps therefore test IsRunning or the pointer before using it.
void MysticalGrottoUI::RefreshData() {
  m_isOpenActivity = MysticalGrottoDataMgr::IsActivityOpen();
  m_mysticalGrottoData = &Data().m_mysticalGrottoData;
  m_GrottoGridWeightcfg = Cfg().GetGrottoGridWeightcfgByID(m_mysticalGrottoData->m_gridID);
  m_grottoBaseCfg = Cfg().GetGrottoBaseCfgByID(m_mysticalGrottoData->m_tier);
  // Without a config for the grid id, the previous grid size is kept.
  if (m_GrottoGridWeightcfg != nullptr) {
    m_gridX = static_cast<int32_t>(m_GrottoGridWeightcfg->GridNumX);
    m_gridY = static_cast<int32_t>(m_GrottoGridWeightcfg->GridNumY);
  }
  StartTimer();
  RefreshUI();
  RefreSkill();
  RefreshGridItems();
  RefreshBossInfo();
  RefreshRewardInfo();
  ShowRunFrames();
}

// The reward strip and the grid's frame come with a running grotto: before its start, or once it has closed, they
// would stand empty.
void MysticalGrottoUI::ShowRunFrames() {
  m_goRweNode->SetActive(IsRunning());
  m_goGridView->SetActive(IsRunning());
}

void MysticalGrottoUI::StartTimer() {
  const net::CSActivityOpenEntry* entry =
      ActivityDataMgr::Instance().GetActivityEntry(MysticalGrottoDataMgr::kActivityType);
  if (entry == nullptr) return;
  // The remaining time is taken anew from the server clock at each refresh, even while the timer
  // runs, which corrects any drift of the local countdown. With an end time of 1000 and a server
  // time of 940, 60 seconds remain.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  // m_inited marks a running countdown, so repeated refreshes neither rewrite the label nor create
  // a second timer.
  if (m_inited) return;
  m_inited = true;
  m_textTime->SetText(
      G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME, Clock(m_recoverTime, FormatTimeType::HourMinSecType)));
  if (m_gameTimer == nullptr)
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "MysticalGrottoUI", 1, {this, &MysticalGrottoUI::UpdateTime});
}

// Each tick takes off one second, which fits only the one-second interval set in StartTimer. On
// reaching 0 it stops the timer and leaves the last label standing.
void MysticalGrottoUI::UpdateTime() {
  if (m_inited) --m_recoverTime;
  if (!m_inited || m_recoverTime <= 0) {
    StopTimer();
    return;
  }
  m_textTime->SetText(
      G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME, Clock(m_recoverTime, FormatTimeType::DayHourMinType)));
}

void MysticalGrottoUI::StopTimer() {
  // Clearing the flag lets a later StartTimer begin a new countdown.
  m_inited = false;
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

void MysticalGrottoUI::RefreshUI() {
  m_tfActive->SetActive(!m_isOpenActivity);
  if (m_isOpenActivity && m_mysticalGrottoData != nullptr) {
    // An open activity has two faces: before the start the fight button and its hint show, after
    // it the reset button and the remaining count take their place.
    const bool started = m_mysticalGrottoData->m_isStart;
    m_btnReSet->SetActive(started);
    m_tfCntInfo->SetActive(started);
    m_tfActive->SetActive(!started);
    m_btnFight->SetActive(!started);
    if (!started) {
      m_textFight->SetText(G::R(TextDefine::LabelId21180300));
      m_textActivetips->SetText(G::R(TextDefine::LabelId21180301));
    }
    m_textLeftCnt->SetText(lumo::Format("<color=#6FEDA5>{0}</color>", m_mysticalGrottoData->m_stma));
  } else {
    m_tfCntInfo->SetActive(false);
    m_tfFightRedNode->SetActive(false);
    m_textAttributeTitle->GetNode().SetActive(false);
    m_btnReSet->SetActive(false);
    m_btnFight->SetActive(true);
    m_textFight->SetText(G::R(TextDefine::LabelId21180298));
    m_textActivetips->SetText(G::R(TextDefine::LabelId21180299));
    // Dropping the pointer marks the run as unavailable: RefreshGridItems then looks up no rows
    // and resets its cells.
    m_mysticalGrottoData = nullptr;
  }
  // This has to come last, since SetUIRedNode reads whether the fight button was left active
  // above.
  SetUIRedNode();
}

void MysticalGrottoUI::SetUIRedNode() {
  const MysticalGrottoDataMgr& data = Data();
  m_tfGiftRedNode->SetActive(data.isMysticalGrottoRed);
  // The mark sits under the fight button, so it is only updated while that button is active.
  if (m_btnFight->ActiveSelf()) m_tfFightRedNode->SetActive(data.isFirstStartRed);
  m_tfReSetRedNode->SetActive(data.isReSetRedNode);
}

// The skill update's event comes before the data manager keeps the new tier, so entering a resetting tier opens
// the draw window.
void MysticalGrottoUI::RefreSkill() {
  const MysticalGrottoData& d = Data().m_mysticalGrottoData;
  // Nothing happens before the start, or when the manager's kept tier already equals the tier in
  // the data. If 2 is kept and the data says 3, the config of tier 3 decides.
  if (Data().m_tier == static_cast<int32_t>(d.m_tier) || !d.m_isStart) return;
  const ResDef::MysticalGrottoBaseConfig* tier = Cfg().GetGrottoBaseCfgByID(d.m_tier);
  if (tier != nullptr && tier->IsReset != 0)
    if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->ShowMysticalGrottoGetSkillUI();
}

// Called from RefreshGridItems, which has already checked the data pointer and the grid size;
// without content rows no cells are made.
void MysticalGrottoUI::CreateGridItems() {
  const auto* rows = Cfg().GetGrottoGridContentCfgByID(m_mysticalGrottoData->m_gridID);
  if (rows == nullptr || rows->empty()) return;
  // One cell for each grid position: a grid of 5 by 6 gives 30.
  const auto count = static_cast<size_t>(m_gridX * m_gridY);
  AdjustIconNum(m_grottoGridItems, count, &m_tfGridNode->GetTransform(), m_tfGridItem);
  // Without a currency bar the cells receive a null crystal target.
  engine::Transform* crystal =
      m_topui ? m_topui->GetItemTsfByType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO) : nullptr;
  for (size_t i = 0; i < m_grottoGridItems.size(); ++i) {
    m_grottoGridItems[i]->RefaseCfg(i < rows->size() ? (*rows)[i] : nullptr);
    m_grottoGridItems[i]->Init(crystal, &m_btnSkill->GetTransform(), this);
  }
}

void MysticalGrottoUI::RefreshGridItems() {
  // Cells are created only while the list is empty; later refreshes put new rows and data into the
  // existing ones.
  if (m_grottoGridItems.empty() && m_gridX * m_gridY > 0 && m_GrottoGridWeightcfg != nullptr &&
      m_mysticalGrottoData != nullptr)
    CreateGridItems();
  const auto* rows = m_mysticalGrottoData ? Cfg().GetGrottoGridContentCfgByID(m_mysticalGrottoData->m_gridID) : nullptr;
  for (size_t i = 0; i < m_grottoGridItems.size(); ++i) {
    GrottoGridItem& cell = *m_grottoGridItems[i];
    // A grid with fewer content rows than cells leaves the extra cells hidden.
    if (!IsRunning() || rows == nullptr || i >= rows->size()) {
      cell.ResetGrid();
      continue;
    }
    // The row goes in before the cell's position is read back for the data lookup. The click check
    // counts cells from 1, so list index 0 is passed as 1.
    cell.RefaseCfg((*rows)[i]);
    cell.RefreshData(Data().GetGridData(cell.PosX(), cell.PosY()),
                     Data().CheckGridCanClick(static_cast<int32_t>(i) + 1));
  }
  if (!m_grottoGridItems.empty() && IsRunning()) {
    // Each refresh ends the earlier wait before starting a new one, so no two waits stand ready to
    // show the same notices.
    StopNoticeWait();
    m_checkGridEffStateCoro = StartCoroutine("CheckGridEffState", CheckGridEffState(lumo::Ref<MysticalGrottoUI>(this)));
  }
}

void MysticalGrottoUI::StopNoticeWait() {
  // Does nothing when no wait is held, so it can be called at any time, including from OnDestroy.
  if (m_checkGridEffStateCoro) StopCoroutine(*m_checkGridEffStateCoro);
  m_checkGridEffStateCoro.reset();
}

// The notices wait until no cell plays a reveal.
engine::Task MysticalGrottoUI::CheckGridEffState(lumo::Ref<MysticalGrottoUI> window) {
  while (window && !window->m_grottoGridItems.empty() && window->IsRunning()) {
    // The cells are sampled before the pause, so the notices follow 0.1 seconds after the first
    // sample without a reveal. A reveal ending at 0.25 s is still seen at 0.2 s, is gone in the
    // sample at 0.3 s, and the notices come at about 0.4 s.
    const bool showing = std::any_of(window->m_grottoGridItems.begin(), window->m_grottoGridItems.end(),
                                     [](GrottoGridItem* cell) { return cell->IsShowingEff(); });
    co_await engine::WaitSeconds(0.1f);
    // The window can disappear during the pause, so the reference is tested before anything in it
    // is touched.
    if (!window) co_return;
    if (!showing) {
      // The handle is dropped before ShowGet, so a grid refresh set off by the notices does not
      // try to stop the coroutine that is still running them.
      window->m_checkGridEffStateCoro.reset();
      Data().ShowGet();
      co_return;
    }
  }
}

void MysticalGrottoUI::OnClickFight() {
  // The activity may have ended since the last refresh, so its state is read again before a start
  // is requested.
  m_isOpenActivity = MysticalGrottoDataMgr::IsActivityOpen();
  if (!m_isOpenActivity) return;
  // Both flags are set before the request goes out, so they are already in place when the answer
  // is handled. isMysticalGrottoRed lights the gift button's mark at the next SetUIRedNode.
  Data().isFirstStart = true;
  Data().isMysticalGrottoRed = true;
  MysticalGrottoNetMgr::Instance().MysticalGrottoStartReq();
}

std::optional<ButtonTipTitleConfirmUIParam> MysticalGrottoUI::BuyStmaQuestion() {
  const MysticalGrottoData& d = Data().m_mysticalGrottoData;
  const auto bought = static_cast<int32_t>(d.m_buyStmaCnt);
  const int32_t limit = Cfg().GetMysticalGrottoParamcfgByID(Param::MYSTICAL_GROTTO_PARAM_DAY_BUY_STMA_NUM);
  // At or past the limit nothing is left to buy; the remaining count never goes below 0.
  if (bought >= limit) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180296);
    return std::nullopt;
  }
  // The price is that of the next purchase. With 2 bought and a limit of 5, the third step is
  // priced and the question names 3 purchases left. A missing price row shows a cost of 0.
  const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(
      Cfg().GetMysticalGrottoParamcfgByID(Param::MYSTICAL_GROTTO_PARAM_BUY_STMA_PRICEID), bought + 1);
  const int32_t cost = price ? price->CurrencyNum : 0;
  const int32_t gain = Cfg().GetMysticalGrottoParamcfgByID(Param::MYSTICAL_GROTTO_PARAM_BUY_STMA);
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content =
      G::R(TextDefine::LabelId21180297, cost, UICommonCfg::GetCurrencyIconName(kDiamond, true), gain, limit - bought);
  // The purchase request is sent only from the confirm button.
  param.SetCancelConfirm(G::R(TextDefine::ID_LABEL_COMM_CANCEL), G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                         [] { MysticalGrottoNetMgr::Instance().MysticalGrottoBuyStmaReq(); });
  return param;
}

void MysticalGrottoUI::OnClickBuyStma() {
  if (!IsRunning()) return;
  std::optional<ButtonTipTitleConfirmUIParam> question = BuyStmaQuestion();
  // An empty result means the limit tip has already been shown, so neither the sound nor the
  // question follows.
  if (!question) return;
  AudioSys::GameMgr().PlayUISoundEffect(kClickSound);
  if (auto* ev = GameEvent::Get<IConfirmUI>()) ev->ShowTipTitleConfirmUI(*question);
}

void MysticalGrottoUI::OnClickReset() {
  if (!IsRunning()) return;
  MysticalGrottoDataMgr& data = Data();
  // The first click clears the mark and stores that it was seen, even when no reset is left.
  // RefreshUI then redraws this window's marks, and the event tells other listeners.
  if (data.isReSetRedNode) {
    data.isReSetRedNode = false;
    data.SaveLastMysticalGrottoReSet();
    RefreshUI();
    if (auto* ev = GameEvent::Get<IMysticalGrottoUI>()) ev->OnMysticalGrottoRed();
  }
  // With no resets left only a tip appears; otherwise the question names the remaining count and
  // its confirm button sends the request.
  const uint32_t resets = data.m_mysticalGrottoData.m_resetCnt;
  if (resets == 0) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180294);
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::LabelId21180295, resets);
  param.SetCancelConfirm(G::R(TextDefine::ID_LABEL_COMM_CANCEL), G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                         [] { MysticalGrottoNetMgr::Instance().MysticalGrottoResetReq(); });
  if (auto* ev = GameEvent::Get<IConfirmUI>()) ev->ShowTipTitleConfirmUI(param);
}

// The bomb's area is centred on its cell and clipped to the grid; an even width reaches one further right.
void MysticalGrottoUI::StartBoomRange(const net::CSMysticalGrottoGridEntry& entry) {
  const ResDef::MysticalGrottoCostConfig* cost = Cfg().GetGrottoCostCfgByID(entry.ID);
  const ResDef::MysticalGrottoSpecialItemConfig* item =
      cost ? Cfg().GetGrottoSpecialItemConfig(cost->ConcreteID) : nullptr;
  if (item == nullptr) return;
  const auto p1 = static_cast<int32_t>(item->Param1);
  const auto p2 = static_cast<int32_t>(item->Param2);
  // For a width of 3 at column 5, x0 = 5 - 2 + 1 = 4 and the area covers 4 to 6. For a width of 4,
  // x0 is 4 again and the area covers 4 to 7.
  const int32_t x0 = entry.PosX - (p1 + 1) / 2 + 1;
  const int32_t y0 = entry.PosY - (p2 + 1) / 2 + 1;
  const int32_t left = std::max(x0, 1);
  // The far edge is counted from the unclipped x0, so clipping on the left does not push the area
  // to the right. A width of 3 at column 1 gives x0 = 0 and covers columns 1 and 2.
  const int32_t right = std::min(x0 + p1 - 1, m_gridX);
  const int32_t top = std::max(y0, 1);
  const int32_t bottom = std::min(y0 + p2 - 1, m_gridY);
  for (GrottoGridItem* cell : m_grottoGridItems) {
    if (cell->PosX() >= left && cell->PosX() <= right && cell->PosY() >= top && cell->PosY() <= bottom)
      cell->ShowBrokenBoomGridEff();
  }
}

void MysticalGrottoUI::RefreshBossInfo() {
  const bool running = IsRunning();
  m_textNotOpenTitle->GetNode().SetActive(!running);
  m_textTitle->GetNode().SetActive(running);
  m_tfbossName->SetActive(running);
  // The countdown needs only an open activity, so it also shows before the run is started.
  m_textTime->GetNode().SetActive(m_isOpenActivity);
  // Without an entry, SetBoss can draw only the shadowed boss; for a known level it leaves the
  // picture and name as they are.
  SetBoss(nullptr);
}

// The id is an NPC id or a chapter id depending on isNpc. When no icon is found the image keeps
// its previous sprite, while the scale and the shadow are still applied.
void MysticalGrottoUI::ShowBossPicture(bool isNpc, int32_t id, bool shadow) {
  std::string sprite;
  float scale = kChapterScale;
  if (isNpc) {
    if (const ResDef::MenPaiNpcConfig* npc = MenPaiCfgMgr::Instance().GetNpcCfg(static_cast<uint32_t>(id))) {
      sprite = npc->IconName;
      scale = kNpcScale;
    }
  } else if (const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(id)) {
    sprite = ChapterIcon(*chapter);
  }
  if (!sprite.empty()) UICommonCfg::SetSprite(*m_imgUIModel, sprite);
  m_imgUIModel->GetNode().GetTransform().SetLocalScale({-scale, scale, scale});  // mirrored to face the grid
  // The shadow helper is created on first use and then kept, as it works on the same image each
  // time.
  if (m_Cucoloris == nullptr) m_Cucoloris = std::make_unique<UIImageCucoloris>(*m_imgUIModel);
  m_Cucoloris->ApplyChange(shadow);
}

void MysticalGrottoUI::SetBoss(const net::CSMysticalGrottoGridEntry* entry) {
  const bool shown = IsRunning() && m_grottoBaseCfg != nullptr;
  m_goModel->SetActive(shown);
  if (!shown) return;
  const bool npcBoss = m_grottoBaseCfg->LevelType == kLevelTypeNpc;
  if (m_mysticalGrottoData->m_levelID < 1) {
    m_textAttributeTitle->GetNode().SetActive(false);
    if (npcBoss) {
      ShowBossPicture(true, kShadowNpc, true);
      m_textBossName->SetText(G::R(TextDefine::LabelId21180303));
    } else {
      const auto* chapters = LevelCfgMgr::Instance().GetChaptersByType(kNormalChapter);
      ShowBossPicture(false, chapters && !chapters->empty() ? chapters->front()->ChapterID : 0, true);
      m_textBossName->SetText(G::R(TextDefine::LabelId21180304));
    }
  } else if (entry != nullptr) {
    if (const ResDef::MysticalGrottoCostConfig* cost = Cfg().GetGrottoCostCfgByID(entry->ID)) {
      // Param[3] is the text id of the attribute line, and 0 hides the line. Param[2] is the id of
      // the picture, and Param[0] the text id of the name.
      m_textAttributeTitle->GetNode().SetActive(cost->Param[3] > 0);
      if (cost->Param[3] > 0) m_textAttributeTitle->SetText(G::R(static_cast<TextDefine>(cost->Param[3])));
      ShowBossPicture(npcBoss, cost->Param[2], false);
      // A chapter boss is named only if its chapter exists; otherwise the label is formatted with
      // an empty name. An NPC boss takes its name from Param[0] without that check.
      const bool named = npcBoss || LevelCfgMgr::Instance().GetChapterCfg(cost->Param[2]) != nullptr;
      const std::string name = named ? G::R(static_cast<TextDefine>(cost->Param[0])) : std::string();
      m_textBossName->SetText(G::R(TextDefine::LabelId21180302, name));
    }
  }
  m_textTitle->SetText(G::R(TextDefine::LabelId21180305, m_mysticalGrottoData->m_tier));
}

void MysticalGrottoUI::RefreshRewardInfo() {
  if (!IsRunning()) {
    // A count of 0 empties the strip, so no rewards from an earlier run remain.
    AdjustIconNum(m_rewardItems, 0, &m_tfRweContent->GetTransform(), m_itemReward);
    return;
  }
  const ResDef::MysticalGrottoShowBootyConfig* preview =
      Cfg().GetGrottoShowBootyByTier(static_cast<int32_t>(m_mysticalGrottoData->m_tier));
  // A tier without a preview row leaves the current icons in place.
  if (preview == nullptr) return;
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(preview->BootyID));
  // Missing booty rows count as 0, so the callback that dereferences rows is never called.
  const size_t count = rows ? rows->size() : 0;
  FillList(m_rewardItems, count, &m_tfRweContent->GetTransform(), m_itemReward, [&](RewardItemEx& icon, size_t i) {
    icon.gameObject()->SetActive(true);
    icon.InitItem((*rows)[i]);
    // The icon shows no amount, though the count is still handed to the default click action.
    icon.ActiveNum(false);
    icon.SetDefalutCB((*rows)[i]->ItemID, (*rows)[i]->ItemCnt);
  });
}

void MysticalGrottoUI::SetActivityData() {
  // Acts only on the change from open to closed, where RefreshData takes the window to its closed
  // look. While the activity stays open, the event changes nothing on screen.
  if (!m_isOpenActivity) return;
  m_isOpenActivity = MysticalGrottoDataMgr::IsActivityOpen();
  if (!m_isOpenActivity && m_mysticalGrottoData != nullptr) RefreshData();
}

// Also reached when the new-skill notice is destroyed, since its OnDestroy raises the event bound
// to this method. With no cells yet it does nothing.
void MysticalGrottoUI::TweenGridItems() {
  for (GrottoGridItem* cell : m_grottoGridItems) cell->TweenGrid();
}

}  // namespace LumoGame
