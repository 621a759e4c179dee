/*
 * Runs a shooting page where the shot's ring comes from the data manager and the flight only acts
 * it out. Refresh copies the reward config into m_dataCache, and the list callback, the final box,
 * the progress bar and the threshold lookups work from that copy, so it has to be filled before
 * any of them runs. A tap on the shot button sends a request; a later UI event starts the tween,
 * and its completion shows the rewards and puts the arrow back. m_isPlay spans the flight and
 * blocks shooting, box taps and the rule button meanwhile.
 */
#include "GameLogic/activities/celebration/ShotArrowPage.h"

#include <algorithm>
#include <any>
#include <climits>
#include <random>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

// Presentation only: where in its band an arrow lands decides nothing.
std::mt19937& ShotArrowRandom() {
  // Seeded once, on the first call, and then shared by every shot. The engine has no lock, so
  // calls have to stay on one thread.
  static std::mt19937 random{std::random_device{}()};
  return random;
}

engine::ui::RectTransform& ShotArrowRect(engine::Node& node) { return engine::ui::RectTransform::Of(node); }

// The innermost index of m_radius. It is a case of its own because no radius follows it to serve
// as an inner edge.
constexpr size_t kBullsEye = 4;

}  // namespace

void ShotArrowPage::ScriptGenerator() {
  BindFrame();
  Bind(m_goTarget, "TargetNode/m_goTarget");
  Bind(m_imgArrow, "TargetNode/m_imgArrow");
  Bind(m_tfEffGo, "ShotNode/m_tfEffGo");
  Bind(m_imgCurrency, "ShotNode/m_btnShot/m_imgCurrency");
  Bind(m_textCurrencyNum, "ShotNode/m_btnShot/m_textCurrencyNum");
  Bind(m_textArrowCount, "ShotNode/arrowsHeld/m_textArrowCount");
  Bind(m_imgGiftSlider, "m_tfGiftNode/m_imgGiftSlider");
  Bind(m_itemShowPage, "m_tfGiftNode/m_itemShowPage");
  Bind(m_textCurrentNum, "m_tfGiftNode/m_textCurrentNum");
  Bind(m_scrollReward, "m_tfGiftNode/m_scrollReward");
  Bind(m_tfGiftContent, "m_tfGiftNode/m_scrollReward/m_goContent");
  Bind(m_itemGift, "m_tfGiftNode/m_scrollReward/m_goContent/m_itemGift");
  Bind(m_itemFinalGift, "m_tfGiftNode/m_itemFinalGift");
  // The node is the template that list cells are made from, so it stays hidden; CalcSliderPercent
  // also reads its width as the width of one box.
  m_itemGift->SetActive(false);
  OnClick("ShotNode/m_btnShot", &ShotArrowPage::OnClickShotBtn);
}

void ShotArrowPage::BindMemberProperty() {
  // Needs m_scrollReward, m_itemFinalGift and m_itemShowPage, so the bindings of ScriptGenerator
  // have to be in place first.
  m_loopShotArrowBoxItems = CreateWidget<UILoopListViewWidget<ShotArrowBoxItem>>(&m_scrollReward->GetNode(), true);
  if (m_loopShotArrowBoxItems != nullptr && m_loopShotArrowBoxItems->LoopRectView() != nullptr) {
    // The real length is not known yet. INT_MAX stands in until Refresh sets the count, and
    // OnGetItemByIndex returns null for indices past the cache.
    m_loopShotArrowBoxItems->LoopRectView()->InitListView(INT_MAX, {this, &ShotArrowPage::OnGetItemByIndex});
  }
  m_finalGift = CreateWidget<ShotArrowBoxItem>(m_itemFinalGift, true);
  m_boxDisplayPage = CreateWidget<ShotArrowBoxDisplayPage>(m_itemShowPage, false);
  m_scrollReward->OnValueChanged().AddListener({this, [this](engine::Vec2) { onValueChanged(); }});
}

void ShotArrowPage::RegisterEvent() {
  using E = IImmortalCelebrationUI_Event;
  AddUIEvent(E::OnImmortalCelebrationArcheryDataChanged, &ShotArrowPage::Refresh);
  AddUIEvent(E::StartShotArrowAnimation, &ShotArrowPage::StartShotArrowAnimation);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ShotArrowPage::RefreshArrowCount);
}

void ShotArrowPage::OnCreate() {
  StartPage(true);
  // Read after StartPage because the cache is filled by Refresh. With an empty cache both counts
  // are 0 and InitialContentX leaves the content where it is.
  const auto boxes = static_cast<uint32_t>(m_dataCache.size());
  auto& content = ShotArrowRect(*m_tfGiftContent);
  const uint32_t reached = GetBeforeInternalNum(CelebrationData().ArcheryData().Score);
  content.SetAnchoredPosition(
      {InitialContentX(reached, boxes, content.AnchoredPosition().x), content.AnchoredPosition().y});
  // Aligns the bar with the content's new position at once, without relying on a scroll event.
  onValueChanged();
}

void ShotArrowPage::OnDestroy() {
  ImmortalCelebrationPage::OnDestroy();
  m_dataCache.clear();
}

void ShotArrowPage::OnClickRuleBtn() {
  if (!m_isPlay) ImmortalCelebrationPage::OnClickRuleBtn();
}

// The list shows its last boxes when few are left to reach, or starts at the next box to reach.
float ShotArrowPage::InitialContentX(uint32_t reached, uint32_t boxes, float current) {
  // Signed 64-bit values keep count - 3 from wrapping when there are fewer than three boxes.
  const int64_t n = reached;
  const int64_t count = boxes;
  // With 10 boxes and 8 reached, x is 83 * (3 - 10) + 50 = -531, the furthest the opening scroll
  // goes for that count.
  if (count >= 1 && n >= count - 3) return static_cast<float>(m_widght * (3 - count) + 50);
  // With 10 boxes and 5 reached, x is 50 - 5 * 83 = -365. At 7 reached this formula would also
  // give -531, so the two cases meet without a jump. Below 3 reached, the content keeps its
  // position.
  if (n >= 3 && n < count - 3) return static_cast<float>(50 - n * m_widght);
  return current;
}

void ShotArrowPage::Refresh() {
  // Cleared before the config is checked, so a config without boxes leaves no old ones behind: the
  // list callback then yields null and the slider is not recalculated.
  m_dataCache.clear();
  RefreshTime();
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  const net::CSNotifyXianJieActArcheryCfg& cfg = data.ArcheryCfg();
  if (cfg.RewardCfgList.empty()) return;
  // The copy has to come before the list calls below, since OnGetItemByIndex builds its cells from
  // it.
  m_dataCache = cfg.RewardCfgList;
  if (m_loopShotArrowBoxItems != nullptr && m_loopShotArrowBoxItems->LoopRectView() != nullptr) {
    m_loopShotArrowBoxItems->LoopRectView()->SetListItemCount(static_cast<int>(m_dataCache.size()), true);
    m_loopShotArrowBoxItems->LoopRectView()->RefreshAllShownItem();
  }
  if (m_finalGift != nullptr) {
    const auto& last = m_dataCache.back();
    m_finalGift->Refresh(last);
    m_finalGift->UpdateEffect(false);
    // The index passed is the box count, one past the last list index. OnClickBoxItem recognises
    // the final box by it.
    BindBox(*m_finalGift, last.ScoreCnt, last.BootyAwardList, static_cast<int32_t>(m_dataCache.size()));
  }
  m_textCurrencyNum->SetText(std::to_string(cfg.ArcheryCount));
  SetCelebrationCostIcon(*m_imgCurrency, cfg.ArcheryType);
  m_textCurrentNum->SetText(std::to_string(data.ArcheryData().Score));
  CalcSliderPercent();
  RefreshArrowCount();
}

void ShotArrowPage::BindBox(ShotArrowBoxItem& cell, uint32_t scoreCnt, const net::CSBootyAwardList& awards,
                            int32_t index) {
  // OnClickBoxItem reads these three values back with std::any_cast, which needs the exact types
  // uint32_t, CSBootyAwardList and int32_t. Change a type here and the cast there gives null, so
  // the tap does nothing. The downcast of the item holds because BindBox accepts nothing but a
  // ShotArrowBoxItem.
  cell.BindClickEvent([this](UILoopItemWidget& item) { OnClickBoxItem(static_cast<ShotArrowBoxItem&>(item)); },
                      scoreCnt, awards, index);
}

// The last box shows only as the final box: its slot in the list stays empty.
engine::Node* ShotArrowPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  ShotArrowBoxItem* cell = m_loopShotArrowBoxItems->CreateItem(*m_itemGift);
  if (cell == nullptr) return nullptr;
  const auto& box = m_dataCache[static_cast<size_t>(index)];
  cell->UpdateItem(index);
  // A reused cell may have been hidden as the last slot before, so it is switched on first and
  // hidden again below if its new index calls for it.
  cell->gameObject()->SetActive(true);
  cell->Refresh(box);
  cell->UpdateEffect(true);
  BindBox(*cell, box.ScoreCnt, box.BootyAwardList, index);
  if (static_cast<size_t>(index) + 1 == m_dataCache.size()) cell->gameObject()->SetActive(false);
  // Any cell will do as the reference for onValueChanged, which works back to the first box from
  // the cell's index.
  m_shotArrowItem = cell;
  return cell->gameObject();
}

void ShotArrowPage::OnClickShotBtn() {
  // The tap sends the request and nothing more; the arrow moves when the StartShotArrowAnimation
  // event arrives.
  if (!m_isPlay) ImmortalCelebrationNetMgr::Instance().SendActArcheryReq();
}

void ShotArrowPage::OnClickBoxItem(ShotArrowBoxItem& cell) {
  if (m_isPlay) return;
  const auto* score = std::any_cast<uint32_t>(&cell.EventParam1());
  const auto* awards = std::any_cast<net::CSBootyAwardList>(&cell.EventParam2());
  const auto* index = std::any_cast<int32_t>(&cell.EventParam3());
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a cell
  // without the expected parameters is ignored.
  if (score == nullptr || awards == nullptr || index == nullptr) return;
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  // Both must hold for a claim: the data manager still lets this threshold be drawn, and the score
  // has reached it. In any other case the tap falls through to the award popup.
  if (data.IsScoreCanHaveDrawn(*score) && data.ArcheryData().Score >= *score) {
    ImmortalCelebrationNetMgr::Instance().SendActArcheryAwardReq(*score);
    return;
  }
  if (m_boxDisplayPage == nullptr) return;
  engine::Transform& popup = m_boxDisplayPage->gameObject()->GetTransform();
  engine::Transform& at = cell.gameObject()->GetTransform();
  // The final box places the popup in local coordinates, 100 to its left at a fixed height. List
  // boxes use world coordinates, as the scrolling content shifts their local ones.
  if (static_cast<size_t>(*index) == m_dataCache.size()) {
    popup.SetLocalPosition({at.LocalPosition().x - 100, 40, 0});
  } else {
    popup.SetPosition({at.Position().x, at.Position().y + 1, 0});
  }
  // World z 0 need not be local z 0 under the popup's parent, so local z is cleared after the
  // world position is set.
  popup.SetLocalPosition({popup.LocalPosition().x, popup.LocalPosition().y, 0});
  m_boxDisplayPage->ShowBootyList(*awards);
}

uint32_t ShotArrowPage::GetBeforeInternalNum(uint32_t score) const {
  // Counts the boxes before the segment the score lies in. With thresholds 10, 20, 40: score 10
  // gives 0, 20 gives 1, 25 gives 2, 40 gives 2 and 41 gives 3. A score exactly on a threshold
  // belongs to the segment that ends there, and CalcSliderPercent adds that segment as a full
  // part.
  if (m_dataCache.empty() || score <= m_dataCache.front().ScoreCnt) return 0;
  for (size_t i = 0; i + 1 < m_dataCache.size(); ++i) {
    if (m_dataCache[i].ScoreCnt <= score && score <= m_dataCache[i + 1].ScoreCnt) return static_cast<uint32_t>(i + 1);
  }
  return static_cast<uint32_t>(m_dataCache.size());
}

int64_t ShotArrowPage::GetCurrentUpperLimit(uint32_t score) const {
  // Returns the threshold at the lower end of the score's segment, with 0 for the first segment.
  // For 10, 20, 40, score 25 gives 20. Past the last box it gives -1, which is why the result is
  // signed and wider than a threshold.
  if (m_dataCache.empty() || score <= m_dataCache.front().ScoreCnt) return 0;
  for (size_t i = 0; i + 1 < m_dataCache.size(); ++i) {
    if (m_dataCache[i].ScoreCnt <= score && score <= m_dataCache[i + 1].ScoreCnt) return m_dataCache[i].ScoreCnt;
  }
  return -1;
}

uint32_t ShotArrowPage::GetScoreOffset(uint32_t score) const {
  // Gives the length of the same segment, so its tests have to match those of the two lookups
  // above. For 10, 20, 40, score 25 gives 20 and score 5 gives 10.
  if (m_dataCache.empty()) return 0;
  if (score <= m_dataCache.front().ScoreCnt) return m_dataCache.front().ScoreCnt;
  for (size_t i = 0; i + 1 < m_dataCache.size(); ++i) {
    if (m_dataCache[i].ScoreCnt <= score && score <= m_dataCache[i + 1].ScoreCnt) {
      return m_dataCache[i + 1].ScoreCnt - m_dataCache[i].ScoreCnt;
    }
  }
  return m_dataCache.back().ScoreCnt;
}

// Each box takes an equal share of the bar, so box j is reached exactly at (j + 1) / N.
float ShotArrowPage::CalcSliderPercent() {
  const auto boxes = static_cast<float>(m_dataCache.size());
  // Leaves before the divisions by the box count; the bar keeps its last width and fill.
  if (boxes == 0) return 0;
  auto& bar = ShotArrowRect(m_imgGiftSlider->GetNode());
  // The width counts every box, including the last one, whose list slot is hidden.
  giftContentWidth = ShotArrowRect(*m_itemGift).SizeDelta().x * boxes;
  bar.SetSizeDelta({giftContentWidth, bar.SizeDelta().y});
  const uint32_t score = CelebrationData().ArcheryData().Score;
  const int64_t lower = GetCurrentUpperLimit(score);
  float fill = 1;
  if (!CelebrationData().IsLargeLastScore(score) && lower != -1) {
    // With thresholds 10, 20, 40 and score 25, two boxes lie before, lower is 20 and span is 20,
    // so part is 5 / 20 = 0.25 and fill is 2/3 + 0.25/3 = 0.75. A first threshold of 0 with score
    // 0 also has no span.
    const uint32_t span = GetScoreOffset(score);
    // Two boxes of one threshold give no span: the lower one counts as reached.
    const float part = span == 0 ? 1.0f : static_cast<float>(score - lower) / static_cast<float>(span);
    fill = static_cast<float>(GetBeforeInternalNum(score)) / boxes + part / boxes;
  }
  m_imgGiftSlider->SetFillAmount(fill);
  return fill;
}

// The bar keeps to the first box while the list scrolls: its left edge stands at the first box's.
void ShotArrowPage::onValueChanged() {
  if (m_shotArrowItem == nullptr || !m_shotArrowItem->gameObject()) return;
  const auto cell = ShotArrowRect(*m_shotArrowItem->gameObject()).WorldRect();
  // Counts on cells of equal width lying edge to edge: a cell at index 4 with left edge 500 and
  // width 80 puts the first box at 500 - 320 = 180.
  const float firstLeft = cell.x - cell.w * static_cast<float>(m_shotArrowItem->Index());
  engine::Transform& bar = m_imgGiftSlider->GetNode().GetTransform();
  // SetPosition moves the pivot, not the left edge, so the distance between the two is added back.
  const float pivotFromLeft = bar.Position().x - ShotArrowRect(m_imgGiftSlider->GetNode()).WorldRect().x;
  bar.SetPosition({firstLeft + pivotFromLeft, bar.Position().y, bar.Position().z});
}

void ShotArrowPage::RefreshArrowCount() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_textArrowCount->SetText(std::to_string(player->GetItemNum(CelebrationData().ArcheryCfg().ArcheryType)));
  m_tfEffGo->SetActive(CelebrationData().CheckHaveShotArrow());
}

int32_t ShotArrowPage::GetIndexForArrow() const {
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  // This is the ring of the last shot, not ArcheryData().Score, which is compared with the box
  // thresholds.
  const uint32_t s = data.Score();
  if (s < data.ArcheryMinScore() || s > data.ArcheryMaxScore()) {
    ZLogger::Log(ZLogLevel::ERROR, "当前环数为{0},最小值为{1}, 最大值为{2},已越界",
                 {s, data.ArcheryMinScore(), data.ArcheryMaxScore()});
    return -1;
  }
  switch (s) {
    case 7:
      return 1;
    case 8:
      return 2;
    case 9:
      return 3;
    case 10:
      return 4;
    default:
      // Rings inside the allowed range but below 7 share the outer band.
      return 0;
  }
}

// The arrow flies to a random point of its band, above or below the centre, and the rewards show on landing.
void ShotArrowPage::StartShotArrowAnimation() {
  m_isPlay = true;
  const int32_t band = GetIndexForArrow();
  if (band < 0) {
    m_isPlay = false;
    return;
  }
  const auto b = static_cast<size_t>(band);
  // Ring 8 gives band 2, so the radius is drawn between 56 and 90; the bull's-eye draws between 0
  // and 26. Without the special case b + 1 would index past the end of m_radius.
  const float inner = b == kBullsEye ? 0 : m_radius[b + 1];
  const float outer = b == kBullsEye ? m_radius.back() : m_radius[b];
  const float r = std::uniform_real_distribution<float>(inner, outer)(ShotArrowRandom());
  const bool above = std::uniform_int_distribution<int>(0, 1)(ShotArrowRandom()) == 1;
  const float centreY = ShotArrowRect(*m_goTarget).AnchoredPosition().y;
  // With the target at y 100 and r = 70, the arrow goes to 19 + 100 + 70 - 34 = 155 above the
  // centre, or to 15 below it.
  m_shotTargetY = m_circlePointOffsetY + centreY + (above ? r : -r) - m_arrowHalfY;
  engine::Node& arrow = m_imgArrow->GetNode();
  engine::Tween::MoveLocal(arrow, {0, m_shotTargetY, 0}, kFlightSeconds)
      .OnStart({this, [&arrow] { arrow.GetTransform().SetLocalRotation(engine::rotation::Euler({60, 0, 0})); }})
      .OnComplete({this, &ShotArrowPage::OnShotLanded});
}

void ShotArrowPage::OnShotLanded() {
  // Cleared before anything else, so input is open again even when no ICommUI is available to show
  // the rewards.
  m_isPlay = false;
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    comm->ShowGetRewardUI(CelebrationData().ArcheryAwardList(), false, false, AdType::AD_TYPE_SIGN);
  }
  engine::Node& arrow = m_imgArrow->GetNode();
  arrow.GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  ShotArrowRect(arrow).SetAnchoredPosition({0, kArrowRestY});
  m_textCurrentNum->SetText(std::to_string(CelebrationData().ArcheryData().Score));
}

std::vector<ShotArrowBoxItem*> ShotArrowPage::ShownBoxes() const {
  std::vector<ShotArrowBoxItem*> boxes;
  if (m_loopShotArrowBoxItems == nullptr) return boxes;
  for (ShotArrowBoxItem* cell : m_loopShotArrowBoxItems->GetItemList()) {
    // Drops the hidden slot of the last box, which is why the final box is not in the result.
    if (cell->gameObject()->ActiveSelf()) boxes.push_back(cell);
  }
  std::sort(boxes.begin(), boxes.end(),
            [](const ShotArrowBoxItem* a, const ShotArrowBoxItem* b) { return a->Index() < b->Index(); });
  return boxes;
}

}  // namespace LumoGame
