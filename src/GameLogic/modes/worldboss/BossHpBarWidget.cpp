/*
 * Plays a boss's queued HP segments on two bar images that take turns: one shows the current bar,
 * the other waits as the next. RecvActor binds the boss and starts the playback, OnUpdate times
 * it, and Step applies the front segment and releases it. CatchUp runs the same Step without the
 * waiting. Playback ends through DestroyActorData, which also drops the boss's queue, so RecvActor
 * has to be called again before anything more is played.
 */
#include "GameLogic/modes/worldboss/BossHpBarWidget.h"

#include <random>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// The bars' colours, front to back as they come up.
constexpr std::array<const char*, BossHpBarWidget::kColorCount> kColors = {
    "FFD700", "FFC700", "BFBC1A", "81D22F", "00DA70", "00D7A8", "FE8AFF", "B099FF", "80C8E3"};

// One generator, seeded on first use and shared by all bars.
std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

void BossHpBarWidget::ScriptGenerator() {
  Bind(m_tfBg2, "ImgHpBar/m_tfBg2");
  Bind(m_imgNextHp, "ImgHpBar/m_imgNextHp");
  Bind(m_imgCurHp, "ImgHpBar/m_imgCurHp");
  Bind(m_rectNode, "ImgHpBar/m_rectNode");
  Bind(m_imgHpLight, "ImgHpBar/m_imgHpLight");
  Bind(m_textCount, "m_textCount");
  Bind(m_imgHead, "m_imgHead");
  Bind(m_textName, "m_textName");
}

void BossHpBarWidget::BindMemberProperty() {
  m_hps = {m_imgCurHp, m_imgNextHp};
  // The full width is taken once, before Step ever narrows the node; each later width is worked
  // out from it, so the shrinking does not add up.
  m_rectNodeSizeDelta = engine::ui::RectTransform::Of(*m_rectNode).SizeDelta();
  Rest();
}

void BossHpBarWidget::Rest() {
  // With -1 as the last colour, the next pick accepts any of the colours.
  m_lastHpBg = -1;
  m_hpSort = 0;
  engine::ui::Image* cur = GetCurImg();
  cur->SetColor(GetRandomColor());
  for (engine::ui::Image* bar : m_hps) bar->SetFillAmount(1);
  cur->GetNode().GetTransform().SetAsLastSibling();
  m_imgHpLight->SetColor(m_fromColor);
  m_tfBg2->GetTransform().SetAsFirstSibling();
}

// Two bars in a row never share a colour.
engine::Color BossHpBarWidget::GetRandomColor() {
  std::uniform_int_distribution<int32_t> pick(0, kColorCount - 1);
  // Draws again until the index differs from the last one, which can end only while kColorCount is
  // above 1.
  int32_t index = pick(Engine());
  while (index == m_lastHpBg) index = pick(Engine());
  m_lastHpBg = index;
  return UICommonCfg::ParseColor(kColors[static_cast<size_t>(index)]);
}

engine::ui::Image* BossHpBarWidget::GetCurImg() {
  // Step lets m_hpSort run one past the end; the wrap happens here, so with two bars 2 becomes 0.
  if (m_hpSort >= static_cast<int32_t>(m_hps.size())) m_hpSort = 0;
  return m_hps[static_cast<size_t>(m_hpSort)];
}

engine::ui::Image* BossHpBarWidget::GetNextImg() {
  // Counts on GetCurImg having wrapped m_hpSort first: 0 gives bar 1 and 1 gives bar 0, but an
  // unwrapped 2 would give bar 0, the current one.
  const auto next = static_cast<size_t>(m_hpSort + 1);
  return m_hps[next >= m_hps.size() ? 0 : next];
}

void BossHpBarWidget::RecvActor(const GameActor& actor) {
  Rest();
  m_ownerActor = lumo::Ref<const GameActor>(&actor);
  m_ownerActorId = actor.ActorID();
  m_bossHpDatas = BattleBossHpHelp::GetBattleBossHpDatas(m_ownerActorId);
  // A fresh hold time gives the new boss's first segment its full interval.
  m_holdTime = 0;
  m_isStart = true;
  m_tweenID = -1;
}

const std::vector<std::shared_ptr<BattleBossHpData>>* BossHpBarWidget::BossHpDatas() {
  m_bossHpDatas = BattleBossHpHelp::GetBattleBossHpDatas(m_ownerActorId);
  return m_bossHpDatas;
}

// One segment is shown per its held time; the queue drains at that pace however fast the hits come.
void BossHpBarWidget::OnUpdate() {
  if (!m_isStart) return;
  const auto* list = BossHpDatas();
  const bool bossGone = !m_ownerActor;
  // An empty queue with the boss still there just means waiting for hits. Once the boss is gone
  // nothing more can be expected, so the bar closes; segments still queued at that point are
  // played out first.
  if (list == nullptr || list->empty()) {
    if (bossGone) {
      DestroyActorData();
      gameObject()->SetActive(false);
    }
    return;
  }
  BattleBossHpData& first = *list->front();
  first.m_curState = BattleBossHpData::kShown;
  m_holdTime += GameTime::deltaTime;
  // The segment is held first and applied after: with a held time of 0.5 and frames of 0.25, Step
  // runs on the second frame. Any excess is dropped, as Step sets the hold time back to 0.
  if (m_holdTime < first.m_duringTime) return;
  Step();
}

// The last segment's step ends the playback when the boss's HP is gone, as it does at the playback's pace.
void BossHpBarWidget::CatchUp() {
  while (m_isStart) {
    // The list is fetched anew on each pass, since Step releases its front entry and may remove
    // the whole queue.
    const auto* list = BossHpDatas();
    if (list == nullptr || list->empty()) return;
    list->front()->m_curState = BattleBossHpData::kShown;
    Step();
  }
}

void BossHpBarWidget::Step() {
  const auto* list = BossHpDatas();
  // The queue must not be empty here; both callers test that before the call.
  const BattleBossHpData& first = *list->front();
  // Read now, because the segment may no longer exist after ReleaseFirst; the progress is copied
  // below for the same reason.
  const bool end = first.IsEnd();
  engine::ui::Image* cur = GetCurImg();
  // When the bar has to change, the used one goes to the back, refilled and in a new colour, to
  // serve as the next bar, and the other becomes current.
  if (first.IsNeedMoveBar(cur->FillAmount())) {
    cur->GetNode().GetTransform().SetAsFirstSibling();
    cur->SetFillAmount(1);
    cur->SetColor(GetRandomColor());
    ++m_hpSort;
    cur = GetCurImg();
  }
  m_textCount->SetText(lumo::Format("X{0}", first.m_floor));
  cur->SetFillAmount(first.m_curProgress);
  // On the last bar nothing lies beneath, so the waiting image is emptied.
  if (first.m_floor == 1) GetNextImg()->SetFillAmount(0);
  const float progress = first.m_curProgress;
  m_holdTime = 0;
  BattleBossHpHelp::ReleaseFirst(m_ownerActorId);
  auto& node = engine::ui::RectTransform::Of(*m_rectNode);
  // A full width of 400 at progress 0.25 gives 100; the height stays as it is.
  node.SetSizeDelta({m_rectNodeSizeDelta.x * progress, node.SizeDelta().y});
  // The used bar may just have been made the first sibling, so the background is put back before
  // it.
  m_tfBg2->GetTransform().SetAsFirstSibling();
  if (!end) return;
  DestroyActorData();
  gameObject()->SetActive(false);
}

// Ends the playback and drops the boss's remaining segments.
void BossHpBarWidget::DestroyActorData() {
  // An id of 0 means no boss is bound. The queue is then left alone, so this can run again on
  // hiding and on destruction after the playback has already ended.
  const bool bound = m_ownerActorId != 0;
  m_isStart = false;
  if (bound) BattleBossHpHelp::Remove(m_ownerActorId);
  m_ownerActor = {};
  m_ownerActorId = 0;
  m_bossHpDatas = nullptr;
  if (m_tweenID >= 0) engine::Tween::Cancel(m_tweenID);
  m_tweenID = -1;
}

}  // namespace LumoGame
