/*
 * Runs the layered wheel window: prize layers, draw buttons, record list, countdowns and rounds
 * strip. A draw button disables the close button and sends a request; the reply raises
 * YongPanStartTurn, and the window hands the turn to the widget of the current layer. That widget
 * plays a list of timed steps, or skips them, then shows the rewards and raises YongPanEndTurn, on
 * which the window redraws and moves its marker. The finding and turning flags in YongPanDataMgr
 * tie these stages together. The layer stored there as the last layer must stay the one the draw
 * was made on until the turn has ended.
 */
#include "GameLogic/activities/lottery/yongpan/YongPanUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanInfoUIs.h"
#include "GameLogic/activities/lottery/yongpan/YongPanNetMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanRounds.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/TopEffectUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kSelectFadeSeconds = 0.2f;
constexpr const char* kFinalFrame = "yypd_bk_kuang";
constexpr const char* kButtons = "m_rectContainer/Bottom/ButtonNode/";

YongPanDataMgr& WheelData() { return YongPanDataMgr::Instance(); }

std::string Path(const char* root, const char* rest) { return std::string(root) + rest; }

void SetTopEffectsShown(bool shown) {
  // The window is delivered through a callback and may be null, in which case there is nothing to
  // switch.
  UISys::Mgr().GetWindowAsync<TopEffectUI>({[shown](TopEffectUI* window) {
    if (window != nullptr) window->SetLayerActive(shown);
  }});
}

}  // namespace

// ---- YongPanLayerRewardItem ----

void YongPanLayerRewardItem::BindMemberProperty() {
  RewardItemEx::BindMemberProperty();
  Bind(m_imgJinJi, "m_imgJinJi");
  Bind(m_imgSel, "m_imgSel");
  Bind(m_imgFrame, "animeNode/m_imgQuality");
}

void YongPanLayerRewardItem::OnCreate() {
  // The highlight is hidden through its alpha rather than by deactivating the node, since
  // SetSelectAlpha animates only the alpha.
  m_imgSel->SetColor({1, 1, 1, 0});
  m_imgJinJi->SetActive(false);
}

void YongPanLayerRewardItem::Refresh(bool isJinJi) { m_imgJinJi->SetActive(isJinJi); }

void YongPanLayerRewardItem::RefreshFinalReward(bool isFinal) {
  // No branch restores the ordinary frame. The window gives a layer widget the same layer number
  // at each refresh, so a prize on the top layer stays a final one.
  if (isFinal) UISpriteHelper::Instance().SetSprite(*m_imgFrame, kFinalFrame);
}

void YongPanLayerRewardItem::SetSelectAlpha() {
  // A cell can be lit again before its last fade is over. Cancelling first keeps two tweens from
  // writing the same alpha; the new fade starts again from full and lasts 0.2 seconds.
  engine::Tween::Cancel(m_tween);
  m_tween = KeepTween(engine::Tween::Value(this, 1, 0, kSelectFadeSeconds,
                                           {this,
                                            [this](float alpha) {
                                              if (m_imgSel != nullptr) m_imgSel->SetColor({1, 1, 1, alpha});
                                            }})
                          .Id());
}

bool YongPanLayerRewardItem::JinJiShown() const { return m_imgJinJi->ActiveSelf(); }
float YongPanLayerRewardItem::SelectAlpha() const { return m_imgSel->GetColor().a; }

// ---- YongPanLayerItem ----

std::vector<YongPanLayerItem::StepData> YongPanLayerItem::BuildSteps(int32_t count, int32_t start, int32_t target) {
  // Turns the layer's own pacing fields into a list of steps, each with a cell index and the wait
  // before it, which OnUpdate plays back. The list is meant to run from the start cell to the
  // target cell.
  return BuildWheelSteps(
      count, start, target,
      {.fastWait = m_startDur, .slowGrowth = m_durationVal, .fastPasses = m_startLoopTime, .slowLaps = m_loopTimes});
}

void YongPanLayerItem::ScriptGenerator() {
  Bind(m_goScrollViewReward, "m_goScrollViewReward");
  Bind(m_rectAwardParent, "m_goScrollViewReward/Viewport/m_rectAwardParent");
  Bind(m_itemTemplate, "m_goScrollViewReward/Viewport/m_rectAwardParent/m_itemTemplate");
  Bind(m_rectSelPanel, "m_rectSelPanel");
  Bind(m_rectFinalAwardParent, "m_rectFinalAwardParent");
  m_itemTemplate->SetActive(false);
}

void YongPanLayerItem::OnCreate() {
  m_init = true;
  m_rectSelPanel->SetActive(false);
}

// Prizes without items leave their widget as it was.
void YongPanLayerItem::Refresh(int32_t maxLayer, int32_t layer) {
  // Both numbers are stored before the early return, so that ShowReward can match the layer even
  // while the configuration is still empty.
  m_maxLayer = maxLayer;
  m_layer = layer;
  if (CurPlayerData() == nullptr || layer == 0 || WheelData().YongPanCfg().CfgList.empty()) return;
  const auto entries = WheelData().GetOneLayerCfg(static_cast<uint32_t>(layer));
  const bool top = layer == maxLayer;
  m_rectFinalAwardParent->SetActive(top);
  // The top layer puts its prizes under a parent of their own instead of the scroll list, and that
  // parent is hidden on the other layers.
  engine::Node* parent = top ? m_rectFinalAwardParent : m_rectAwardParent;
  AdjustIconNum(m_awardItems, entries.size(), &parent->GetTransform(), m_itemTemplate);
  // Widgets keep the order of the configuration entries, and the steps of a turn address them by
  // the same index. A skipped entry therefore still holds its place.
  for (size_t i = 0; i < m_awardItems.size(); ++i) {
    const auto& items = entries[i].BootyAwardList.AwardItem;
    if (items.empty()) continue;
    YongPanLayerRewardItem& award = *m_awardItems[i];
    award.gameObject()->SetActive(true);
    award.InitItem(&items.front(), top);
    award.ActiveName(false);
    award.SetDefalutCB(items.front());
    // IsEnterNext set to 1 marks a prize that leads to the next layer. The top layer has none
    // above it, so the mark is suppressed there.
    award.Refresh(entries[i].IsEnterNext == 1 && !top);
    award.RefreshFinalReward(top);
  }
}

// The window numbers its layers from 1, so passing 0 matches none of them and hides the reward
// list of each.
void YongPanLayerItem::ShowReward(int32_t layer) { m_goScrollViewReward->SetActive(layer == m_layer); }
void YongPanLayerItem::SetCurrent(bool current) { m_rectSelPanel->SetActive(current); }
bool YongPanLayerItem::IsCurrent() const { return m_rectSelPanel->ActiveSelf(); }

void YongPanLayerItem::StartTurn() {
  // The finding flag is set by a draw reply and cleared at the end of this method, so one reply
  // starts one presentation and a stray event does nothing.
  if (!m_init || !WheelData().IsFindingAward()) return;
  // From here until DoAfterEndTurn the turning flag makes the draw buttons refuse, and keeps a
  // data push from moving the marker and the last layer.
  WheelData().SetIsTurning(true);
  if (CurPlayerData() != nullptr) {
    if (!m_isJumpAnim) {
      // The stopping cell is looked up on the layer the draw was made on, which may already differ
      // from the role's layer in the data. A result of -1 means no cell was found; a tip is shown
      // instead of the animation.
      m_targetIndex = WheelData().GetAwardTargetID(static_cast<uint32_t>(WheelData().LastLayer()));
      if (m_targetIndex != -1) {
        SetWheelTurning();
      } else {
        UIManager::ShowTipMsg(TextDefine::ID_LABEL_YONGPAN_PLAY_ANIMATOR_FAILED);
      }
    }
    // Skipped animation, missing target and empty step list all meet here and end the turn in the
    // same call. Without this the close button would stay disabled and the rewards would not be
    // shown.
    if (!m_isTurning) DoAfterEndTurn();
  }
  WheelData().SetIsFindingAward(false);
}

void YongPanLayerItem::SetWheelTurning() {
  const auto count = static_cast<int32_t>(m_awardItems.size());
  const int32_t start = ZavUtil::RandomRangeInt(0, count);
  m_pieceList = BuildSteps(count, start, m_targetIndex);
  // Leaving m_isTurning false tells StartTurn that there is nothing to play, and it then ends the
  // turn itself.
  if (m_pieceList.empty()) return;
  m_isTurning = true;
  // The random start cell lights up at once; the listed steps follow from OnUpdate, the first
  // after its own wait.
  m_awardItems[static_cast<size_t>(start)]->SetSelectAlpha();
  m_playIdx = 0;
  m_time = 0;
}

// At most one step a frame; the wait counts from the step before.
void YongPanLayerItem::OnUpdate() {
  if (!m_isTurning) return;
  m_time += GameTime::deltaTime;
  if (m_pieceList.empty()) return;
  // The end is noticed on the frame after the last step was lit, with no extra wait. m_isTurning
  // is cleared before DoAfterEndTurn so that the ending runs once.
  if (m_playIdx >= m_pieceList.size()) {
    m_isTurning = false;
    DoAfterEndTurn();
    return;
  }
  const StepData& step = m_pieceList[m_playIdx];
  if (m_time < step.waitTime) return;
  // Time beyond the wait is dropped, not carried over. With a wait of 0.05 and frames of 0.02, the
  // step fires on the third frame at 0.06 and the next wait starts from 0.
  m_time = 0;
  // A data push may refresh the layer during a turn and change the number of widgets, so the index
  // is checked again here. A step out of range lights nothing but still counts as played.
  if (step.index >= 0 && static_cast<size_t>(step.index) < m_awardItems.size()) {
    m_awardItems[static_cast<size_t>(step.index)]->SetSelectAlpha();
  }
  ++m_playIdx;
}

// Common ending of played and skipped turns: it gives back the close button and the top effects,
// shows the rewards, and lets the window catch up with the data.
void YongPanLayerItem::DoAfterEndTurn() {
  GameEvent::Get<IWelfareUI>()->SetYongPanCloseBtnOn(true);
  SetTopEffectsShown(true);
  // This has to be asked before YongPanEndTurn is raised, because the window answers that event by
  // moving the last layer to the role's current one. After a draw on layer 2 that leads to layer
  // 3, the question must still be about layer 2.
  const bool advance = WheelData().IsAdvanceDraw(WheelData().LastLayer());
  WheelData().SetIsTurning(false);
  // The prizes are taken as a local copy, which stays unchanged whatever the calls below do to the
  // stored list.
  const net::CSBootyAwardList awards = WheelData().AwardList();
  if (advance) {
    GameEvent::Get<ICommUI>()->ShowGetRewardUIYongPanJinJi(awards, false, false, AdType::AD_TYPE_SIGN);
  } else {
    GameEvent::Get<ICommUI>()->ShowGetRewardUI(awards, false, false, AdType::AD_TYPE_SIGN);
  }
  GameEvent::Get<IWelfareUI>()->YongPanEndTurn();
}

// The skip flag shares the save slot with the vault: the last to close writes it.
void YongPanLayerItem::OnDestroy() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  // The activity type is saved next to the flag, because OnCreate uses it to tell whether the flag
  // belongs to this wheel. The toggle sets the flag on all layers alike, so it does not matter
  // which of them saves last.
  save.m_activityType = YongPanDataMgr::kActivityType;
  save.m_skipAnim = m_isJumpAnim ? 1 : 0;
  save.Save();
}

// ---- YongPanRecordInfo ----

void YongPanRecordInfo::ScriptGenerator() { m_textInfo = gameObject()->GetComponent<engine::ui::Text>(); }
void YongPanRecordInfo::SetText(const std::string& text) {
  if (m_textInfo != nullptr) m_textInfo->SetText(text);
}
std::string YongPanRecordInfo::Text() const { return m_textInfo == nullptr ? std::string() : m_textInfo->GetText(); }

// ---- YongPanUI: binding ----

float YongPanUI::RoundsProgress(int32_t rounds, const std::vector<int32_t>& thresholds) {
  if (thresholds.empty()) return 1;
  const auto n = static_cast<float>(thresholds.size());
  int32_t previous = 0;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    const int32_t t = thresholds[i];
    if (rounds <= t) {
      // A first threshold of 0 equals the starting value of previous; counting its share as full
      // avoids dividing by zero.
      const float part = t == previous ? 1 : static_cast<float>(rounds - previous) / static_cast<float>(t - previous);
      return std::clamp((part + static_cast<float>(i)) / n, 0.0f, 1.0f);
    }
    previous = t;
  }
  return 1;
}

void YongPanUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_btnClose, "m_rectContainer/bgNode/m_btnClose");
  Bind(m_btnCloseReward, "m_rectContainer/bgNode/RewardGroup/m_btnCloseReward");
  Bind(m_textTime, "m_rectContainer/bgNode/TimeImg/m_textTime");
  Bind(m_toggleJumpAnim, "m_rectContainer/bgNode/m_toggleJumpAnim");
  Bind(m_tfContent, "m_rectContainer/Bottom/recordPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_goTextItem, "m_rectContainer/Bottom/recordPanel/ScrollView/Viewport/m_tfContent/m_goTextItem");
  Bind(m_textPlayOne, Path(kButtons, "m_btnPlayOne/m_textPlayOne"));
  Bind(m_goCost_One, Path(kButtons, "m_btnPlayOne/m_goCost_One"));
  Bind(m_imgCostIcon_One, Path(kButtons, "m_btnPlayOne/m_goCost_One/m_imgCostIcon_One"));
  Bind(m_textCost_One, Path(kButtons, "m_btnPlayOne/m_goCost_One/m_textCost_One"));
  Bind(m_goFree_One, Path(kButtons, "m_btnPlayOne/m_goFree_One"));
  Bind(m_textFreeTime_One, Path(kButtons, "m_btnPlayOne/m_textFreeTime_One"));
  Bind(m_goRedPoint, Path(kButtons, "m_btnPlayOne/m_goRedPoint"));
  Bind(m_goCost_Five, Path(kButtons, "m_btnPlayFive/m_goCost_Five"));
  Bind(m_imgCostIcon_Five, Path(kButtons, "m_btnPlayFive/m_goCost_Five/m_imgCostIcon_Five"));
  Bind(m_textCost_Five, Path(kButtons, "m_btnPlayFive/m_goCost_Five/m_textCost_Five"));
  Bind(m_imgCostIcon_Ten, Path(kButtons, "m_btnPlayTen/m_goCost_Ten/m_imgCostIcon_Ten"));
  Bind(m_textCost_Ten, Path(kButtons, "m_btnPlayTen/m_goCost_Ten/m_textCost_Ten"));
  Bind(m_sliderProgress, "m_rectContainer/Bottom/RoundsBoxNode/m_sliderProgress");
  Bind(m_textRoundsCnt, "m_rectContainer/Bottom/RoundsBoxNode/m_textRoundsCnt");
  Bind(m_tfBoxNode, "m_rectContainer/Bottom/RoundsBoxNode/m_tfBoxNode");
  Bind(m_itemBox, "m_rectContainer/Bottom/RoundsBoxNode/m_tfBoxNode/m_itemBox");
  Bind(m_itemBoxInfo, "m_rectContainer/m_itemBoxInfo");
  // The record line and the box are templates for AdjustIconNum, so the originals stay hidden and
  // the refresh methods activate the widgets made from them.
  m_goTextItem->SetActive(false);
  m_itemBox->SetActive(false);
  OnClick(*m_btnClose, {this, &YongPanUI::Close});
  OnClick("m_rectContainer/bgNode/RewardGroup/m_btnCloseReward", &YongPanUI::OnClickCloseReward);
  OnClick("m_rectContainer/bgNode/m_btnTip", &YongPanUI::OnClickTip);
  OnClick("m_rectContainer/bgNode/m_btnHuoJiangMingDan", &YongPanUI::OnClickHuoJiang);
  OnClick(Path(kButtons, "m_btnPlayOne"), &YongPanUI::OnClickPlayOne);
  OnClick(Path(kButtons, "m_btnPlayFive"), &YongPanUI::OnClickPlayFive);
  OnClick(Path(kButtons, "m_btnPlayTen"), &YongPanUI::OnClickPlayTen);
  m_toggleJumpAnim->OnValueChanged().AddListener({this, &YongPanUI::OnToggleJumpAnim});
}

void YongPanUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  ypDataMgr = &WheelData();
  m_boxTipPage = CreateWidget<YongPanRoundsBoxTipsUI>(m_itemBoxInfo, false);
  // Layers are added in ascending order from 1, so index i stands for layer i + 1. Refresh and
  // StartTurn both rely on this.
  for (int32_t layer = 1; layer <= kLayerCount; ++layer) {
    const std::string path = "m_rectContainer/bgNode/RewardGroup/m_itemLayer" + std::to_string(layer);
    if (auto* item = CreateWidget<YongPanLayerItem>(path, true)) m_layerItemList.push_back(item);
  }
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedPoint->GetTransform())) {
    AddUIEffect(effect);
  }
}

// Replies, layer widgets and boxes reach the window through these events instead of calling it, so
// a draw or claim can finish without knowing whether the window is open.
void YongPanUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdateYongPanData, &YongPanUI::OnDataChanged);
  AddUIEvent(IWelfareUI_Event::UpdateYongPanRoundAwardData, &YongPanUI::RefreshRoundsAwards);
  AddUIEvent(IWelfareUI_Event::ShowYongPanRoundsBoxTip, &YongPanUI::ShowBoxTip);
  AddUIEvent(IWelfareUI_Event::YongPanStartTurn, &YongPanUI::StartTurn);
  AddUIEvent(IWelfareUI_Event::YongPanEndTurn, &YongPanUI::EndTurn);
  AddUIEvent(IWelfareUI_Event::SetYongPanCloseBtnOn, &YongPanUI::SetCloseBtnActive);
}

// The skip toggle comes back only when the shared save slot still holds this activity's flag.
void YongPanUI::OnCreate() {
  TopEffectUIMgr::Instance().CreateUIWhileNull(false);
  m_init = true;
  // Refresh comes before FollowLayer because it gives the layer widgets their numbers, and the
  // marker is placed by comparing those numbers with the role's layer.
  Refresh();
  FollowLayer();
  SetTimeText();
  const auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  if (save.m_activityType == YongPanDataMgr::kActivityType) m_toggleJumpAnim->SetIsOnWithoutNotify(save.m_skipAnim > 0);
  // The toggle was set without notifying its listener, so the handler is called by hand. This also
  // passes the toggle's initial state to the layers and the data manager when nothing was
  // restored.
  OnToggleJumpAnim(m_toggleJumpAnim->IsOn());
}

// A presentation cut short leaves no flag behind, or every later draw would be refused as still running.
void YongPanUI::OnDestroy() {
  KillTimer(m_gameTimer);
  m_inited = false;
  WheelData().SetIsTurning(false);
  WheelData().SetIsFindingAward(false);
  // Closing in the middle of a turn skips DoAfterEndTurn, so the top effects hidden by StartTurn
  // have to be brought back here.
  SetTopEffectsShown(true);
}

// ---- Drawing the window ----

// A push that moves the role's layer while no draw is presented (one that came after the window opened, or after
// a skipped presentation had ended) moves the marker too: the next draw is made on the server's layer, and its
// presentation must stop on that layer's prize. A presentation under way keeps its layer until it ends.
void YongPanUI::OnDataChanged() {
  Refresh();
  SetTimeText();
  if (!WheelData().IsTurning()) FollowLayer();
}

void YongPanUI::Refresh() {
  for (size_t i = 0; i < m_layerItemList.size(); ++i)
    m_layerItemList[i]->Refresh(kLayerCount, static_cast<int32_t>(i + 1));
  if (CurPlayerData() == nullptr) return;
  UISpriteHelper::Instance().SetSprite(
      *m_imgCostIcon_Ten, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(WheelData().YongPanCfg().CostType)));
  RefreshFree();
  RefreshRecordInfo();
  RefreshRoundsAwards();
}

// Sets the prices and the free state of the single draw. It runs on each data refresh and again on
// each tick of the countdown.
void YongPanUI::RefreshFree() {
  const auto& cfg = WheelData().YongPanCfg();
  m_textCost_One->SetText(std::to_string(cfg.OneCostCnt));
  m_textCost_Ten->SetText(std::to_string(cfg.TenCostCnt));
  // The configuration has no price of five draws; the server charges five single draws, and the button says so.
  m_textCost_Five->SetText(std::to_string(cfg.OneCostCnt * 5));
  m_goCost_Five->SetActive(cfg.OneCostCnt != 0);
  // A reset time of 0 means the free draw is available now. OnClickPlayOne uses the same flag to
  // skip the currency check, so the button's text and its behaviour agree.
  m_isFreeToRoll = WheelData().YongPanData().FreeResetTime == 0;
  m_goRedPoint->SetActive(m_isFreeToRoll);
  m_goFree_One->SetActive(false);
  m_goCost_One->SetActive(!m_isFreeToRoll);
  m_textPlayOne->SetText(G::R(m_isFreeToRoll ? TextDefine::LabelId21180136 : TextDefine::LabelId21180137));
  const std::string icon = UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(cfg.CostType));
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_One, icon);
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_Five, icon);
}

std::string YongPanUI::PlayOneText() const { return m_textPlayOne->GetText(); }
bool YongPanUI::RedPointShown() const { return m_goRedPoint->ActiveSelf(); }

// A draw whose prize is unknown, or has nothing to show, keeps its line as it was.
void YongPanUI::RefreshRecordInfo() {
  const auto& records = WheelData().YongPanData().RecordList;
  // One line is kept per record, so the index below serves both lists. The lines are all written
  // with the current player's name.
  AdjustIconNum(m_recordList, records.size(), &m_tfContent->GetTransform(), m_goTextItem);
  const PlayerData* player = CurPlayerData();
  for (size_t i = 0; i < m_recordList.size(); ++i) {
    m_recordList[i]->gameObject()->SetActive(true);
    const auto* list = WheelData().GetRewardIDByOrderID(records[i]);
    if (list == nullptr || list->AwardItem.empty()) continue;
    const auto& item = list->AwardItem.front();
    const BootyBaseShowData shown = BootyHelper::GetBaseShowData(item);
    // An item without an icon yields an empty prize text, but its line is still written with the
    // player's name.
    const std::string prize =
        shown.Icon.empty()
            ? std::string()
            : UICommonCfg::GetColorDesc(lumo::Format("{0} *{1}", shown.ItemName, item.AwardItemCnt), shown.Quality);
    m_recordList[i]->SetText(
        G::R(TextDefine::ID_LABEL_YONGPAN_AWARD_RESULT, player != nullptr ? player->roleName : "", prize));
  }
}

void YongPanUI::RefreshLayer() {
  m_curLayer = static_cast<int32_t>(WheelData().YongPanData().FloorCnt);
  for (YongPanLayerItem* layer : m_layerItemList) layer->SetCurrent(layer->Layer() == m_curLayer);
}

// The marker and the layer the next draw's prize is looked up on both follow the role's layer.
void YongPanUI::FollowLayer() {
  // RefreshLayer must run first, since it reads the role's layer into m_curLayer, which is then
  // stored as the last layer. StartTurn picks the widget from m_curLayer and the widget looks up
  // its prize by the last layer, so the two have to match.
  RefreshLayer();
  WheelData().SetLastLayer(m_curLayer);
}

// ---- Countdowns ----

void YongPanUI::SetTimeText() {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(YongPanDataMgr::kActivityType);
  if (entry == nullptr) return;
  // The signed 64-bit result lets an end time already passed come out negative, which StartTimer
  // treats as ended. Recomputing it from server time on each push also corrects any drift of the
  // local countdown.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  StartTimer();
  m_inited = true;
}

void YongPanUI::StartTimer() {
  if (m_recoverTime <= 0) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    m_textFreeTime_One->GetNode().SetActive(false);
    return;
  }
  m_textTime->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : "));
  // A push can call this again while the timer is running. The existing timer is kept, as a second
  // one would make the countdown run at double speed.
  if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = AddLoopTimer(1, &YongPanUI::UpdateTime);
  const uint32_t free = WheelData().YongPanData().FreeResetTime;
  if (free > 0) {
    // The value is handled as seconds left: it is copied here and counted down locally by
    // UpdateTime until the next push replaces it.
    m_resetFreeTime = free;
    ShowFreeTime();
    RefreshFree();
  } else {
    m_textFreeTime_One->GetNode().SetActive(false);
  }
}

void YongPanUI::ShowFreeTime() {
  m_textFreeTime_One->GetNode().SetActive(m_resetFreeTime > 0);
  if (m_resetFreeTime <= 0) return;
  m_textFreeTime_One->SetText(
      G::R(TextDefine::ID_LABEL_XIANJUNBAOKU_FREE_TRUN_TEXT,
           TimeUtil::GetFormatTime(static_cast<double>(m_resetFreeTime), FormatTimeType::DayToHourMinSecType, " : ")));
}

// The free state itself changes only with the server's next push.
void YongPanUI::UpdateTime() {
  if (!m_inited) {
    KillTimer(m_gameTimer);
    return;
  }
  // Decremented before the test, so a remaining time of 1 becomes 0 and shows the ended text on
  // this tick. The timer stops there, and the free countdown with it.
  if (--m_recoverTime <= 0) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    KillTimer(m_gameTimer);
    return;
  }
  m_textTime->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : "));
  --m_resetFreeTime;
  ShowFreeTime();
  RefreshFree();
}

// ---- Buttons ----

void YongPanUI::SetCloseBtnActive(bool on) { m_btnClose->SetInteractable(on); }
bool YongPanUI::CloseBtnActive() const { return m_btnClose->Interactable(); }

void YongPanUI::OnToggleJumpAnim(bool on) {
  // The setting is needed in two places: the layers read it to decide whether to play the steps,
  // and StartTurn reads it from the data manager to decide whether to hide the top effects.
  for (YongPanLayerItem* layer : m_layerItemList) layer->SetJumpAnim(on);
  WheelData().SetIsJumpAnim(on);
}

void YongPanUI::OnClickCloseReward() {
  m_btnCloseReward->SetActive(false);
  CurrShowRewardLayer = 0;
  for (YongPanLayerItem* layer : m_layerItemList) layer->ShowReward(0);
}

void YongPanUI::OnClickTip() { UISys::Mgr().ShowWindowAsync<YongPanRuleUI>(); }
void YongPanUI::OnClickHuoJiang() { UISys::Mgr().ShowWindowAsync<YongPanHuoJiangUI>(); }

// Returns true when a draw must not be sent. The close button is disabled in either case: during a
// turn, DoAfterEndTurn enables it again; otherwise the caller goes on to a request, or must enable
// it itself.
bool YongPanUI::RefuseWhileTurning() {
  SetCloseBtnActive(false);
  if (WheelData().IsTurning()) UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_NO_END);
  return WheelData().IsTurning();
}

void YongPanUI::OnClickPlayOne() {
  if (RefuseWhileTurning()) return;
  const auto& cfg = WheelData().YongPanCfg();
  // The price matters only when the draw is not free, so a free draw goes through even without
  // enough currency.
  if (!m_isFreeToRoll &&
      !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cfg.CostType), cfg.OneCostCnt, true)) {
    // No request goes out on this path, so no reply will arrive to enable the close button.
    SetCloseBtnActive(true);
    return;
  }
  YongPanNetMgr::Instance().PeakActDrawReq(1);
}

// The configuration has no price of five draws: the server decides.
void YongPanUI::OnClickPlayFive() {
  if (!RefuseWhileTurning()) YongPanNetMgr::Instance().PeakActDrawReq(5);
}

void YongPanUI::OnClickPlayTen() {
  if (RefuseWhileTurning()) return;
  const auto& cfg = WheelData().YongPanCfg();
  // Ten draws are checked against their own configured price, and a free single draw makes no
  // difference here.
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cfg.CostType), cfg.TenCostCnt, true)) {
    SetCloseBtnActive(true);
    return;
  }
  YongPanNetMgr::Instance().PeakActDrawReq(10);
}

// ---- The draw ----

// The top effects stay hidden during the presentation unless it is skipped.
void YongPanUI::StartTurn() {
  // Hiding comes before the layer starts, because a layer with nothing to play ends its turn
  // inside StartTurn and asks for the effects to be shown again. In the opposite order they would
  // be left hidden.
  if (!WheelData().IsJumpAnim()) SetTopEffectsShown(false);
  // The layer comes from server data and is used as an index below, so a value outside 1 to
  // kLayerCount is turned away.
  if (CurPlayerData() == nullptr || m_curLayer < 1 || m_curLayer > kLayerCount) return;
  m_layerItemList[static_cast<size_t>(m_curLayer - 1)]->StartTurn();
}

void YongPanUI::EndTurn() {
  // Data that arrived during the turn is drawn first; then the marker and the last layer, held
  // still until now, move to the role's layer for the next draw.
  Refresh();
  FollowLayer();
}

// ---- The rounds strip ----

void YongPanUI::RefreshRoundsAwards() {
  if (CurPlayerData() == nullptr) return;
  const auto& boxes = WheelData().YongPanRoundsAwardCfg().CfgList;
  // One box widget is kept per configured threshold. The count is adjusted on each call because
  // the configuration arrives by push and may change while the window is open.
  AdjustIconNum(m_roundsAwardItems, boxes.size(), &m_tfBoxNode->GetTransform(), m_itemBox);
  for (size_t i = 0; i < m_roundsAwardItems.size(); ++i) {
    m_roundsAwardItems[i]->gameObject()->SetActive(true);
    m_roundsAwardItems[i]->Refresh(boxes[i]);
  }
  UpdateSliderProgress();
}

void YongPanUI::UpdateSliderProgress() {
  const int32_t rounds = WheelData().YongPanData().Rounds;
  m_textRoundsCnt->SetText(std::to_string(rounds));
  std::vector<int32_t> thresholds;
  // Thresholds are passed in the order of the configuration, the same order as the boxes, so each
  // share of the bar belongs to the box at the same index.
  for (const auto& box : WheelData().YongPanRoundsAwardCfg().CfgList) thresholds.push_back(box.Rounds);
  m_sliderProgress->SetValue(RoundsProgress(rounds, thresholds));
}

float YongPanUI::RoundsValue() const { return m_sliderProgress->Value(); }

// Forwards a clicked box's rewards and x position to the tip, which shows itself and limits the
// position to its own bounds.
void YongPanUI::ShowBoxTip(const net::CSBootyAwardList& list, float posX) {
  if (m_boxTipPage != nullptr) m_boxTipPage->SetValue(list, posX);
}

}  // namespace LumoGame
