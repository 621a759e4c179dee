// The level page's feature icons: the foldable top row, the two scrollable columns, the passes that show and
// hide the icons, the tour and play buttons with their red dots, and the play tips bubble.

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/celebration/MainLvImmortalCelebrationBtn.h"
#include "GameLogic/activities/gathering/MainLvPageQYSHBtn.h"
#include "GameLogic/activities/spring/MainLvPageSpringActivityBtn.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/commerce/xiakexing/MainLvXiaKeXingBtn.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMainActivityUI.h"
#include "GameLogic/framework/events/IMysticalTreasureUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameLogic/homeroad/home/icons/MainLvPageCommunityBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageFestivalBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageGreatAdventureBtn.h"
#include "GameLogic/homeroad/home/icons/MainLvPageGuideTaskBtn.h"
#include "GameLogic/homeroad/home/icons/MainLvPageLotteryBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageLuckBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageOfferBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageOfficialWelfareBtnGroup.h"
#include "GameLogic/homeroad/home/icons/MainLvPageSystemBtns.h"
#include "GameLogic/homeroad/home/icons/MainLvPageWelfareBtns.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

using ResDef::FuncIdDef;

// The two widths below bound the top row's viewport: 80 is its size when folded, and 400 is the
// most it takes when open however many icons are showing.
constexpr float kColumnSlack = 0.5f;  // a column this much taller than its view still fits
constexpr float kFoldedWidth = 80;
constexpr float kMaxRowWidth = 400;
constexpr float kRowHeight = 100;
constexpr uint32_t kFuncPlay = 7;
constexpr uint32_t kFuncTour = 310;

engine::ui::RectTransform& RectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node); }
float FloatParam(FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }
int32_t IntParam(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }
// The same key serves the IsPopPlayTips list and the saved PopPlayTipsNumDic, so row 114 is
// "PopPlayTips114" in both. A changed prefix would leave counts already saved under the old key
// unread, and the cap would start again from zero.
std::string TipKey(const ResDef::ChallengeActivityCfg& row) { return "PopPlayTips" + std::to_string(row.ChallengeID); }

}  // namespace

// Must run before CreateIcons, which dereferences the containers and templates bound here without
// testing them. The paths follow the page's node tree, so a node renamed or moved there has to be
// changed here too, and for the three buttons in the OnClick paths as well.
void MainLevelPage::BindIconMembers() {
  Bind(m_tfTopRightAchorsH, "TopLayer/m_tfTopRightAchorsH");
  Bind(m_btnIconScrollView, "TopLayer/m_tfTopRightAchorsH/m_btnIconScrollView");
  Bind(m_rectIconScrollView, "TopLayer/m_tfTopRightAchorsH/m_rectIconScrollView");
  Bind(m_tfContent, "TopLayer/m_tfTopRightAchorsH/m_rectIconScrollView/Viewport/m_tfContent");
  Bind(m_itemIcon, "TopLayer/m_tfTopRightAchorsH/m_rectIconScrollView/Viewport/m_tfContent/m_itemIcon");
  Bind(m_tfLeftIconScrollView, "TopLayer/m_tfTopLeftAchorsH2/m_tfLeftIconScrollView");
  Bind(m_scrollTopLeftScrollViewH2, "TopLayer/m_tfTopLeftAchorsH2/m_scrollTopLeftScrollViewH2");
  Bind(m_tfTopLeftContentH2, "TopLayer/m_tfTopLeftAchorsH2/m_scrollTopLeftScrollViewH2/Viewport/m_tfTopLeftContentH2");
  Bind(m_tfRightIconScrollView, "TopLayer/m_tfTopRightAchorsH2/m_tfRightIconScrollView");
  Bind(m_scrollTopRightScrollViewH2, "TopLayer/m_tfTopRightAchorsH2/m_scrollTopRightScrollViewH2");
  Bind(m_tfTopRightContentH2,
       "TopLayer/m_tfTopRightAchorsH2/m_scrollTopRightScrollViewH2/Viewport/m_tfTopRightContentH2");
  Bind(m_itemXiakeRoad, "TopLayer/m_rectTitle/m_itemXiakeRoad");
  Bind(m_btnTravel, "TopLayer/m_btnTravel");
  Bind(m_imgTravel, "TopLayer/m_btnTravel/m_imgTravel");
  Bind(m_textTravel, "TopLayer/m_btnTravel/m_textTravel");
  Bind(m_itemReceiveRedNode, "TopLayer/m_btnTravel/m_itemReceiveRedNode");
  Bind(m_btnPlay, "TopLayer/m_btnPlay");
  Bind(m_imgPlay, "TopLayer/m_btnPlay/m_imgPlay");
  Bind(m_textPlay, "TopLayer/m_btnPlay/m_textPlay");
  Bind(m_itemBtnPlayReceiveRedNode, "TopLayer/m_btnPlay/m_itemBtnPlayReceiveRedNode");
  Bind(m_itemTips, "TopLayer/m_btnPlay/m_itemTips");
  Bind(m_texttips, "TopLayer/m_btnPlay/m_itemTips/Tips/m_texttips");
  Bind(m_itemComBtn, "m_itemComBtn");
  OnClick("TopLayer/m_tfTopRightAchorsH/m_btnIconScrollView", &MainLevelPage::OnClickIconScrollViewBtn);
  OnClick("TopLayer/m_btnTravel", &MainLevelPage::OnClickTravelBtn);
  OnClick("TopLayer/m_btnPlay", &MainLevelPage::OnClickPlayBtn);
}

// Creates an icon and enters it in both of the page's collections: m_btnDict finds one icon by its
// function id, m_btnOrder drives the passes over all of them. A failed creation is entered in
// neither, so those passes can call every entry without a null test.
template <class T>
T* MainLevelPage::AddIcon(engine::Node& parent, const engine::Node& prefab) {
  T* icon = CreateWidgetByPrefab<T>(prefab, &parent.GetTransform(), true);
  if (icon == nullptr) return nullptr;
  // The id is read as soon as creation returns, so an icon must have settled its FType while being
  // created. If two icons shared an id, the later would replace the earlier here, while both would
  // stay in m_btnOrder.
  m_btnDict[static_cast<uint32_t>(icon->FType())] = icon;
  m_btnOrder.push_back(icon);
  return icon;
}

void MainLevelPage::CreateIcons() {
  // The sign of the x scale records which fold state the button shows: positive for folded,
  // negative for open. Starting from +1 makes the first CheckIconScrollView on an open row flip
  // the button and tween the viewport to its width.
  m_btnIconScrollView->GetTransform().SetLocalScale({1, 1, 1});
  // Both nodes are only templates to copy. m_itemIcon sits inside the top row's content, so left
  // active it would take a place among the real icons.
  m_itemIcon->SetActive(false);
  m_itemComBtn->SetActive(false);
  if (auto* top = m_tfContent->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>()) {
    top->SetSpacing(FloatParam(FuncIdDef::MainIconTopSpece));
  }
  for (engine::Node* column : {m_tfTopLeftContentH2, m_tfTopRightContentH2}) {
    if (auto* layout = column->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>()) {
      layout->SetSpacing(FloatParam(FuncIdDef::MainIconMidSpace));
    }
  }
  for (engine::Node* scroll : {m_scrollTopLeftScrollViewH2, m_scrollTopRightScrollViewH2}) {
    if (auto* rect = scroll->GetComponent<engine::ui::ScrollRect>()) {
      // Scrolling measures both columns again, because the hint depends on the scroll position as
      // well as on the height of the icons.
      rect->OnValueChanged().AddListener({this, [this](engine::Vec2) { OnRefreshMainLevelPageBtn(); }});
    }
  }
  AddIcon<MainLvPageAchieveBtn>(*m_tfContent, *m_itemIcon);
  AddIcon<MainLvPageRankBtn>(*m_tfContent, *m_itemIcon);
  AddIcon<MainLvPageMailBtn>(*m_tfContent, *m_itemIcon);
  AddIcon<MainLvPageFriendBtn>(*m_tfContent, *m_itemIcon);
  AddIcon<MainLvPageSkillMapBtn>(*m_tfContent, *m_itemIcon);
  CreateLeftColumn();
  CreateRightColumn();
  // This icon is built on a node already in the title, not copied from a template, so AddIcon does
  // not fit. It is entered in both collections by hand, or the open and red dot passes would miss
  // it.
  if (auto* road = CreateWidget<MainLvXiaKeRoadBtn>(m_itemXiakeRoad, true)) {
    m_btnDict[static_cast<uint32_t>(road->FType())] = road;
    m_btnOrder.push_back(road);
  }
  engine::Node& guideNode = Require("TopLayer/m_itemGuideTask");
  // The guide task is kept out of m_btnDict and m_btnOrder. CheckAllFuncOpen and
  // CheckAllBtnRedNote therefore call it separately, and a change of a single function id does not
  // reach it.
  m_mainLvPageGuideTaskBtn = CreateWidget<MainLvPageGuideTaskBtn>(&guideNode, false);
  // A one-shot query whose handle is not kept: it outlives nothing but the page.
  AddTimerCb(5, {this, [] { MailDataMgr::Instance().QueryMailList(); }});
}

// The left column, in its order: an icon's place counts its hidden neighbours too.
void MainLevelPage::CreateLeftColumn() {
  engine::Node& column = *m_tfTopLeftContentH2;
  const engine::Node& prefab = *m_itemComBtn;
  AddIcon<MainLvPageActivityBtn>(column, prefab);
  AddIcon<MainLvPageFirstChargeBtn>(column, prefab);
  AddIcon<MainLvPageSecondChargeBtn>(column, prefab);
  AddIcon<MainLvPageSpringActivityBtn>(column, prefab);
  AddIcon<MainLvPageThreeDayActBtn>(column, prefab);
  AddIcon<MainLvPageHolidayActBtn>(column, prefab);
  AddIcon<MainLvPageSevenDayBtn>(column, prefab);
  AddIcon<MainLvImmortalCelebrationBtn>(column, prefab);
  AddIcon<MainLvPageGreatAdventureBtn>(column, prefab);
  AddIcon<MainLvPageTimeLimitBootyBtn>(column, prefab);
  AddIcon<MainLvPageQYSHBtn>(column, prefab);
  AddIcon<MainLvPageZhaoCaiBtn>(column, prefab);
  AddIcon<MainLvPageConsumeRankBtn>(column, prefab);
  AddIcon<MainLvPageGoodSignBtn>(column, prefab);
  AddIcon<MainLvPageFireworksBtn>(column, prefab);
  AddIcon<MainLvPageWheelBtn>(column, prefab);
  AddIcon<MainLvPageTimeLuckBtn>(column, prefab);
  AddIcon<MainLvPageYongPanBtn>(column, prefab);
  AddIcon<MainLvPageJinaghuTreasureBtn>(column, prefab);
  AddIcon<MainLvPageDiamondDiyBtn>(column, prefab);
  AddIcon<MainLvPagePersonalDiyBtn>(column, prefab);
  AddIcon<MainLevelPageThemeShopBtn>(column, prefab);
  AddIcon<MainLvPageFullRiceActBtn>(column, prefab);
  AddIcon<MainLvSpecialSaleBuyBtn>(column, prefab);
  AddIcon<MainLvPageChapterTargetGiftBtn>(column, prefab);
  AddIcon<MainLvPageLevelTargetGiftBtn>(column, prefab);
  AddIcon<MainLvPageLoseChapterTargetGiftBtn>(column, prefab);
  AddIcon<MainLvPageNewbieFashionTargetGiftBtn>(column, prefab);
  AddIcon<MainLvPageGrowthTargetGiftBtn>(column, prefab);
  AddIcon<MainLvPageRankTargetGiftBtn>(column, prefab);
}

void MainLevelPage::CreateRightColumn() {
  engine::Node& column = *m_tfTopRightContentH2;
  AddIcon<MainLvXiaKeXingBtn>(column, *m_itemComBtn);
  AddIcon<MainLvPageTribalCarnivalBtn>(column, *m_itemComBtn);
  AddIcon<MainLvPageSignBtn>(column, *m_itemComBtn);
  AddIcon<MainLvPageSuperMonthCardBtn>(column, *m_itemComBtn);
  m_welfareGroup = CreateWidgetByType<MainLvPageOfficialWelfareBtnGroup>(&m_tfTopRightContentH2->GetTransform(), true);
  // After the welfare group, which keeps the place its players know.
  AddIcon<MainLvPageXianJunBaoKuBtn>(column, *m_itemComBtn);
  // The group is tested only after the last plain icon is added, so that icon exists even when the
  // group does not. On either early return the five group icons are never created; their ids are
  // then absent from m_btnDict, and lookups pass over them.
  if (m_welfareGroup == nullptr) return;
  engine::Node* content = m_welfareGroup->GetGroupParent();
  if (content == nullptr) {
    m_welfareGroup->gameObject()->SetActive(false);
    return;
  }
  const engine::Node& prefab = *m_welfareGroup->IconTemplate();
  // Each of these icons has two registrations: AddIcon lets the page's passes and id lookups reach
  // it, and AddBtn makes it known to the group that lays it out.
  auto add = [&](MainLevelPageBtnBase* icon) {
    if (icon != nullptr) m_welfareGroup->AddBtn(icon);
  };
  add(AddIcon<MainLvPageSVIPBtn>(*content, prefab));
  add(AddIcon<MainLvPageOfficialWelfareBtn>(*content, prefab));
  add(AddIcon<MainLvPageFBActBtn>(*content, prefab));
  add(AddIcon<MainLvPageQuestionBtn>(*content, prefab));
  add(AddIcon<MainLvPageStoreCommentBtn>(*content, prefab));
}

void MainLevelPage::RegisterIconEvents() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &MainLevelPage::CheckAllFuncOpen);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLevelPage::CheckAllFuncOpen);
  // Two handlers hang on this event. OnFuncOpenDataChange uses the list the event carries to check
  // just the icons whose ids are in it.
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange, &MainLevelPage::OnFuncOpenDataChange);
  AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange, &MainLevelPage::CheckAllFuncOpenOnChange);
  // The page both raises and hears this event. The passes below end by raising it, and this line
  // turns that into a new measure of the columns; without it, icons would appear or vanish while
  // the scrolling and the hint stayed as they were until the next scroll.
  AddUIEvent(ILevelUI_Event::OnRefreshMainLevelPageBtn, &MainLevelPage::OnRefreshMainLevelPageBtn);
  AddUIEvent(ILevelUI_Event::OnRefreshTourInfo, &MainLevelPage::OnRefreshTourInfo);
  AddUIEvent(IMainActivityUI_Event::RefreshMainActivityRed, &MainLevelPage::RefreshPlayReceiveRed);
  // The numbers in these lambdas are m_btnDict keys, that is, the icons' FType values. An icon
  // whose id changes must have it changed here too; an id with no icon is skipped without any
  // error.
  UIBase::AddUIEvent(IWelfareUI_Event::SignInSucc, [this] { CheckFuncOpenByType(306); }, this);
  for (const auto& event : {IWelfareUI_Event::RefreshFirstCharge, IWelfareUI_Event::RefreshSecondCharge}) {
    UIBase::AddUIEvent(event, [this] { CheckFuncOpenByTypes({307, 326}); }, this);
  }
  UIBase::AddUIEvent(IWelfareUI_Event::TargetGiftDataChange, [this] { CheckFuncOpenByTypes({322, 323, 335}); }, this);
  AddUIEvent(IMysticalTreasureUI_Event::CheckActivityOpen, &MainLevelPage::CheckAllFuncOpen);
  for (auto event : {IImmortalCelebrationUI_Event::OnImmortalCelebrationSignDataChanged,
                     IImmortalCelebrationUI_Event::OnImmortalCelebrationTaskDataChanged,
                     IImmortalCelebrationUI_Event::OnImmortalCelebrationArcheryDataChanged,
                     IImmortalCelebrationUI_Event::OnImmortalCelebrationGiftDataChanged}) {
    AddUIEvent(event, &MainLevelPage::CheckAllFuncOpen);
  }
}

// ---- Passes ----

void MainLevelPage::CheckAllFuncOpen() {
  // The order matters: icons are shown or hidden first, then the top row is measured, and last the
  // event has the columns measured. Measuring earlier would size both for the icons of the
  // previous pass.
  for (MainLevelPageBtnBase* icon : m_btnOrder) icon->CheckFuncOpen();
  CheckGuideTaskOpen();
  RefreshBySelect(m_selectLevelID);
  CheckIconScrollView();
  GameEvent::Get<ILevelUI>()->OnRefreshMainLevelPageBtn();
}

void MainLevelPage::CheckAllBtnRedNote() {
  for (MainLevelPageBtnBase* icon : m_btnOrder) icon->RefreshRedPoint();
  if (m_mainLvPageGuideTaskBtn != nullptr) m_mainLvPageGuideTaskBtn->RefreshRedPoint();
}

void MainLevelPage::CheckGuideTaskOpen() {
  if (m_mainLvPageGuideTaskBtn == nullptr) return;
  m_mainLvPageGuideTaskBtn->CheckFunOpen();
  m_mainLvPageGuideTaskBtn->RefreshTaskInfo();
}

void MainLevelPage::OnFuncOpenDataChange(const FuncOpenTypeList& changeList) {
  // Changed ids need not belong to an icon, so those not found are skipped. The row and the
  // columns are measured once after the loop, whether or not any icon matched.
  for (uint32_t id : changeList.Data) {
    if (auto found = m_btnDict.find(id); found != m_btnDict.end()) found->second->CheckFuncOpen();
  }
  CheckIconScrollView();
  GameEvent::Get<ILevelUI>()->OnRefreshMainLevelPageBtn();
}

// Each id raises the refresh event by itself, so a list of three measures the columns three times.
// That costs time but does no harm, as each measure starts from the current layout.
void MainLevelPage::CheckFuncOpenByTypes(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids) CheckFuncOpenByType(id);
}

// Unlike OnFuncOpenDataChange, this leaves the top row unmeasured. It suits icons in the columns;
// a top-row id passed here would keep the old row width until CheckIconScrollView next runs.
void MainLevelPage::CheckFuncOpenByType(uint32_t id) {
  if (auto found = m_btnDict.find(id); found != m_btnDict.end()) found->second->CheckFuncOpen();
  GameEvent::Get<ILevelUI>()->OnRefreshMainLevelPageBtn();
}

// ---- Columns and the top row ----

void MainLevelPage::OnRefreshMainLevelPageBtn() {
  MeasureColumn(*m_scrollTopLeftScrollViewH2, *m_tfTopLeftContentH2, *m_tfLeftIconScrollView);
  MeasureColumn(*m_scrollTopRightScrollViewH2, *m_tfTopRightContentH2, *m_tfRightIconScrollView);
}

// Decides whether one column scrolls and whether its hint shows. The layout is rebuilt first
// because the height read below would otherwise still be that of the icons before the change. With
// no ScrollRect, the scroll node's own height stands in for the viewport's.
void MainLevelPage::MeasureColumn(engine::Node& scroll, engine::Node& content, engine::Node& hint) {
  // Icons shown or hidden since the last pass take their places at once.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
  auto* rect = scroll.GetComponent<engine::ui::ScrollRect>();
  // The column scrolls once its icons stand taller than its view, by their height and not their count: the
  // welfare group is one entry of several rows.
  const float view = (rect != nullptr ? rect->Viewport() : RectOf(scroll)).GetRect().h;
  // With a view 600 high, content of 600.4 still counts as fitting and content of 601 scrolls. The
  // slack keeps a rounding difference in the layout from switching scrolling on.
  if (RectOf(content).GetRect().h > view + kColumnSlack) {
    if (rect != nullptr) rect->SetVertical(true);
    // Without a ScrollRect there is no position to ask for, so the hint stays on as long as the
    // content is too tall.
    hint.SetActive(rect == nullptr || rect->VerticalNormalizedPosition() >= 0);
    return;
  }
  if (rect != nullptr) rect->SetVertical(false);
  hint.SetActive(false);
  // A column that was scrolled and then lost icons would keep its offset, with scrolling now off
  // and no way for the player to bring it back. The reset returns it to its origin.
  RectOf(content).SetAnchoredPosition({0, 0});
}

// Brings the top row's viewport into line with m_scrollViewFold and the icons now showing. A
// changed fold state is animated, an open row that stays open is resized at once, and a row that
// stays folded keeps its width whatever its icons do.
void MainLevelPage::CheckIconScrollView() {
  auto& contentRect = RectOf(*m_tfContent);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(contentRect);
  // Content 240 wide gives a viewport of 240; content 520 wide gives 400, and the remainder lies
  // outside the viewport.
  float width = std::min(kMaxRowWidth, contentRect.Size().x);
  // Content exactly as wide as the folded row would look the same open or folded, so the button is
  // hidden.
  m_btnIconScrollView->SetActive(width != kFoldedWidth);
  auto& button = m_btnIconScrollView->GetTransform();
  engine::Vec3 scale = button.LocalScale();
  auto& viewport = RectOf(*m_rectIconScrollView);
  // True when the button still shows the other state. An open row (false) with scale 1 gives false
  // == false, so the scale becomes -1; the next call gives false == true and takes the branch
  // below. Repeated calls thus start the tween once per change of state.
  if (m_scrollViewFold == (scale.x < 0)) {
    scale.x = -scale.x;
    button.SetLocalScale(scale);
    if (m_scrollViewFold) {
      // Folding returns the content to its start, so that the narrow viewport shows the beginning
      // of the row and not whatever had been scrolled into view. Its y is kept.
      contentRect.SetAnchoredPosition({0, contentRect.AnchoredPosition().y});
      width = kFoldedWidth;
    }
    // The tween starts from the width of the moment, not from the full or folded width. If the row
    // is opened again while folding has reached 200, it grows from 200 without a jump.
    const float from = viewport.SizeDelta().x;
    // The old tween has to go before the new one starts, or both would write the viewport's size
    // and pull it towards different widths.
    engine::Tween::Cancel(m_foldTween);
    m_foldTween = engine::Tween::Value(
                      this, from, width, 0.15f,
                      {this, [this](float value) { RectOf(*m_rectIconScrollView).SetSizeDelta({value, kRowHeight}); }})
                      .Id();
  } else if (!m_scrollViewFold) {
    // A fold tween still running would otherwise put back the width it started for.
    engine::Tween::Cancel(m_foldTween);
    viewport.SetSizeDelta({width, kRowHeight});
    // An open row of width 0 has no icon laid out, which is reported with numbers to tell the
    // causes apart. The opening pass after CreateIcons takes the tween branch, so this can fire
    // only on a later one.
    if (width == 0) {
      const auto& row = m_tfContent->GetTransform();
      size_t active = 0;
      // The child count includes the hidden m_itemIcon template, so it can exceed the number of
      // icons. ActiveInHierarchy also turns false when a parent is off, so 0 active children may
      // mean a hidden page and not hidden icons.
      for (size_t i = 0; i < row.ChildCount(); ++i) active += row.GetChild(i)->GetNode().ActiveInHierarchy() ? 1 : 0;
      ZCrashReport::ReportException("mainlevelpage CheckIconScrollView",
                                    "widthTarget = 0 , m_tfContentChildCount " + std::to_string(row.ChildCount()) +
                                        " activeInHierarchy:" + std::to_string(active),
                                    "MainLevelPage::CheckIconScrollView");
    }
  }
  // The button and the viewport are siblings under this node, so their places are worked out again
  // once either has changed.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*m_tfTopRightAchorsH));
}

// Only the flag changes here. CheckIconScrollView then finds that the button's scale no longer
// agrees with it, and does the flip and the tween.
void MainLevelPage::OnClickIconScrollViewBtn() {
  m_scrollViewFold = !m_scrollViewFold;
  CheckIconScrollView();
}

// ---- Tour and play ----

void MainLevelPage::RefreshBtnInfo() {
  auto& funcs = FuncOpenCfgMgr::Instance();
  // A function with no config row leaves its button's text and image as they stand. The image is
  // switched on only after its sprite has been asked for.
  if (const auto* tour = funcs.GetFuncOpenCfg(kFuncTour)) {
    m_textTravel->SetText(tour->FuncName);
    UISpriteHelper::Instance().SetSprite(*m_imgTravel, tour->FuncIcon);
    m_imgTravel->GetNode().SetActive(true);
  }
  if (const auto* play = funcs.GetFuncOpenCfg(kFuncPlay)) {
    m_textPlay->SetText(play->FuncName);
    UISpriteHelper::Instance().SetSprite(*m_imgPlay, play->FuncIcon);
    m_imgPlay->GetNode().SetActive(true);
  }
}

void MainLevelPage::RefreshTravelAndPlay() {
  m_btnPlay->SetActive(FuncOpenMgr::IsOpen(kFuncPlay));
  RefreshPlayReceiveRed();
  RefreshPlayTips();
  m_btnTravel->SetActive(FuncOpenMgr::IsOpen(kFuncTour));
  const auto& tour = TourDataMgr::Instance();
  // Without award data there is no start time to weigh, so only the fast-tour check can light the
  // dot.
  if (const auto* awards = tour.AwardItemData()) {
    RefreshReceiveRed(tour.TourStarTimestamp(), *awards);
  } else if (TourDataMgr::Instance().IsShowFastTourRedDot()) {
    m_itemReceiveRedNode->SetActive(true);
  }
}

void MainLevelPage::OnClickTravelBtn() { GameEvent::Get<ILevelUI>()->OnShowTourUI(); }

void MainLevelPage::OnClickPlayBtn() { GameEvent::Get<ILevelUI>()->OnShowPlayUI(); }

void MainLevelPage::RefreshReceiveRed(uint32_t startTime, const net::CSBootyAwardList& awards) {
  // A fast tour on offer lights the dot by itself, whatever the awards and the time say.
  if (TourDataMgr::Instance().IsShowFastTourRedDot()) {
    m_itemReceiveRedNode->SetActive(true);
    return;
  }
  // If the server clock is still behind the start time, the negative difference becomes 0. With a
  // start of 1000, a clock of 1600 and a threshold of 300, elapsed is 600 and the dot shows if
  // there are awards; at exactly 300 it does not yet.
  const int32_t elapsed = std::max(0, TimeUtil::GetServerSeconds() - static_cast<int32_t>(startTime));
  m_itemReceiveRedNode->SetActive(awards.AwardItemCnt() != 0 && elapsed > IntParam(FuncIdDef::TourRedPointCanShowTime));
}

void MainLevelPage::RefreshPlayReceiveRed() {
  m_itemBtnPlayReceiveRedNode->SetActive(MainActivityDataMgr::IsAllActRed());
}

// ---- Play tips ----

bool MainLevelPage::CheckIsPlayTipsNewDay() {
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // SavePlayTipsData writes this time when it clears the counts, and showing a bubble leaves it
  // alone. It therefore marks the day of the last reset, not the last bubble.
  return TimeUtil::GetSpanDay(save.LastPopUpPlayTipsTime, TimeUtil::GetServerSeconds(), 0) > 0;
}

void MainLevelPage::SavePlayTipsData() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // The time and the emptied counts belong together. Without the new time, each refresh would see
  // a new day again and clear the counts, and the cap per day would never take hold.
  save.LastPopUpPlayTipsTime = TimeUtil::GetServerSeconds();
  save.PopPlayTipsNumDic.clear();
  save.Save();
}

bool MainLevelPage::PlayTipQualifies(const ResDef::ChallengeActivityCfg& row) {
  const int32_t now = TimeUtil::GetServerSeconds();
  auto& activities = ActivityDataMgr::Instance();
  switch (row.ChallengeID) {
    case 114: {
      // The entry supplies the end time, so it must exist as well as the activity being open. A
      // tip is not offered from the end second onwards.
      const auto* entry = activities.GetActivityEntry(98);
      return activities.IsActivtyOpen(98) && entry != nullptr && now < static_cast<int32_t>(entry->EndTime);
    }
    case 103:
      return activities.IsActivtyOpen(WorldBossDataMgr::kActivityType) &&
             WorldBossState::Instance().CurWorldBossStatus() != 0 &&
             now < WorldBossDataMgr::Instance().WorldBossActTime().EndTime;
    // A row of any other id gets no tip even when its config switches tips on. A new activity with
    // a tip needs its own case here.
    default:
      return false;
  }
}

// More than a check: a true result has already used up one showing. Callers must ask only when
// they will queue the tip, and must ask last, after the tests that change nothing.
bool MainLevelPage::CehckPlyaTipsShowNum(const ResDef::ChallengeActivityCfg& row) {
  const std::string key = TipKey(row);
  auto& offered = MainActivityDataMgr::Instance().IsPopPlayTips;
  if (std::find(offered.begin(), offered.end(), key) != offered.end()) return false;
  // The key is listed before the cap is tested, so a tip refused for its count is not tested again
  // while the key stays in the list. SavePlayTipsData does not clear this list, so a new day alone
  // does not bring back a tip already offered.
  offered.push_back(key);
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  auto found = save.PopPlayTipsNumDic.find(key);
  // With PopUpNum 2 and a saved count of 1, the tip passes and 2 is saved; the next time the key
  // gets this far, 2 >= 2 refuses it. The count rises when the tip is queued, not when its bubble
  // appears.
  if (found != save.PopPlayTipsNumDic.end() && found->second >= static_cast<int32_t>(row.PopUpNum)) return false;
  ++save.PopPlayTipsNumDic[key];
  save.Save();
  return true;
}

void MainLevelPage::RefreshPlayTips() {
  // The day is turned before anything else, so the counts tested below are today's. It happens
  // even while a bubble cycle runs and the rest is skipped.
  if (CheckIsPlayTipsNewDay()) SavePlayTipsData();
  if (!GameTimer::IsNull(m_popPlayTips)) return;  // a bubble cycle runs
  for (const auto* row : MainActivityConfigMgr::Instance().GetChallengActivityCfgsList()) {
    if (!FuncOpenMgr::IsOpen(row->ChallengeID) || row->ShpwTips != 1 || !PlayTipQualifies(*row)) continue;
    // Looking in the queue first keeps a tip that is already waiting from using up another
    // showing.
    const bool queued = std::find(m_popPlayTipsList.begin(), m_popPlayTipsList.end(), row) != m_popPlayTipsList.end();
    if (!queued && CehckPlyaTipsShowNum(*row)) m_popPlayTipsList.push_back(row);
  }
  ShowPopPlayTips();
}

// One step of the bubble cycle, run again by its own timer. With tips A and B, a show time of 5
// and an interval of 3: A shows for 5, nothing for 3, B shows for 5, then the queue is empty and
// the cycle ends without a last interval.
void MainLevelPage::ShowPopPlayTips() {
  if (m_popPlayTipsList.empty()) {
    m_itemTips->SetActive(false);
    KillTimer(m_popPlayTips);
    // RefreshPlayTips takes a null handle to mean that no cycle runs. If the old handle stayed
    // here, later tips would never be queued.
    m_popPlayTips = nullptr;
    return;
  }
  int32_t wait = 0;
  if (m_itemTips->ActiveSelf()) {
    m_itemTips->SetActive(false);
    wait = IntParam(FuncIdDef::PopUpTipsInterval);
  } else {
    m_texttips->SetText(m_popPlayTipsList.front()->TextID);
    // The tip leaves the queue as it appears, so the step after the last bubble finds the queue
    // empty, hides that bubble and stops.
    m_popPlayTipsList.pop_front();
    m_itemTips->SetActive(true);
    wait = IntParam(FuncIdDef::PopUpTime);
  }
  m_popPlayTips = AddTimer(static_cast<float>(wait), &MainLevelPage::ShowPopPlayTips);
}

}  // namespace LumoGame
