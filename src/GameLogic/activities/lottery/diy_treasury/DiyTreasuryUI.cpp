/*
 * Draws the lottery board from TimeLuckDataMgr and sends the player's draws and stage claims
 * through TimeLuckNetMgr. OnCreate gathers the slots and runs RefreshUI, which data events repeat
 * later, so the drawing steps must cope with being run again over existing widgets. A draw result
 * arrives as an event: OnAwardResult resets the animation state and OnUpdate then moves it through
 * its phases by elapsed time. While isAnimationPlay is set, draw and selection clicks are ignored
 * and the animation toggle is put back. The windows for selection, rules and records are asked for
 * through IDiyTreasuryUI events.
 */
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAgainOffer.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryAwardText.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr const char* kBoard = "m_rectLayout/m_goBg/m_goLayout/";
constexpr const char* kSlots = "m_rectLayout/m_goBg/m_goLayout/m_goSelectInfo/LuckAwardLayout/m_tfLuckAwardRoot/";
constexpr float kFirstSegment = 50;
constexpr float kStageSegment = 110;
constexpr float kLineHeight = 6;

TimeLuckDataMgr& BoardData() { return TimeLuckDataMgr::Instance(); }

std::string Path(const char* root, const char* rest) { return std::string(root) + rest; }

// A negative remainder counts as zero, so a countdown whose end has passed stays at zero instead
// of showing negative time.
std::string FormatLeft(int64_t seconds) {
  return TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(0, seconds)), FormatTimeType::DayHourMinSecType,
                                 " : ");
}

}  // namespace

// ---- DiyTreasuryAwardItem ----

std::string DiyTreasuryAwardItem::FrameOf(uint32_t gridId, uint32_t quality) {
  // Indexed directly by quality, so the order matters. Qualities 0 and 1 share the white frame,
  // which is also what an item without a label gets, since RefreshUI passes 0 for it.
  static const char* const kBoardFrames[] = {"zxzp_board_quality_01_white",  "zxzp_board_quality_01_white",
                                             "zxzp_board_quality_02_green",  "zxzp_board_quality_03_blue",
                                             "zxzp_board_quality_04_purple", "zxzp_board_quality_05_orange",
                                             "zxzp_board_quality_06_red",    "zxzp_board_quality_07_cai"};
  // This check must come before the table is read, because the table ends at index 7. The empty
  // name tells RefreshUI to leave the current frame in place.
  if (quality > 7) return {};
  // The centre grid has no frame below orange: quality 3 gives the blue board frame on grid 2 but
  // the orange centre frame on grid 1.
  if (gridId != 1) return kBoardFrames[quality];
  if (quality == 6) return "zxzp_center_quality_06_red";
  if (quality == 7) return "zxzp_center_quality_07_cai";
  return "zxzp_center_quality_05_orange";
}

void DiyTreasuryAwardItem::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_imgQuality, "m_tfItemRoot/m_btnAnimeNode/m_imgQuality");
  Bind(m_imgIcon, "m_tfItemRoot/m_btnAnimeNode/m_imgIcon");
  Bind(m_textNum, "m_tfItemRoot/m_btnAnimeNode/m_textNum");
  Bind(m_tfshansuo, "m_tfshansuo");
  Bind(m_tfget, "m_tfget");
  // Both markers start hidden; the draw animation switches them through ShowAnimation and
  // ShowGetAnimation.
  m_tfshansuo->SetActive(false);
  m_tfget->SetActive(false);
  OnClick("m_tfItemRoot/m_btnAnimeNode", &DiyTreasuryAwardItem::OnClickItem);
}

// A grid whose choice is not among its type's candidates keeps its previous look.
void DiyTreasuryAwardItem::RefreshUI(uint32_t gridId, uint32_t awardType) {
  // The grid number is stored before the early returns below, so it is up to date even when the
  // picture is not redrawn.
  m_gridId = gridId;
  const uint32_t chosen = BoardData().GetBaseSelectAwardByGridId(gridId);
  const auto* candidates = BoardData().CandidatesOfAwardType(awardType);
  if (candidates == nullptr) return;
  auto found = std::find_if(candidates->begin(), candidates->end(),
                            [chosen](const auto& candidate) { return candidate.BootyID == chosen; });
  if (found == candidates->end() || found->BootyAwardList.AwardItem.empty()) return;
  // A candidate may carry several items, but only the first is shown. It is copied into the member
  // because OnClickItem hands out its address long after this call.
  m_bootyAward = found->BootyAwardList.AwardItem.front();
  m_hasItem = true;
  const auto label = DiyAwardLabelOf(m_bootyAward);
  if (label) UISpriteHelper::Instance().SetSprite(*m_imgIcon, label->icon);
  m_textNum->SetText(std::to_string(m_bootyAward.AwardItemCnt));
  // Without a label the old icon stays and the frame falls back to quality 0, the white one on an
  // outer grid.
  const std::string frame = FrameOf(gridId, label ? static_cast<uint32_t>(label->quality) : 0);
  if (!frame.empty()) UISpriteHelper::Instance().SetSprite(*m_imgQuality, frame);
}

void DiyTreasuryAwardItem::OnClickItem() {
  // Until a refresh has found an item, m_bootyAward holds nothing worth showing, so the click does
  // nothing.
  if (m_hasItem) RewardItemEquip::ClickItemFunc(nullptr, &m_bootyAward);
}

void DiyTreasuryAwardItem::ShowAnimation(bool show) { m_tfshansuo->SetActive(show); }
void DiyTreasuryAwardItem::ShowGetAnimation(bool show) { m_tfget->SetActive(show); }
bool DiyTreasuryAwardItem::LightShown() const { return m_tfshansuo->ActiveSelf(); }
bool DiyTreasuryAwardItem::HitShown() const { return m_tfget->ActiveSelf(); }

// ---- DiyTreasuryProgressItem ----

void DiyTreasuryProgressItem::ScriptGenerator() {
  Bind(m_goShine, "m_goShine");
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_tfEffect, "m_tfEffect");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goGot, "m_goGot");
  Bind(m_imgPoint, "m_imgPoint");
  Bind(m_textGetCnt, "m_textGetCnt");
}

void DiyTreasuryProgressItem::RefreshUI(const net::CSTimeLuckProgressCfgEntry& entry) {
  // The entry is kept as a copy for OnPress, which needs its draw count and reward after this call
  // has returned.
  m_entry = entry;
  // The reward widget is made on the first refresh and reused afterwards; creating it each time
  // would pile widgets up under the same root.
  if (m_equipItem == nullptr) m_equipItem = CreateWidgetByType<RewardItemEquip>(&m_tfItemRoot->GetTransform(), true);
  const auto& items = entry.BootyAwardList.AwardItem;
  if (m_equipItem != nullptr && !items.empty()) {
    m_equipItem->RefreshData(&items.front());
    m_equipItem->SetTextNumString(std::to_string(items.front().AwardItemCnt));
    m_equipItem->SetTextNumState(true);
  }
  // The state is looked up by the stage's draw count, which serves as its key. Reached covers both
  // claimable and claimed, so the label and the point picture change once, while the highlights
  // show only between reaching the stage and claiming it.
  const int32_t state = BoardData().GetProgressAwardStateByCnt(entry.LotteryCnt);
  const bool reached = state != TimeLuckDataMgr::kStageNotReached;
  m_textGetCnt->SetText(G::R(reached ? TextDefine::LabelId21180094 : TextDefine::LabelId21180093, entry.LotteryCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgPoint, reached ? "zxzp_board_jindu_05" : "zxzp_board_jindu_04");
  const bool claimable = state == TimeLuckDataMgr::kStageClaimable;
  m_goShine->SetActive(claimable);
  m_goSelect->SetActive(claimable);
  m_tfEffect->SetActive(claimable);
  m_goGot->SetActive(state == TimeLuckDataMgr::kStageClaimed);
  UISpriteHelper::SetGray(*m_tfItemRoot, state == TimeLuckDataMgr::kStageClaimed);
}

// The state is read again at the click rather than taken from the last drawing. A claimable stage
// sends its draw count as the claim; in other states the press shows the first reward's details,
// or does nothing if the stage has no reward.
void DiyTreasuryProgressItem::OnPress() {
  if (BoardData().GetProgressAwardStateByCnt(m_entry.LotteryCnt) == TimeLuckDataMgr::kStageClaimable) {
    TimeLuckNetMgr::Instance().TimeLuckActRecvAwardReq(m_entry.LotteryCnt);
  } else if (!m_entry.BootyAwardList.AwardItem.empty()) {
    RewardItemEquip::ClickItemFunc(nullptr, &m_entry.BootyAwardList.AwardItem.front());
  }
}

// ---- DiyTreasuryWinnerItem ----

void DiyTreasuryWinnerItem::ScriptGenerator() {
  Bind(m_textDice, "Layout/m_textDice");
  Bind(m_textAward, "Layout/m_textAward");
}

void DiyTreasuryWinnerItem::RefreshUI(const std::string& name, const net::CSBootyAwardItem& item) {
  m_textDice->SetText(G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT5, name));
  // An item without a label leaves the award text and its colour as they were, while the name
  // above is already the new one.
  if (const auto label = DiyAwardLabelOf(item)) {
    m_textAward->SetText(label->name);
    m_textAward->SetColor(UICommonCfg::GetHasOutlineQualityColor(label->quality, true));
  }
}

// ---- DiyTreasuryUI: binding ----

void DiyTreasuryUI::ScriptGenerator() {
  Bind(m_rectLayout, "m_rectLayout");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_goStrart, "m_rectLayout/m_goStrart");
  Bind(m_textStartTime, "m_rectLayout/m_goStrart/TimeLayout/m_textStartTime");
  Bind(m_btnStartClose, "m_rectLayout/m_goStrart/m_btnStartClose");
  Bind(m_goBg, "m_rectLayout/m_goBg");
  Bind(m_tfLuckAwardRoot, "m_rectLayout/m_goBg/m_goLayout/m_goSelectInfo/LuckAwardLayout/m_tfLuckAwardRoot");
  Bind(m_tfAnimaEffect, "m_rectLayout/m_goBg/m_goLayout/m_goSelectInfo/LuckAwardLayout/m_tfAnimaEffect");
  Bind(m_textLuckNum, Path(kBoard, "m_goSelectInfo/LuckLayout/m_textLuckNum"));
  Bind(m_toggleAnima, Path(kBoard, "NoSelectInfo/m_toggleAnima"));
  Bind(m_textTime, Path(kBoard, "NoSelectInfo/TimeLayout/m_textTime"));
  Bind(m_tfWinnerRoot, Path(kBoard, "PrizeWinnerInfo/ScrollView/Viewport/m_tfWinnerRoot"));
  Bind(m_itemWinner, Path(kBoard, "PrizeWinnerInfo/ScrollView/Viewport/m_tfWinnerRoot/m_itemWinner"));
  Bind(m_imgLineValue, Path(kBoard, "AwardInfo/RewardInfo/Image/m_imgLineValue"));
  Bind(m_tfContent, Path(kBoard, "AwardInfo/RewardInfo/m_tfContent"));
  Bind(m_itemAward, Path(kBoard, "AwardInfo/RewardInfo/m_tfContent/m_itemAward"));
  Bind(m_textCumulative, Path(kBoard, "AwardInfo/AwardTitle/m_textCumulative"));
  Bind(m_textBtnOne, Path(kBoard, "BtnLayout/m_btnOne/m_textBtnOne"));
  Bind(m_textFreeTime, Path(kBoard, "BtnLayout/m_btnOne/m_textFreeTime"));
  Bind(m_goCostLayout, Path(kBoard, "BtnLayout/m_btnOne/m_goCostLayout"));
  Bind(m_imgOneCost, Path(kBoard, "BtnLayout/m_btnOne/m_goCostLayout/m_imgOneCost"));
  Bind(m_textOneCost, Path(kBoard, "BtnLayout/m_btnOne/m_goCostLayout/m_textOneCost"));
  Bind(m_imgXCntCost, Path(kBoard, "BtnLayout/m_btnXCnt/CostLayout/m_imgXCntCost"));
  Bind(m_textXCntCost, Path(kBoard, "BtnLayout/m_btnXCnt/CostLayout/m_textXCntCost"));
  Bind(m_btnClose, Path(kBoard, "m_btnClose"));
  Bind(m_goGotAwawdLayout, Path(kBoard, "m_goGotAwawdLayout"));
  Bind(m_tfLuckGotAwardRoot, Path(kBoard, "m_goGotAwawdLayout/LuckGotAwardLayout/m_tfLuckGotAwardRoot"));
  OnClick("m_rectLayout/m_goStrart/m_btnStart", &DiyTreasuryUI::OnClickStart);
  OnClick("m_rectLayout/m_goStrart/m_btnStartClose", &DiyTreasuryUI::Close);
  OnClick(Path(kBoard, "m_btnClose"), &DiyTreasuryUI::Close);
  OnClick(Path(kBoard, "NoSelectInfo/m_btnDiy"), &DiyTreasuryUI::OnClickDiy);
  OnClick(Path(kBoard, "NoSelectInfo/TimeLayout/m_btnRule"), &DiyTreasuryUI::OnClickRule);
  OnClick(Path(kBoard, "PrizeWinnerInfo/m_btnRecord"), &DiyTreasuryUI::OnClickRecord);
  OnClick(Path(kBoard, "BtnLayout/m_btnOne"), &DiyTreasuryUI::OnClickOne);
  OnClick(Path(kBoard, "BtnLayout/m_btnXCnt"), &DiyTreasuryUI::OnClickXCnt);
  // The listener is attached here, before OnCreate sets the toggle's first value, which is why
  // that value is set without notification.
  m_toggleAnima->OnValueChanged().AddListener({this, &DiyTreasuryUI::OnToggleAnima});
}

void DiyTreasuryUI::BindMemberProperty() { FitNotchBand(*m_goNotchTop, *m_rectLayout); }

// Global data redraws only the winner line, other data redraws the whole window, and a draw result
// starts the animation.
void DiyTreasuryUI::RegisterEvent() {
  AddUIEvent(IDiyTreasuryUI_Event::RefreshTimeLuckGlobalDataInfo, &DiyTreasuryUI::RefreshWinnerInfo);
  AddUIEvent(IDiyTreasuryUI_Event::RefreshTimeLuckDataInfo, &DiyTreasuryUI::RefreshUI);
  AddUIEvent(IDiyTreasuryUI_Event::ShowDiyTreasuryAwardResult, &DiyTreasuryUI::OnAwardResult);
}

void DiyTreasuryUI::OnCreate() {
  m_goGotAwawdLayout->SetActive(false);
  // Slot nodes are numbered from 1 while the list counts from 0, so m_itemLuckAward1 is at index
  // 0. The list has to be filled before RefreshUI below, which places the grid widgets on these
  // nodes.
  for (size_t i = 1; i <= kSlotCount; ++i) {
    m_objItemList.push_back(&Require(std::string(kSlots) + "m_itemLuckAward" + std::to_string(i)));
  }
  // The winner and stage nodes are templates for FillList and stay hidden themselves; the fill
  // callbacks switch on the items made from them.
  m_itemWinner->SetActive(false);
  m_itemAward->SetActive(false);
  m_tfAnimaEffect->SetActive(false);
  // Setting the stored choice without notification keeps OnToggleAnima from treating it as a click
  // by the player.
  m_toggleAnima->SetIsOnWithoutNotify(BoardData().JumpAnimation());
  RefreshUI();
}

void DiyTreasuryUI::OnDestroy() {
  // Both loop timers call methods of this window, so they must end before it goes away.
  KillTimer(m_activityTimer);
  KillTimer(m_freeTimer);
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
}

// ---- Buttons ----

void DiyTreasuryUI::OnClickStart() {
  // The request is sent only at the first opening. The pages are switched right here without
  // waiting for an answer, and the selection window opens straight after.
  if (BoardData().IsFirstOpen()) TimeLuckNetMgr::Instance().TimeLuckActClickReq(1);
  m_goStrart->SetActive(false);
  m_btnStartClose->SetActive(false);
  m_goBg->SetActive(true);
  m_btnClose->SetActive(true);
  OnClickDiy();
}

void DiyTreasuryUI::OnClickDiy() {
  if (!isAnimationPlay) GameEvent::Get<IDiyTreasuryUI>()->ShowDiyTreasurySelectUI();
}

void DiyTreasuryUI::OnToggleAnima(bool on) {
  if (isAnimationPlay) {
    // A change during the animation is undone on screen and not stored, because OnUpdate reads
    // JumpAnimation each frame and would halt a running draw midway. Restoring it without
    // notification avoids calling this handler again.
    m_toggleAnima->SetIsOnWithoutNotify(BoardData().JumpAnimation());
    return;
  }
  BoardData().SetJumpAnimation(on);
}

void DiyTreasuryUI::OnClickRule() { GameEvent::Get<IDiyTreasuryUI>()->ShowDiyTreasuryRuleUI(); }
void DiyTreasuryUI::OnClickRecord() { GameEvent::Get<IDiyTreasuryUI>()->ShowDiyTreasuryRecordUI(); }

// The price is checked in the draw kind's own currency; only diamonds offer the quick buy.
bool DiyTreasuryUI::CanPay(const net::CSTimeLuckLotteryTypeCfgEntry& kind) const {
  // A price of zero or less needs no currency check. Returning here also keeps a negative amount
  // from turning into a huge unsigned number in the cast below.
  if (kind.MoneyCnt <= 0) return true;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(kind.MoneyType),
                                          static_cast<uint32_t>(kind.MoneyCnt), true);
}

// The first draw kind belongs to this button. A free draw skips the price check, and the request
// carries the kind's draw count, not its index.
void DiyTreasuryUI::OnClickOne() {
  const auto& kinds = BoardData().lotteryCfgList();
  if (isAnimationPlay || kinds.empty()) return;
  if (!BoardData().CheckIsFreeTime() && !CanPay(kinds[0])) return;
  TimeLuckNetMgr::Instance().TimeLuckActLotteryReq(kinds[0].LotteryCnt);
}

void DiyTreasuryUI::OnClickXCnt() {
  const auto& kinds = BoardData().lotteryCfgList();
  // The second draw kind must exist before it is indexed. Unlike the single draw, this button has
  // no free turn, so CanPay is asked each time.
  if (isAnimationPlay || kinds.size() < 2) return;
  if (!CanPay(kinds[1])) return;
  TimeLuckNetMgr::Instance().TimeLuckActLotteryReq(kinds[1].LotteryCnt);
}

// ---- Drawing the window ----

void DiyTreasuryUI::RefreshUI() {
  RefreshPages();
  m_textCumulative->SetText(G::R(TextDefine::LabelId21180092, BoardData().AllLotteryCnt()));
  m_textLuckNum->SetText(G::R(TextDefine::ID_LABEL_TIME_LUCK_TXT2, BoardData().LuckValue()));
  RefreshCosts();
  RefreshBaseAwardUI();
  UpdateActivityTime();
  UpdateFreeTime();
  RefreshProgressAwardUI();
  RefreshWinnerInfo();
}

void DiyTreasuryUI::RefreshPages() {
  const bool first = BoardData().IsFirstOpen();
  m_goStrart->SetActive(first);
  m_btnStartClose->SetActive(first);
  m_goBg->SetActive(!first);
  m_btnClose->SetActive(!first);
}

void DiyTreasuryUI::RefreshCosts() {
  const auto& kinds = BoardData().lotteryCfgList();
  auto show = [](const net::CSTimeLuckLotteryTypeCfgEntry& kind, engine::ui::Text& text, engine::ui::Image& icon) {
    text.SetText(std::to_string(kind.MoneyCnt));
    UISpriteHelper::Instance().SetSprite(icon, UICommonCfg::GetCurrencyIconName(kind.MoneyType));
  };
  if (!kinds.empty()) show(kinds[0], *m_textOneCost, *m_imgOneCost);
  if (kinds.size() > 1) show(kinds[1], *m_textXCntCost, *m_imgXCntCost);
  // The layouts are rebuilt after the new amounts are set, since the width of each group depends
  // on its text.
  RebuildCostLayout(*m_textOneCost);
  RebuildCostLayout(*m_textXCntCost);
}

// An amount takes its own width, and its group stays centred under the button's label.
void DiyTreasuryUI::RebuildCostLayout(engine::ui::Text& amount) {
  engine::Transform* group = amount.GetTransform().Parent();
  engine::Transform* button = group == nullptr ? nullptr : group->Parent();
  if (button == nullptr) return;
  // The inner group is laid out first, because the button around it places the group by its
  // finished width.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(group->GetNode()));
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(button->GetNode()));
}

// Grids past the thirteenth have no slot.
void DiyTreasuryUI::RefreshBaseAwardUI() {
  const auto& grids = BoardData().baseCfgEntryList();
  for (size_t i = 0; i < m_objItemList.size() && i < grids.size(); ++i) {
    // The reference points into the map, so a newly made widget is stored under its grid number by
    // the assignment below. Later refreshes find it and only redraw it, which also leaves a widget
    // lifted into the result row where it is.
    DiyTreasuryAwardItem*& item = m_awardItems[grids[i].GridID];
    if (item == nullptr) item = CreateWidget<DiyTreasuryAwardItem>(m_objItemList[i], true);
    if (item != nullptr) item->RefreshUI(grids[i].GridID, grids[i].AwardType);
  }
}

void DiyTreasuryUI::UpdateActivityTime() {
  // One tick is run at once so that the text is right before the first second has passed. The old
  // timer is stopped before a new one starts, otherwise each RefreshUI would add another.
  TickActivityTime();
  KillTimer(m_activityTimer);
  m_activityTimer = AddLoopTimer(1, &DiyTreasuryUI::TickActivityTime);
}

void DiyTreasuryUI::TickActivityTime() {
  const std::string left =
      FormatLeft(static_cast<int64_t>(BoardData().GetActivityEndTime()) - TimeUtil::GetServerSeconds());
  m_textStartTime->SetText(left);
  m_textTime->SetText(left);
}

void DiyTreasuryUI::UpdateFreeTime() {
  TickFreeTime();
  KillTimer(m_freeTimer);
  m_freeTimer = AddLoopTimer(1, &DiyTreasuryUI::TickFreeTime);
}

void DiyTreasuryUI::TickFreeTime() {
  const bool free = BoardData().CheckIsFreeTime();
  // The price group and the countdown show together when the draw must be paid for; the label
  // takes their place when it is free.
  m_goCostLayout->SetActive(!free);
  m_textFreeTime->GetNode().SetActive(!free);
  m_textBtnOne->GetNode().SetActive(free);
  if (free) m_textBtnOne->SetText(G::R(TextDefine::ID_LABEL_TIME_LUCK_FREE));
  m_textFreeTime->SetText(G::R(TextDefine::ID_LABEL_SHOP_TIME_TO_FREE, FormatLeft(BoardData().FreeTimeLeft())));
  // Showing or hiding the price changes the layout, so it is rebuilt only when the state flips,
  // not every second. m_shownFree starts empty, which differs from both true and false, so the
  // first tick always rebuilds.
  if (m_shownFree != free) RebuildCostLayout(*m_textOneCost);
  m_shownFree = free;
}

void DiyTreasuryUI::RefreshProgressAwardUI() {
  const auto& stages = BoardData().progressCfgList();
  FillList(m_progressItems, stages.size(), &m_tfContent->GetTransform(), m_itemAward,
           [&](DiyTreasuryProgressItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.RefreshUI(stages[i]);
             // The handler receives the pressed item itself and captures nothing, so it does not
             // depend on the index or the local list of this call.
             item.BindClickEvent([](DiyTreasuryProgressItem& self) { self.OnPress(); });
           });
  RefreshLineInfo();
}

float DiyTreasuryUI::LineLength(const std::vector<uint32_t>& stages, size_t current, uint32_t allCnt) {
  if (stages.empty() || current >= stages.size()) return 0;
  // The first stage lies 60 units along the bar (10 + 50) and each later one 110 further. With
  // stages 10, 20 and 50, 5 draws towards the first give 30, 15 towards the second give 60 + 0.5 *
  // 110 = 115, and 35 towards the third give 60 + 0.5 * 110 + 110 = 225.
  const float first = kLineLenghtOffset + kFirstSegment;
  const uint32_t target = stages[current];
  if (current == 0) return target == 0 ? first : static_cast<float>(allCnt) / static_cast<float>(target) * first;
  // Once the last of several stages is reached, the bar takes its full 518 units instead of
  // stopping at that stage's own position.
  if (current == stages.size() - 1 && allCnt >= target) return kMaxLineLenght;
  const uint32_t previous = stages[current - 1];
  // The unsigned subtractions are made only when they cannot go below zero. Stages that do not
  // rise get a span of 1, which also avoids dividing by zero.
  const float span = target > previous ? static_cast<float>(target - previous) : 1;
  const float done = allCnt > previous ? static_cast<float>(allCnt - previous) : 0;
  return first + std::min(done / span, 1.0f) * kStageSegment + kStageSegment * static_cast<float>(current - 1);
}

void DiyTreasuryUI::RefreshLineInfo() {
  std::vector<uint32_t> stages;
  for (const auto& stage : BoardData().progressCfgList()) stages.push_back(stage.LotteryCnt);
  const auto* current = BoardData().GetCurProgressAward();
  size_t index = 0;
  // LineLength needs a position, so the current stage is found again by its draw count. If two
  // stages share a count, the later one is used; with no current stage the bar has length 0.
  for (size_t i = 0; current != nullptr && i < stages.size(); ++i) {
    if (stages[i] == current->LotteryCnt) index = i;
  }
  const float length = current == nullptr ? 0 : LineLength(stages, index, BoardData().AllLotteryCnt());
  engine::ui::RectTransform::Of(m_imgLineValue->GetNode()).SetSizeDelta({length, kLineHeight});
}

float DiyTreasuryUI::LineValue() const {
  return engine::ui::RectTransform::Of(m_imgLineValue->GetNode()).SizeDelta().x;
}

void DiyTreasuryUI::RefreshWinnerInfo() {
  const auto& winners = BoardData().winnerAwardDataList();
  // An empty list leaves the line already shown. Otherwise a single row is filled from the last
  // entry of the list.
  if (winners.empty()) return;
  FillList(m_winnerItems, 1, &m_tfWinnerRoot->GetTransform(), m_itemWinner, [&](DiyTreasuryWinnerItem& item, size_t) {
    item.gameObject()->SetActive(true);
    const auto& latest = winners.back();
    if (!latest.AwardList.AwardItem.empty()) item.RefreshUI(latest.Name, latest.AwardList.AwardItem.front());
  });
}

DiyTreasuryAwardItem* DiyTreasuryUI::AwardItem(uint32_t gridId) const {
  auto found = m_awardItems.find(gridId);
  return found == m_awardItems.end() ? nullptr : found->second;
}

bool DiyTreasuryUI::ResultRowShown() const { return m_goGotAwawdLayout->ActiveSelf(); }

// ---- The draw animation ----

void DiyTreasuryUI::OnAwardResult(uint32_t count, std::vector<uint32_t> hits) {
  // The hits are cut to the stated count and never padded: a count of 10 with 3 hits keeps 3, a
  // count of 1 keeps the first.
  hits.resize(std::min<size_t>(count, hits.size()));
  result = std::move(hits);
  // The light walks over this copy of the grid list, so a data refresh during the animation cannot
  // change its order or length.
  m_baseCfg = BoardData().baseCfgEntryList();
  m_isTurnAnimationClose = false;
  m_isEndAnimationStart = false;
  m_isEndAnimationClose = false;
  const size_t grids = std::max<size_t>(1, m_baseCfg.size());
  // With 13 grids and 3 rounds, 3.1 seconds make 39 steps of about 0.079 seconds each. An empty
  // grid list counts as one grid so that the division stays valid.
  m_itemIntervalTime = kTurnTimeInterval / static_cast<float>(grids) / static_cast<float>(kTurnNum);
  gridIndex = 0;
  // The first light is due to move on after one full step, so the step count starts at 1 while the
  // grid index starts at 0.
  itemTimeIndex = 1;
  phaseTime = GameTime::time;
  isAnimationPlay = true;
}

DiyTreasuryAwardItem* DiyTreasuryUI::ItemAt(size_t index) const {
  return index < m_baseCfg.size() ? AwardItem(m_baseCfg[index].GridID) : nullptr;
}

void DiyTreasuryUI::OnUpdate() {
  if (!isAnimationPlay || BoardData().JumpAnimation()) return;
  const float now = GameTime::time;
  // The light runs until 3.1 seconds and the result row stays until 5.4. EndLight takes one frame
  // of its own between them. If a long frame passes both limits, EndLight still comes first and
  // EndAnimation follows without any widget having been lifted.
  if (now < phaseTime + kTurnTimeInterval) {
    StepLight(now);
  } else if (!m_isTurnAnimationClose) {
    EndLight();
  } else if (now < phaseTime + kTurnTimeInterval + kEndTimeInterval) {
    StartResultRow();
  } else if (!m_isEndAnimationClose) {
    EndAnimation();
  }
}

// Grids without a slot take their step unseen.
void DiyTreasuryUI::StepLight(float now) {
  m_tfAnimaEffect->SetActive(true);
  DiyTreasuryAwardItem* lit = ItemAt(gridIndex);
  // Step times are counted from the start of the phase, so a late frame does not delay the whole
  // run. Each call advances at most one grid: this frame puts the old light out, and a later frame
  // lights the next.
  if (now >= phaseTime + m_itemIntervalTime * static_cast<float>(itemTimeIndex)) {
    if (lit != nullptr) lit->ShowAnimation(false);
    ++itemTimeIndex;
    gridIndex = m_baseCfg.empty() ? 0 : (gridIndex + 1) % m_baseCfg.size();
  } else if (lit != nullptr) {
    lit->ShowAnimation(true);
  }
}

void DiyTreasuryUI::EndLight() {
  m_isTurnAnimationClose = true;
  for (auto& [grid, item] : m_awardItems) item->ShowAnimation(false);
  m_tfAnimaEffect->SetActive(false);
}

void DiyTreasuryUI::StartResultRow() {
  // OnUpdate calls this on every frame of the phase, but the widgets may be lifted only once; a
  // second pass would record the result row as their home.
  if (m_isEndAnimationStart) return;
  m_isEndAnimationStart = true;
  m_goGotAwawdLayout->SetActive(true);
  m_homes.clear();
  for (uint32_t grid : result) {
    DiyTreasuryAwardItem* item = AwardItem(grid);
    // A grid hit several times is lifted once. Its recorded home must stay the one on the board,
    // and by the second hit its parent is already the result row.
    if (item == nullptr || m_homes.count(grid) != 0) continue;
    const auto& rect = engine::ui::RectTransform::Of(*item->gameObject());
    // The place is recorded before the parent changes, since EndAnimation restores the widget from
    // these values.
    m_homes[grid] = {item->transform()->Parent(), rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(),
                     rect.SizeDelta()};
    item->transform()->SetParent(&m_tfLuckGotAwardRoot->GetTransform(), false);
    item->ShowGetAnimation(true);
  }
}

// Each lifted widget goes back onto its own slot, where it was.
void DiyTreasuryUI::EndAnimation() {
  m_isEndAnimationClose = true;
  for (auto& [grid, home] : m_homes) {
    DiyTreasuryAwardItem* item = AwardItem(grid);
    if (item == nullptr) continue;
    item->ShowGetAnimation(false);
    item->transform()->SetParent(home.parent != nullptr ? home.parent : &m_tfLuckAwardRoot->GetTransform(), false);
    auto& rect = engine::ui::RectTransform::Of(*item->gameObject());
    rect.SetAnchors(home.anchorMin, home.anchorMax);
    rect.SetAnchoredPosition(home.position);
    rect.SetSizeDelta(home.size);
  }
  m_homes.clear();
  m_goGotAwawdLayout->SetActive(false);
  // The draw counts as over before the reward offer opens, so the buttons here already respond
  // again by then.
  isAnimationPlay = false;
  if (!BoardData().GetAwardList().empty()) ShowDiyTreasuryAgainOffer();
}

}  // namespace LumoGame
