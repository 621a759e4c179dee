/*
 * Turns boss-defeat records into text lines and scrolls them one after another in a coroutine that
 * runs until it is stopped, its widget goes or the list is empty. AddMessage stores the line and
 * starts the coroutine if none is running; the coroutine then draws its lines from TakeNext. Both
 * share the list, the 1-based read position and the scrolling flag.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElemBroadLED.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/text/TickerRun.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void FiveElemBroadLED::ScriptGenerator() { Bind(m_textTip, "bg/m_textBroad"); }

// The coroutine is stopped before the list and the read position are reset, so no scroll goes on
// over cleared messages.
void FiveElemBroadLED::Init() {
  Stop();
  m_pointer = 0;
  m_msgLength = 0;
  m_msgList.clear();
}

void FiveElemBroadLED::OnDestroy() { Init(); }

// The messages and the read position stay, so the next AddMessage resumes scrolling with them.
void FiveElemBroadLED::Stop() {
  if (m_cortScrolling) CoroutineMgr::Instance().StopCoroutine(*m_cortScrolling);
  m_cortScrolling.reset();
  m_isScrolling = false;
  if (m_textTip != nullptr) engine::Tween::Cancel(m_textTip->GetNode());
}

std::string FiveElemBroadLED::MessageOf(const net::CSWuXingDungeonRecord& record) {
  std::string rewards;
  for (const net::CSBootyAwardItem& item : record.BootyAwardList.AwardItem) {
    rewards += BootyHelper::GetBaseShowData(item).ItemName + "*" + std::to_string(item.AwardItemCnt) + " ";
  }
  return G::R(ResDef::TextDefine::ID_LABEL_FIVE_ELEM_BROAD_MSG_TEXT, record.RoleName, record.BossName, rewards);
}

void FiveElemBroadLED::AddMessage(const net::CSWuXingDungeonRecord& record) {
  m_msgList.push_back(MessageOf(record));
  // Both counters grow with the list, which keeps the read position between 1 and the message
  // count.
  ++m_pointer;
  ++m_msgLength;
  if (m_isScrolling) return;
  gameObject()->SetActive(true);
  // The flag is set before the coroutine starts, so that further messages join the running scroll
  // instead of starting a second one.
  m_isScrolling = true;
  m_cortScrolling = StartCoroutine("FiveElemScrolling", Scrolling(lumo::Ref<FiveElemBroadLED>(this)));
}

std::string FiveElemBroadLED::TakeNext() {
  if (m_msgList.empty() || m_pointer < 1 || m_pointer > static_cast<int32_t>(m_msgList.size())) return {};
  std::string text = m_msgList[static_cast<size_t>(m_pointer - 1)];
  // After the oldest message the position wraps to the last one: with three messages the reads go
  // 3, 2, 1, 3. A single message keeps the position at 1 and repeats.
  m_pointer = m_pointer == 1 ? m_msgLength : m_pointer - 1;
  return text;
}

// The banner reference is tested again after the waits, because the widget can go while the
// coroutine sleeps.
engine::Task FiveElemBroadLED::Scrolling(lumo::Ref<FiveElemBroadLED> banner) {
  while (banner) {
    if (banner->m_msgList.empty()) {
      banner->m_isScrolling = false;
      co_return;
    }
    engine::ui::Text& text = *banner->m_textTip;
    text.SetText(banner->TakeNext());
    banner->m_isScrolling = true;
    for (int32_t pass = 0; pass < kLoopCount; ++pass) {
      if (!banner) co_return;
      const float seconds = StartTickerRun(text, kBeginX, kLeftX, kSpeed);
      // The wait lasts as long as the ticker reports for this text, so the next message does not
      // replace one still crossing.
      co_await engine::WaitSeconds(seconds);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace LumoGame
