#include "GameLogic/commonui/TipUI.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/ui/Text.h"
#include "Support/Utf8.h"

namespace LumoGame {

void TipUI::ScriptGenerator() { Bind(m_text, "BgImg/Text"); }

// A text of words breaks at its last space up to the break point, so that no word is split; a text without
// spaces (Chinese) breaks at the point itself.
std::string TipUI::Wrap(const std::string& tip) {
  std::u32string chars = lumo::utf8::ToUtf32(tip);
  if (chars.size() <= kOneLineChars) return tip;
  const size_t space = chars.find_last_of(U' ', kBreakIndex);
  if (space != std::u32string::npos && space > 0) {
    chars[space] = U'\n';
  } else {
    chars.insert(kBreakIndex, 1, U'\n');
  }
  return lumo::utf8::FromUtf32(chars);
}

void TipUI::ShowNewTip(const std::string& tip) {
  if (std::find(m_waitTip.begin(), m_waitTip.end(), tip) != m_waitTip.end()) return;
  m_waitTip.push_back(tip);
  Step();
}

void TipUI::SetStatus(int status) {
  m_status = status;
  m_statusTime = engine::Time::UnscaledTime();
}

void TipUI::OnUpdate() { Step(); }

void TipUI::Step() {
  double elapsed = engine::Time::UnscaledTime() - m_statusTime;
  switch (m_status) {
    case 0:
      if (m_waitTip.empty()) return;
      m_text->SetText(Wrap(m_waitTip.front()));
      m_waitTip.pop_front();
      SetStatus(1);
      return;
    case 1:
      if (elapsed <= kShowSeconds) return;
      if (m_waitTip.empty()) {
        Close();
        return;
      }
      m_text->SetText("");
      SetStatus(2);
      return;
    default:
      if (elapsed <= kGapSeconds) return;
      SetStatus(0);
      if (m_waitTip.empty()) Close();
      return;
  }
}

}  // namespace LumoGame
