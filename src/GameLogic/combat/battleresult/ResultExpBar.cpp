/*
 * Plays the experience gain of a battle on a bar. Bind must come first, since it supplies the
 * widgets and the full width. Start shows the old level, has BattleResultUI plan the run and,
 * after a delay, hands that plan to ProgressBarAnime, whose callbacks move the level text. Stop
 * cancels the delay and the animation.
 */
#include "GameLogic/combat/battleresult/ResultExpBar.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/ui/ProgressBarAnime.h"
#include "GameProto/net/Common.h"

namespace LumoGame {

namespace {

constexpr float kExpDelay = BattleResultUI::kExpDelay;

}  // namespace

void ResultExpBar::Bind(engine::ui::Image& bar, engine::ui::Text& expText, engine::ui::Text& levelText) {
  m_imgBar = &bar;
  m_textExp = &expText;
  m_textHeroLevel = &levelText;
  // Read while the bar still has its template size; the bar is resized later, and a width taken
  // then would no longer be the full one.
  m_barMaxWidth = engine::ui::RectTransform::Of(bar.GetNode()).SizeDelta().x;
}

void ResultExpBar::Start(lumo::Tracked& owner, uint32_t lastLevel, uint32_t lastExp, int64_t gain) {
  m_running = true;
  m_shownLevel = lastLevel;
  m_textHeroLevel->SetText(std::to_string(m_shownLevel));
  const BattleResultUI::ExpBarPlan plan = BattleResultUI::PlanExpBar(lastLevel, lastExp, gain);
  auto& bar = engine::ui::RectTransform::Of(m_imgBar->GetNode());
  // A full plan sets the bar to its whole width and ends here, with no timer, no animation and no
  // change to the experience text.
  if (plan.full) {
    bar.SetSizeDelta({m_barMaxWidth, bar.SizeDelta().y});
    return;
  }
  m_textExp->SetText(plan.expText);
  ProgressBarAnimeParam param;
  param.PBarImage = &bar;
  param.MaxWidth = m_barMaxWidth;
  param.BeginValue = plan.beginFraction;
  param.TargetValue = plan.targetFraction;
  param.Count = plan.wraps;
  param.isUnscale = true;
  // Each wrap is one level gained: from level 4 with two wraps the text goes to 5 and then 6.
  // After Stop the flag blocks the step, so the shown level stays. The callback captures this
  // object, which must therefore live as long as the owner.
  param.CBWhenNext = {&owner, [this](uint32_t) {
                        if (!m_running) return;
                        m_textHeroLevel->SetText(std::to_string(++m_shownLevel));
                      }};
  param.CB = {&owner, [this](uint32_t) { m_textHeroLevel->SetText(std::to_string(m_shownLevel)); }};
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // A start still waiting from an earlier call is dropped, so only the newest plan is played.
  timers.DestroyTimer(m_onceGameTimer);
  m_onceGameTimer = timers.CreateUnscaleOnceTimer(
      "BattleResultUIExp", kExpDelay, {&owner, [this, param] {
                                         StopAnime();
                                         m_pBarAnimeID = ProgressBarAnime::Instance().StartProgressBarAnime(param);
                                       }});
}

void ResultExpBar::Stop() {
  m_running = false;
  GameTimerMgr::Instance().DestroyTimer(m_onceGameTimer);
  StopAnime();
}

void ResultExpBar::StopAnime() {
  // An id of 0 means that no animation is running, so stopping twice does no harm.
  if (m_pBarAnimeID != 0) ProgressBarAnime::Instance().StopProgressBarAnime(m_pBarAnimeID);
  m_pBarAnimeID = 0;
}

// Awards of 30 and then 50 experience give 50; a list without an experience award gives 0.
int64_t ResultExpBar::ExpGainOf(const net::CSBootyAwardList& booty) {
  int64_t gain = 0;
  for (const auto& award : booty.AwardItem) {
    if (award.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP)) gain = award.AwardItemCnt;
  }
  return gain;
}

}  // namespace LumoGame
