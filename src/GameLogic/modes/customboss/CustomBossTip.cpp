/*
 * Runs the ticker as one coroutine that walks m_msgQueue by m_index, while m_isScrolling keeps a
 * second one from starting. AddMessage starts it, StopScrolling ends both the coroutine and the
 * text's tween, and Init also forgets the queue.
 */
#include "GameLogic/modes/customboss/CustomBossTip.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/text/TickerRun.h"

namespace LumoGame {

void CustomBossTip::ScriptGenerator() { Bind(m_textTip, "m_textTip"); }

void CustomBossTip::Init() {
  StopScrolling();
  m_index = 0;
  m_msgQueue.clear();
}

void CustomBossTip::OnDestroy() { Init(); }

void CustomBossTip::StopScrolling() {
  if (m_cortScrolling) CoroutineMgr::Instance().StopCoroutine(*m_cortScrolling);
  m_cortScrolling.reset();
  m_isScrolling = false;
  if (m_textTip != nullptr) engine::Tween::Cancel(m_textTip->GetNode());
}

void CustomBossTip::AddMessage(const std::string& msg) {
  // The text is queued before the coroutine starts, because Scrolling ends as soon as it finds
  // m_index at the queue's end.
  m_msgQueue.push_back(msg);
  if (m_isScrolling) return;
  m_isScrolling = true;
  m_cortScrolling =
      CoroutineMgr::Instance().StartGlobalCoroutine("CustomBossTip", Scrolling(lumo::Ref<CustomBossTip>(this)));
}

void CustomBossTip::SetText(const std::string& msg) {
  // The tween has to go first, or it would keep moving the text after it is centred at x 0. Queue
  // and index stay, so a later AddMessage resumes from there.
  StopScrolling();
  m_textTip->SetText(msg);
  auto& rect = engine::ui::RectTransform::Of(m_textTip->GetNode());
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

engine::Task CustomBossTip::Scrolling(lumo::Ref<CustomBossTip> tip) {
  while (tip && tip->m_index < tip->m_msgQueue.size()) {
    engine::ui::Text& text = *tip->m_textTip;
    text.SetText(tip->m_msgQueue[tip->m_index]);
    const float seconds = StartTickerRun(text, kBeginX, kLeftX, kSpeed);
    co_await engine::WaitSeconds(seconds);
    // The widget may have died during the wait, so the reference is tested again before any member
    // is touched.
    if (!tip) co_return;
    // Wraps to the start: with three texts, index 2 gives (2 + 1) % 3 = 0. An emptied queue would
    // make this a division by zero, hence the test.
    tip->m_index = tip->m_msgQueue.empty() ? 0 : (tip->m_index + 1) % tip->m_msgQueue.size();
  }
  if (tip) tip->m_isScrolling = false;
}

}  // namespace LumoGame
