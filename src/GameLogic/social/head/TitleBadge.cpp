/*
 * Shows a title on a bound image and text and runs its cycle of fades. Bind comes first, then Show
 * paints the title and starts a loop timer. Each tick checks whether the current phase has lasted
 * long enough and, if so, starts a tween on the alpha group, whose completion flips the phase.
 * Hide ends both timer and tween.
 */
#include "GameLogic/social/head/TitleBadge.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"

namespace LumoGame {

namespace {

// These are ids of rows in the title parameters, not durations.
constexpr int32_t kTitleShowTime = 1;
constexpr int32_t kTitleIntermissionTime = 2;
constexpr int32_t kTitleFadeOutTime = 3;
constexpr int32_t kTitleFadeInTime = 4;

// A negative parameter counts as 0.
float TitleParam(int32_t id) { return std::max(0.0f, HeadConfigMgr::Instance().GetFloatParam(id)); }

}  // namespace

void TitleBadge::Bind(engine::ui::Image* image, engine::ui::Text* text) {
  m_imgTitle = image;
  m_textTitle = text;
  // The alpha group is optional: without one the badge stays steadily visible, as OnTick returns
  // at once.
  m_canvasGroup = image != nullptr ? image->GetNode().GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void TitleBadge::Show(uint32_t titleId) {
  // Hiding first restarts the cycle for a repeated title and leaves the badge hidden on the early
  // return below.
  Hide();
  const PlayerHeadItemParam* entry = titleId != 0 ? HeadDataMgr::Instance().GetTitleParamById(titleId) : nullptr;
  if (entry == nullptr || entry->m_titleConfig == nullptr || m_imgTitle == nullptr) return;
  const ResDef::TitleConfig& row = *entry->m_titleConfig;
  m_showTime = TitleParam(kTitleShowTime);
  m_intervalShowTime = TitleParam(kTitleIntermissionTime);
  m_titleFadeOutTime = TitleParam(kTitleFadeOutTime);
  m_titleFadeInTime = TitleParam(kTitleFadeInTime);
  m_lastTime = GameTime::time;
  m_isShowing = true;
  // A fade cancelled midway may have left the image partly or fully transparent.
  if (m_canvasGroup != nullptr) m_canvasGroup->SetAlpha(1);
  // IsShowing reads this timer, so it stays true during the hidden pause of the cycle.
  GameTimerMgr::Instance().CreateLoopTimer(m_titleTimer, "TitleShowInfoTimer", 1, {this, &TitleBadge::OnTick});
  m_imgTitle->GetNode().SetActive(true);
  UISpriteHelper::Instance().SetSprite(*m_imgTitle, row.TitleIcon);
  // The name text is optional; the image already shows by now.
  if (m_textTitle == nullptr) return;
  m_textTitle->SetText(row.TitleName);
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&m_textTitle->GetNode(), UICommonCfg::ParseColor(row.FontUpColor),
                            UICommonCfg::ParseColor(row.FontDownColor), white, white, true, 0, 0);
  if (auto* outline = m_textTitle->GetNode().GetComponent<engine::ui::Outline>())
    outline->SetEffectColor(UICommonCfg::ParseColor(row.FontOutlineColor));
}

void TitleBadge::Hide() {
  if (m_imgTitle != nullptr) m_imgTitle->GetNode().SetActive(false);
  Clear();
}

void TitleBadge::Clear() {
  GameTimerMgr::Instance().DestroyTimer(m_titleTimer);
  // Without the cancel, a running fade would go on changing the alpha and flip the phase of a
  // badge shown anew. An id of -1 means no fade is running.
  if (m_ltDescr != -1) engine::Tween::Cancel(m_ltDescr);
  m_ltDescr = -1;
}

// The fade to hidden takes the fade-in time and the fade to shown the fade-out time, as the tables give them.
void TitleBadge::OnTick() {
  if (m_canvasGroup == nullptr || m_ltDescr != -1) return;
  // With a show time of 3 and a start at 10, the fade begins on the first tick at 13 or later.
  if (GameTime::time < m_lastTime + (m_isShowing ? m_showTime : m_intervalShowTime)) return;
  // Counted from the start of the fade, so the fade uses up part of the next phase: with a fade of
  // 0.5 and a pause of 2, the badge is fully hidden for about 1.5, plus the wait for a tick.
  m_lastTime = GameTime::time;
  const float from = m_isShowing ? 1.0f : 0.0f;
  const float seconds = m_isShowing ? m_titleFadeInTime : m_titleFadeOutTime;
  m_ltDescr = engine::Tween::Value(this, from, 1 - from, seconds,
                                   {this, [this](float alpha) { m_canvasGroup->SetAlpha(alpha); }})
                  .OnComplete({this,
                               [this] {
                                 // The phase flips only when the fade completes, so the tick above
                                 // reads the old phase until then.
                                 m_isShowing = !m_isShowing;
                                 m_ltDescr = -1;
                               }})
                  .Id();
}

}  // namespace LumoGame
