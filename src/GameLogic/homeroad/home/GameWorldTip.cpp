/*
 * Plays queued broadcast texts as timed scrolls and holds the screen offset shared with the notch
 * widget. AddMessage fills the queue and starts a run if none is scrolling. OnUpdate then drives
 * the states: scroll moves the text until its time is up, check lets PreparePlayMsg pick a repeat,
 * the next message or the end, and over closes the window.
 */
#include "GameLogic/homeroad/home/GameWorldTip.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/text/TickerRun.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {
constexpr int32_t kNotchOffset = 50;
}  // namespace

int32_t TopScreenOffset() {
  // The mini-game layout is tested first, so its offset wins even if the screen also has a notch.
  if (ZavPlatform::IsMiniGameScreen()) return UISys::MiniGameScreenOffset();
  return ZavPlatform::IsNotchScreen() ? kNotchOffset : 0;
}

// ---- the banner ----

std::string GameWorldTip::MessageText(const net::CSBroadcastNotifyRes& msg) {
  // Without parameters the text skips formatting, so braces in it are shown as they are.
  if (msg.FormatMsg.ParamCnt() == 0) return msg.Msg;
  std::vector<lumo::FormatArg> args(msg.FormatMsg.Params.begin(), msg.FormatMsg.Params.end());
  return lumo::FormatList(msg.Msg, args);
}

void GameWorldTip::ScriptGenerator() {
  Bind(m_tfTipPanel, "m_tfTipPanel");
  Bind(m_textTip, "m_tfTipPanel/tipNode/m_textTip");
}

// Needs the panel bound by ScriptGenerator. With an offset of 50, a panel at y 300 moves to 250.
void GameWorldTip::BindMemberProperty() {
  const int32_t offset = TopScreenOffset();
  if (offset == 0) return;
  engine::Transform& panel = m_tfTipPanel->GetTransform();
  engine::Vec3 position = panel.LocalPosition();
  panel.SetLocalPosition({position.x, position.y - static_cast<float>(offset), 0});
}

// Drops anything queued earlier, so messages must be added after creation.
void GameWorldTip::OnCreate() { m_msgQueue = {}; }

void GameWorldTip::OnDestroy() { m_msgQueue = {}; }

void GameWorldTip::AddMessage(const net::CSBroadcastNotifyRes& msg) {
  m_msgQueue.push(msg);
  // A running scroll is never interrupted. Otherwise the run starts at once, which also leaves the
  // initial over state before OnUpdate can close the window.
  if (m_pageState != GameWorldTipState::scroll) PreparePlayMsg();
}

// The queue must not be empty; both callers check this first.
void GameWorldTip::TakeNext() {
  m_nowMsg = std::make_unique<net::CSBroadcastNotifyRes>(std::move(m_msgQueue.front()));
  m_msgQueue.pop();
}

void GameWorldTip::PreparePlayMsg() {
  if (gameObject() == nullptr || IsDestroyed()) return;
  if (!m_nowMsg) {
    if (m_msgQueue.empty()) return;
    TakeNext();
  }
  // With a loop count of 2, a count of 1 replays the same text, while 2 resets the count and takes
  // the next message or ends.
  if (m_playCount >= m_loopCount) {
    m_playCount = 0;
    if (m_msgQueue.empty()) {
      m_pageState = GameWorldTipState::over;
      return;
    }
    TakeNext();
  }
  m_textTip->SetText(MessageText(*m_nowMsg));
  const TickerRun run = TickerRunOf(m_textTip->PreferredWidth(), m_maskWidth / 2, -m_maskWidth / 2);
  // Speed is constant, so longer texts take longer: a distance of 600 at speed 150 lasts 4.
  m_duration = run.Distance() / m_speed;
  // The text sits at the centre of its strip, so its anchored position is its local position.
  auto& text = engine::ui::RectTransform::Of(m_textTip->GetNode());
  const engine::Vec2 at = text.AnchoredPosition();
  m_beginPos = {run.beginX, at.y, 0};
  m_endPos = {run.endX, at.y, 0};
  text.SetAnchoredPosition({m_beginPos.x, m_beginPos.y});
  m_moveTime = engine::Time::UnscaledTime();
  m_pageState = GameWorldTipState::scroll;
}

void GameWorldTip::OnUpdate() {
  switch (m_pageState) {
    case GameWorldTipState::over:
      Close();
      break;
    case GameWorldTipState::scroll:
      Scroll();
      break;
    case GameWorldTipState::check:
      if (!m_msgQueue.empty() || m_nowMsg) {
        PreparePlayMsg();
      } else {
        m_pageState = GameWorldTipState::over;
      }
      break;
  }
}

void GameWorldTip::Scroll() {
  const double elapsed = engine::Time::UnscaledTime() - m_moveTime;
  if (elapsed > m_duration) {
    ++m_playCount;
    // The next run is prepared on a later update, or sooner if AddMessage is called.
    m_pageState = GameWorldTipState::check;
    return;
  }
  // One quarter of the duration gives 0.25, a quarter of the way from begin to end.
  const float t = std::clamp(static_cast<float>(elapsed / m_duration), 0.0f, 1.0f);
  const engine::Vec3 at = m_beginPos + (m_endPos - m_beginPos) * t;
  engine::ui::RectTransform::Of(m_textTip->GetNode()).SetAnchoredPosition({at.x, at.y});
}

// ---- the notch widget ----

void LiuHaipingWidget::BindMemberProperty() { m_selfRect = &engine::ui::RectTransform::Of(*gameObject()); }

void LiuHaipingWidget::InitLiuHaiInfo(engine::ui::RectTransform* brother, float /*height*/) {
  const int32_t offset = TopScreenOffset();
  if (offset == 0) {
    // With nothing to clear, the widget goes away and the brother keeps its layout.
    Destroy();
    return;
  }
  // The mini-game layout hides this node, yet the brother is still lowered below.
  gameObject()->SetActive(!ZavPlatform::IsMiniGameScreen());
  m_selfRect->SetAnchoredPosition({0, 0});
  m_height = static_cast<float>(offset);
  m_brotherTransform = brother;
  // Sets the top inset outright instead of adding to it, so repeated calls don't accumulate.
  if (brother != nullptr) brother->SetOffsetMax({0, -m_height});
}

}  // namespace LumoGame
