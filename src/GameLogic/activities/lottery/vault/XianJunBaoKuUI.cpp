/*
 * Runs a prize wheel from button press to reward popup. The window's turn buttons check that no
 * turn is running and that the cost can be paid, then send a request; the server's answer comes
 * back as an event to the wheel page, which walks a highlight over its cells in OnUpdate and then
 * shows the awards. The window and its page meet through the shared data manager, which holds
 * prices, luck, countdown times and the skip flag, and both refresh when its change event fires. A
 * pending turn result is cleared before its rewards are shown, so one result gives one popup
 * whether the turn ends normally or the page is hidden first.
 */
#include "GameLogic/activities/lottery/vault/XianJunBaoKuUI.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuCumuPage.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuDataMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuNetMgr.h"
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
#include "GameLogic/framework/events/ILuckWheelUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Tags the shared activity save, so OnCreate can tell a skip setting written by this window from
// one left by another activity.
constexpr auto kVaultActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANJUN_ACT);
constexpr uint32_t kSelectEffect = 124;
constexpr uint32_t kTopQualityEffect = 59;
constexpr int32_t kTopQuality = 7;

XianJunBaoKuDataMgr& Vault() { return XianJunBaoKuDataMgr::Instance(); }

// Does nothing when no UI manager exists or the effect window isn't open, so it can be called
// during teardown, as OnDestroy does.
void SetEffectLayer(bool active) {
  if (!UISys::HasMgr()) return;
  if (auto* effects = UISys::Mgr().GetWindow<TopEffectUI>()) effects->SetLayerActive(active);
}

void ShowRewards(const net::CSBootyAwardList& list) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(list, false, false, AdType::AD_TYPE_SIGN);
}

// Tells listeners outside this page whether a turn is in progress. StartAnim sends true; the end
// of the walk and OnHidden both send false.
void SetWheelTurning(bool turning) {
  if (auto* wheel = GameEvent::Get<ILuckWheelUI>()) wheel->WheelIsTurning(turning);
}

std::string CurrencyIcon(int32_t type) { return UICommonCfg::GetCurrencyIconName(type); }

}  // namespace

// ---- a cell

void XianJunBaoKuWheelItem::BindMemberProperty() {
  Bind(m_imgSelect, "animeNode/m_imgSelect");
  Bind(m_tfEffectNode, "animeNode/m_tfEffectNode");
  Bind(m_tfQuailtyEffectNode, "animeNode/m_tfQuailtyEffectNode");
  // White with zero alpha keeps the highlight invisible until SetSelectAnim fades it from 1 back
  // to 0.
  m_imgSelect->SetColor({1, 1, 1, 0});
  OnClick("animeNode", &XianJunBaoKuWheelItem::OnClickCell);
}

void XianJunBaoKuWheelItem::OnCreate() { m_tfEffectNode->SetActive(false); }

void XianJunBaoKuWheelItem::SetValue(const net::CSXianJunActCfgEntry& entry) {
  // The cell keeps its own copy because OnClickCell passes the address of the first award in it.
  m_curEntry = entry;
  m_CellId = entry.CellID;
  const auto& awards = entry.BootyList.AwardItem;
  int32_t quality = 0;
  // An entry without awards leaves the icon and frame untouched and the quality at 0, but the cell
  // still has its id and can be the stop of a turn.
  if (!awards.empty()) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards.front());
    InitItem(&show, false, true);
    ActiveName(false);
    quality = show.Quality;
    UISpriteHelper::Instance().SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(quality));
  }
  if (UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kSelectEffect, &m_tfEffectNode->GetTransform());
      UIEffectHelper::IsAlive(effect)) {
    AddUIEffect(effect);
    m_tfEffectNode->GetTransform().SetLocalScale({1.2f, 1.2f, 0});
  }
  // The selection effect is built in advance and hidden; SetSelectAnim then just switches its
  // parent node on and off.
  m_tfEffectNode->SetActive(false);
  // The top-quality effect is created at most once per cell. Later calls reuse it and let the
  // node's active state follow the new quality: 7 shows it, 6 hides it.
  if (quality == kTopQuality && !m_qualityEffectMade) {
    UIEffectGo* effect =
        UIEffectHelper::CreateUIEffectGoById(kTopQualityEffect, &m_tfQuailtyEffectNode->GetTransform());
    if (UIEffectHelper::IsAlive(effect)) AddUIEffect(effect);
    m_qualityEffectMade = true;
  }
  m_tfQuailtyEffectNode->SetActive(quality == kTopQuality);
}

void XianJunBaoKuWheelItem::OnClickCell() {
  const auto& awards = m_curEntry.BootyList.AwardItem;
  if (!awards.empty()) RewardItemEquip::ClickItemFunc(nullptr, &awards.front(), 0, true, false);
}

// The selection effect shows for 0.2 s; the highlight fades in 0.1 s.
void XianJunBaoKuWheelItem::SetSelectAnim() {
  m_tfEffectNode->SetActive(true);
  // The earlier tweens go first: if the cell is lit again within 0.2 s, the old effect tween would
  // otherwise complete and hide the effect in the middle of the new one.
  engine::Tween::Cancel(m_effectTween);
  engine::Tween::Cancel(m_selectTween);
  // This tween animates nothing; its empty update makes it a 0.2 s timer whose completion hides
  // the effect. Steps that follow each other faster than that leave several cells glowing at once,
  // like a trail.
  m_effectTween = KeepTween(engine::Tween::Value(this, 1, 0, 0.2f, {this, [](float) {}})
                                .OnComplete({this, [this] { m_tfEffectNode->SetActive(false); }})
                                .Id());
  m_selectTween = KeepTween(
      engine::Tween::Value(this, 1, 0, 0.1f, {this, [this](float alpha) { m_imgSelect->SetColor({1, 1, 1, alpha}); }})
          .Id());
}

// ---- a record row

void XianJunBaoKuUIRecordItem::ScriptGenerator() {
  Bind(m_textRecord, "m_textRecord");
  Bind(m_textGoodsName, "m_textGoodsName");
}

void XianJunBaoKuUIRecordItem::SetValue(const net::CSGlobalXianJunActDataEntry& entry) {
  const auto& awards = entry.AwardList.AwardItem;
  // A row needs both a winner's name and an award. The active state is set either way, so a row
  // that was hidden comes back when it is given a full entry.
  const bool shown = !entry.Name.empty() && !awards.empty();
  gameObject()->SetActive(shown);
  if (!shown) return;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards.front());
  m_textRecord->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_XIANJUNBAOKU_BIG_AWARD_RECORD_TEXT,
                                                          {entry.Name, show.ItemName}));
}

// ---- the wheel page

void XianJunBaoKuWheelPage::ScriptGenerator() {
  Bind(m_textXianYunValue, "WheelPanel/tip/m_textXianYunValue");
  Bind(m_textTitle, "WheelPanel/tip/m_textTitle");
  Bind(m_sliderProgress, "WheelPanel/tip/m_sliderProgress");
  Bind(m_tfItemNode, "WheelPanel/m_tfItemNode");
  Bind(m_itemReward, "WheelPanel/TfCloneItemNode/m_itemReward");
  // This node is the template that Refresh clones for each cell, so it stays hidden itself.
  m_itemReward->SetActive(false);
}

void XianJunBaoKuWheelPage::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnXianJunBaoKuActDataChange, &XianJunBaoKuWheelPage::RefreshLuck);
  // The server's answer enters here: the turn result event carries the response straight into
  // SetTargetList.
  AddUIEvent(IWelfareUI_Event::OnXianJunBaoKuTurnResult, &XianJunBaoKuWheelPage::SetTargetList);
}

void XianJunBaoKuWheelPage::OnCreate() { Refresh(); }

// Cells past the last slot are not shown.
void XianJunBaoKuWheelPage::Refresh() {
  // The number of child nodes under m_tfItemNode sets how many cells fit. Each new cell goes to
  // the child whose index equals the current list size, so list position and slot position stay
  // the same, and a highlight index means both. The method appends without clearing, and OnCreate
  // is its one caller.
  const size_t slots = m_tfItemNode->GetTransform().ChildCount();
  for (const auto& [cellId, cell] : Vault().GetActCfgEntryDic()) {
    if (m_LuckWheelItems.size() >= slots) break;
    engine::Transform* slot = m_tfItemNode->GetTransform().GetChild(m_LuckWheelItems.size());
    auto* item = CreateWidgetByPrefab<XianJunBaoKuWheelItem>(*m_itemReward, slot);
    if (item == nullptr) break;
    item->gameObject()->GetTransform().SetLocalPosition({0, 0, 0});
    item->SetValue(cell);
    m_LuckWheelItems.push_back(item);
  }
  RefreshLuck();
}

void XianJunBaoKuWheelPage::RefreshLuck() {
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_XIANJUNBAOKU_XIANYUN_TEXT));
  m_textXianYunValue->SetText(std::to_string(Vault().XianYunValue()));
  const uint32_t guaranteed = Vault().GuaranteedCnt();
  // A guarantee count of 0 gives an empty bar instead of a division by zero. With a luck of 30 and
  // a guarantee of 120 the bar stands at 0.25. Setting it without notify keeps value listeners
  // from firing on a refresh.
  m_sliderProgress->SetValueWithoutNotify(
      guaranteed == 0 ? 0.0f : static_cast<float>(Vault().XianYunValue()) / static_cast<float>(guaranteed));
}

void XianJunBaoKuWheelPage::SetTargetList(const net::CSXianJunActTurnRes& res) {
  // The result is stored before anything else because SetAwardUI and OnHidden read the rewards
  // from it, and both do nothing about rewards when it is absent.
  m_curTurnResult = res;
  // The flag is read from the data manager when the result arrives, so a toggle flipped during a
  // turn doesn't cut that turn short but applies to the next result.
  m_isJumpAnima = Vault().IsJumpAnim();
  if (m_isJumpAnima) {
    SetAwardUI();
    return;
  }
  m_hitCellList = res.HitCellList.HitCellID;
  // Turns the first hit cell id into a position in the cell list. With cells 11, 12, 13 and hits
  // 13, 11 the target is 2. Further hits of a multiple turn don't move the highlight, though their
  // awards are in the popup. An id that no cell has gives position 0.
  if (!m_hitCellList.empty()) {
    m_targetIndex = 0;
    for (size_t i = 0; i < m_LuckWheelItems.size(); ++i) {
      if (m_LuckWheelItems[i]->CellId() == m_hitCellList.front()) {
        m_targetIndex = static_cast<int32_t>(i);
        break;
      }
    }
  }
  StartAnim();
}

void XianJunBaoKuWheelPage::StartAnim() {
  const auto cells = static_cast<int32_t>(m_LuckWheelItems.size());
  // Clears what the previous turn left, so OnUpdate starts at step 0 with no waiting time already
  // counted.
  m_pieceList.clear();
  m_playIdx = 0;
  m_time = 0;
  // Without cells there is nothing to walk, and the rewards are shown at once without entering the
  // turning state.
  if (cells == 0) {
    SetAwardUI();
    return;
  }
  m_isTurning = true;
  SetWheelTurning(true);
  // The walk begins at a random cell, which is lit immediately; the same start is handed to
  // BuildWheelSteps so that the steps continue from the lit cell towards the target.
  const int32_t start = ZavUtil::RandomRangeInt(0, cells);
  Highlight(start);
  m_pieceList = BuildWheelSteps(cells, start, m_targetIndex, kPace);
}

void XianJunBaoKuWheelPage::Highlight(int32_t index) {
  // Indices outside the list are ignored, so a step that doesn't match a cell lights nothing.
  if (index >= 0 && index < static_cast<int32_t>(m_LuckWheelItems.size())) {
    m_LuckWheelItems[static_cast<size_t>(index)]->SetSelectAnim();
  }
}

// One step at most each frame.
void XianJunBaoKuWheelPage::OnUpdate() {
  if (!m_isTurning) return;
  m_time += GameTime::deltaTime;
  if (m_pieceList.empty()) return;
  // This is reached on the frame after the last step was played. The turning state is ended before
  // the rewards are shown, so a listener reacting to the popup finds the page idle.
  if (m_playIdx >= m_pieceList.size()) {
    m_isTurning = false;
    SetWheelTurning(false);
    SetAwardUI();
    return;
  }
  const WheelStep& step = m_pieceList[m_playIdx];
  // Each step waits for its own time, counted from the step before it. The clock goes back to 0
  // and any excess is dropped: with a wait of 0.01 s and a frame of 0.016 s, the step plays and
  // the extra 0.006 s is not carried over. The walk therefore takes longer at low frame rates but
  // skips no cell.
  if (m_time < step.waitTime) return;
  m_time = 0;
  Highlight(step.index);
  ++m_playIdx;
}

void XianJunBaoKuWheelPage::SetAwardUI() {
  if (!m_curTurnResult) return;
  // The awards are copied out and the result reset before the popup opens. If opening it hid this
  // page, OnHidden would find no result and wouldn't show the same rewards again.
  const net::CSBootyAwardList awards = m_curTurnResult->BootyAwardList;
  m_curTurnResult.reset();
  ShowRewards(awards);
  // The window listens for this event and makes its close button clickable again in
  // OnSetCloseBtnOn.
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnSetXianJunClose(true);
  SetEffectLayer(true);
}

// A page hidden mid-turn ends the turn and still shows what it won.
void XianJunBaoKuWheelPage::OnHidden() {
  m_isTurning = false;
  SetWheelTurning(false);
  // The highlight steps can stay as they are, since OnUpdate returns early once the turning flag
  // is off and StartAnim rebuilds them.
  m_hitCellList.clear();
  if (!m_curTurnResult) return;
  const net::CSBootyAwardList awards = m_curTurnResult->BootyAwardList;
  m_curTurnResult.reset();
  ShowRewards(awards);
}

// ---- the window

void XianJunBaoKuUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  const std::string bottom = "m_rectContainer/BottomNode/";
  Bind(m_tfRecordNode, "m_rectContainer/RecordScrollView/Viewport/m_tfRecordNode");
  Bind(m_itemRecord, "m_rectContainer/RecordScrollView/Viewport/m_tfRecordNode/m_itemRecord");
  Bind(m_textTime, bottom + "m_textTime");
  Bind(m_btnClose, bottom + "m_btnClose");
  const std::string one = bottom + "m_btnPlayOne/";
  Bind(m_goFree_One, one + "m_tfTextLayout/m_goFree_One");
  Bind(m_tfOneFreeRedNode, one + "m_tfTextLayout/m_goFree_One/m_tfOneFreeRedNode");
  Bind(m_goCost_One, one + "m_tfTextLayout/m_goCost_One");
  Bind(m_textCost_One, one + "m_tfTextLayout/m_goCost_One/m_textCost_One");
  Bind(m_imgCostIcon_One, one + "m_tfTextLayout/m_goCost_One/m_textCost_One/m_imgCostIcon_One");
  Bind(m_textFreeTime_One, one + "m_textFreeTime_One");
  const std::string ten = bottom + "m_btnPlayTen/";
  Bind(m_textPlayTenNum, ten + "m_textPlayTenNum");
  Bind(m_textCost_Ten, ten + "m_goCost_Ten/m_textCost_Ten");
  Bind(m_imgCostIcon_Ten, ten + "m_goCost_Ten/m_textCost_Ten/m_imgCostIcon_Ten");
  Bind(m_toggleJumpAnim, bottom + "m_toggleJumpAnim");
  Bind(m_textCumuTip, bottom + "ImgBgCumuTip/m_textCumuTip");
  // The record row is a template that RefreshRecord clones through FillList.
  m_itemRecord->SetActive(false);
  OnClick(bottom + "m_btnClose", &XianJunBaoKuUI::Close);
  OnClick(bottom + "m_btnPlayOne", &XianJunBaoKuUI::OnClickPlayOne);
  OnClick(bottom + "m_btnPlayTen", &XianJunBaoKuUI::OnClickPlayTen);
  OnClick(bottom + "m_btnChange", &XianJunBaoKuUI::OnClickChange);
  OnClick(bottom + "m_btnTip", &XianJunBaoKuUI::OnClickTip);
  m_toggleJumpAnim->OnValueChanged().AddListener(Cb(&XianJunBaoKuUI::OnToggleJumpAnim));
}

void XianJunBaoKuUI::BindMemberProperty() {
  // Uses two nodes bound in ScriptGenerator, so it has to run after that method.
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  m_wheelPage = CreateWidget<XianJunBaoKuWheelPage>("m_rectContainer/m_itemWheelPanelPage", true);
  m_cumuPage = CreateWidget<XianJunBaoKuCumuPage>("m_rectContainer/BottomNode/m_itemCntAwardPage", true);
  m_boxTipPage = CreateWidget<XianJunBaoKuUIBoxTip>("m_rectContainer/m_itemBoxInfo", false);
}

void XianJunBaoKuUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnXianJunBaoKuActDataChange, &XianJunBaoKuUI::OnDataChange);
  AddUIEvent(IWelfareUI_Event::OnXianJunbaoKuActRecordChange, &XianJunBaoKuUI::RefreshRecord);
  AddUIEvent(IWelfareUI_Event::OnSetXianJunClose, &XianJunBaoKuUI::OnSetCloseBtnOn);
  AddUIEvent(IWelfareUI_Event::ShowXianJunBaoKuUIBoxTip, &XianJunBaoKuUI::ShowBoxTip);
}

void XianJunBaoKuUI::OnCreate() {
  TopEffectUIMgr::Instance().CreateUIWhileNull(false);
  const auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  // The save is shared between activities and names the one that wrote it last. Unless that was
  // this vault, its skip value is ignored and the toggle keeps its initial state.
  if (save.m_activityType == kVaultActivity) {
    m_isJumpAnim = save.m_skipAnim > 0;
    // Setting the toggle without notify skips OnToggleJumpAnim, so the page and the data manager
    // are given the value by hand below.
    m_toggleJumpAnim->SetIsOnWithoutNotify(m_isJumpAnim);
    if (m_wheelPage != nullptr) m_wheelPage->SetJumpAnim(m_isJumpAnim);
    Vault().SetIsJumpAnim(m_isJumpAnim);
  }
  // The red dot hangs under the free-turn label, so it appears and disappears with that label and
  // needs no switching of its own.
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfOneFreeRedNode->GetTransform());
      UIEffectHelper::IsAlive(effect)) {
    AddUIEffect(effect);
  }
  RefreshButton();
  SetUITime();
  UpdateCumuTip();
  RefreshRecord();
}

void XianJunBaoKuUI::OnDestroy() {
  // The timer calls a method of this window, so it is stopped before the window goes away.
  KillTimer(m_gameTimer);
  auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  // The activity type is written together with the flag; OnCreate accepts the flag just when the
  // type matches.
  save.m_activityType = kVaultActivity;
  save.m_skipAnim = m_isJumpAnim ? 1 : 0;
  save.Save();
  SetEffectLayer(true);
}

bool XianJunBaoKuUI::CloseInteractable() const {
  const auto* button = m_btnClose->GetComponent<engine::ui::Button>();
  return button != nullptr && button->Interactable();
}

void XianJunBaoKuUI::RefreshButton() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  // Prices, icons and the count of the multiple turn are filled in once, from OnCreate. A data
  // change refreshes the free turn, the total and the countdowns, not these.
  m_textPlayTenNum->SetText(texts.GetText(TextDefine::ID_LABEL_LUCKWHELL_TURN_TIME, {Vault().MultipTurnCnt()}));
  const std::string icon = CurrencyIcon(Vault().CostMoneyType());
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_One, icon);
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon_Ten, icon);
  m_textCost_One->SetText(lumo::Format("{0}", Vault().OneCostMoneyCnt()));
  m_textCost_Ten->SetText(lumo::Format("{0}", Vault().MultipCostMoneyCnt()));
  RefreshFreeTrunInfo();
}

void XianJunBaoKuUI::RefreshFreeTrunInfo() {
  m_isFree = Vault().IsFreeTurn();
  // The price and the countdown show together, and the free label shows in their place when a turn
  // is free.
  m_goCost_One->SetActive(!m_isFree);
  m_textFreeTime_One->GetNode().SetActive(!m_isFree);
  m_goFree_One->SetActive(m_isFree);
}

void XianJunBaoKuUI::UpdateCumuTip() {
  m_textCumuTip->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_XIANJUNBAOKU_WEEK_CUMU_TEXT, {Vault().TotalTurnCnt()}));
}

void XianJunBaoKuUI::RefreshRecord() {
  const auto& records = Vault().GetRecordList();
  FillList(m_recordItemList, records.size(), &m_tfRecordNode->GetTransform(), m_itemRecord,
           [&](XianJunBaoKuUIRecordItem& row, size_t i) { row.SetValue(records[i]); });
}

void XianJunBaoKuUI::OnDataChange() {
  // Each turn or server push can alter the free turn, the turn total and both end times, so all
  // three are read again.
  RefreshFreeTrunInfo();
  UpdateCumuTip();
  SetUITime();
}

void XianJunBaoKuUI::SetUITime() {
  const int64_t now = TimeUtil::GetServerSeconds();
  m_clearCumuCntTime = int64_t{Vault().NextWeekTime()} - now;
  // The sum is widened to 64 bits before adding. With a last free turn at 1000, an interval of 600
  // and a server time of 1500, 100 seconds remain; at 1700 the result would be -100 and is held at
  // 0.
  m_freeInterval = std::max<int64_t>(0, int64_t{Vault().LastFreeTime()} + Vault().FreeInterval() - now);
  UpdateLastTimeShow();
  // Data changes call this method repeatedly, and the check keeps a second one-second timer from
  // being started beside the first.
  if (!m_gameTimer) m_gameTimer = AddLoopTimer(1, &XianJunBaoKuUI::UpdateTime);
}

void XianJunBaoKuUI::UpdateTime() {
  // Both countdowns are worked out afresh from server time on each tick instead of being counted
  // down, so late or missed ticks cause no drift.
  const int64_t now = TimeUtil::GetServerSeconds();
  m_clearCumuCntTime = int64_t{Vault().NextWeekTime()} - now;
  m_freeInterval = int64_t{Vault().LastFreeTime()} + Vault().FreeInterval() - now;
  UpdateLastTimeShow();
}

void XianJunBaoKuUI::UpdateLastTimeShow() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  if (m_clearCumuCntTime > 0) {
    const std::string left =
        TimeUtil::GetFormatTime(static_cast<double>(m_clearCumuCntTime), FormatTimeType::DayHourMinSecType, " : ");
    m_textTime->SetText(texts.GetText(TextDefine::ID_LABEL_XIANJUNBAOKU_CUMU_CLEAR_TIME_TEXT, {left}));
  } else {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    // Once the weekly time has run out, the end text stays and the ticking stops.
    KillTimer(m_gameTimer);
  }
  // When the wait is over, the data manager is asked again whether a turn is free, so the button
  // can change on a tick without a server message.
  if (m_freeInterval <= 0) RefreshFreeTrunInfo();
  const std::string free =
      TimeUtil::GetFormatTimeAuto(static_cast<double>(std::max<int64_t>(m_freeInterval, 0)), " : ");
  // UpdateTime may leave a negative interval, so it is clamped to 0 for display.
  m_textFreeTime_One->SetText(texts.GetText(TextDefine::ID_LABEL_XIANJUNBAOKU_FREE_TRUN_TEXT, {free}));
}

void XianJunBaoKuUI::OnSetCloseBtnOn(bool isOn) {
  if (auto* button = m_btnClose->GetComponent<engine::ui::Button>()) button->SetInteractable(isOn);
}

void XianJunBaoKuUI::ShowBoxTip(const net::CSBootyAwardList& list, float posX) {
  if (m_boxTipPage != nullptr) m_boxTipPage->SetValue(list, posX);
}

void XianJunBaoKuUI::OnClickPlayOne() {
  // A running turn is refused first, with a tip, before any currency check or request.
  if (m_wheelPage != nullptr && m_wheelPage->IsTurning()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_NO_END);
    return;
  }
  const auto type = static_cast<ResDef::CurrencyType>(Vault().CostMoneyType());
  // A free turn short-circuits the currency check, so a player without money can still take it.
  // The data manager is asked directly rather than the cached m_isFree, which may be as old as the
  // last refresh.
  if (!Vault().IsFreeTurn() && !ActorHelper::CheckCurrencyEnough(type, Vault().OneCostMoneyCnt(), true)) return;
  XianJunBaoKuNetMgr::Instance().ReqXianJunActTurn(1);
}

void XianJunBaoKuUI::OnClickPlayTen() {
  if (m_wheelPage != nullptr && m_wheelPage->IsTurning()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_LUCKWHELL_NO_END);
    return;
  }
  const auto type = static_cast<ResDef::CurrencyType>(Vault().CostMoneyType());
  // The multiple turn has no free variant. The count sent is the configured one, which is also the
  // number on the button, whatever the method's name says.
  if (ActorHelper::CheckCurrencyEnough(type, Vault().MultipCostMoneyCnt(), true)) {
    XianJunBaoKuNetMgr::Instance().ReqXianJunActTurn(Vault().MultipTurnCnt());
  }
}

void XianJunBaoKuUI::OnToggleJumpAnim(bool isOn) {
  // The choice is kept in three places: here for the save in OnDestroy, in the page, and in the
  // data manager, which SetTargetList reads.
  m_isJumpAnim = isOn;
  if (m_wheelPage != nullptr) m_wheelPage->SetJumpAnim(isOn);
  Vault().SetIsJumpAnim(isOn);
}

void XianJunBaoKuUI::OnClickChange() {
  if (auto* sect = GameEvent::Get<IMenPaiUI>())
    sect->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_XIANJUN_ACT);
}

void XianJunBaoKuUI::OnClickTip() {
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowXianJunBaoKuRuleUI();
}

}  // namespace LumoGame
