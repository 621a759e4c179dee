#include "GameLogic/framework/commonui/TipUI.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {

// The space after a label ("Not enough: Dusk bat fragment") when the label and what it names each fit a line, so
// that a name breaks nowhere; npos for a tip without one.
size_t AfterTheLabel(const std::u32string& chars, size_t lineChars) {
  const size_t colon = chars.find(U": ");
  if (colon == std::u32string::npos || colon + 1 > lineChars) return std::u32string::npos;
  return chars.size() - (colon + 2) <= lineChars ? colon + 1 : std::u32string::npos;
}

}  // namespace

void TipUI::ScriptGenerator() {
  Bind(m_goBg, "BgImg");
  Bind(m_text, "BgImg/Text");
}

// The box fits its text at once: a tip may be set while the window is still coming up, when a marked layout
// would wait for a rebuild that never comes. The break makes two lines of a long tip; a tip that would still run
// past them wraps by the box alone, or its first line would end far short of the box's edge.
void TipUI::ShowText(const std::string& tip) {
  const std::string broken = Wrap(tip);
  SetShownText(broken);
  if (broken != tip && m_text->Layout().lines.size() > 2) SetShownText(tip);
}

void TipUI::SetShownText(const std::string& text) {
  m_text->SetText(text);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_goBg));
}

// The break at `space`, or at an earlier space when that one would leave the last word alone on the second line
// ("No explore items" over "left."): the latest earlier space that leaves two words on either line.
size_t TipUI::LeavingNoWordAlone(const std::u32string& chars, size_t space) {
  if (chars.find(U' ', space + 1) != std::u32string::npos) return space;
  for (size_t earlier = space; earlier-- > 0;) {
    const bool twoWordsBefore = earlier > 0 && chars.find_last_of(U' ', earlier - 1) != std::u32string::npos;
    if (chars[earlier] == U' ' && twoWordsBefore) return earlier;
  }
  return space;
}

// A text of words breaks after its label when what that names fits the second line, else at the space nearest the
// break point (the earlier one of two as near), so that no word is split and the first line stays about as long as
// the rule makes it; a text without a space up to one line's length (Chinese) breaks at the point itself. What is
// longer than the box wraps inside it, and the box grows.
std::string TipUI::Wrap(const std::string& tip) {
  std::u32string chars = lumo::utf8::ToUtf32(tip);
  if (chars.size() <= kOneLineChars) return tip;
  if (const size_t label = AfterTheLabel(chars, kOneLineChars); label != std::u32string::npos) {
    chars[label] = U'\n';
    return lumo::utf8::FromUtf32(chars);
  }
  const size_t before = chars.find_last_of(U' ', kBreakIndex);
  const size_t after = chars.find(U' ', kBreakIndex + 1);
  size_t space = before != std::u32string::npos && before > 0 ? before : std::u32string::npos;
  if (after < kOneLineChars && (space == std::u32string::npos || after - kBreakIndex < kBreakIndex - space)) {
    space = after;
  }
  if (space != std::u32string::npos) {
    chars[LeavingNoWordAlone(chars, space)] = U'\n';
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

void TipUI::Withdraw(const std::string& tip) {
  std::erase(m_waitTip, tip);
  if (m_status != 1 || m_shownTip != tip) return;
  m_shownTip.clear();
  ShowText("");
  SetStatus(0);
  if (m_waitTip.empty()) {
    Close();
    return;
  }
  Step();
}

void TipUI::WithdrawTip(ResDef::TextDefine textId) {
  if (!UISys::HasMgr()) return;
  if (TipUI* tip = UISys::Mgr().GetWindow<TipUI>()) tip->Withdraw(TextConfigMgr::Instance().GetText(textId));
}

void TipUI::SetStatus(int status) {
  m_status = status;
  m_statusFrame = engine::Time::FrameCount();
  m_seenSeconds = 0;
  m_onScreen = false;
}

// A loading screen opened after the tip lies over it (the way home after a battle, which a reconnection may start
// while a tip shows): the tip is not seen there.
bool TipUI::UnderALoadingScreen() const {
  if (!LoadingUI::HasInstance() || !UISys::HasMgr()) return false;
  const LoadingUI* loading = UISys::Mgr().GetWindow<LoadingUI>();
  return loading != nullptr && loading->SortingOrder() > SortingOrder();
}

// The time of a status counts the frames in which it was seen: not those under a loading screen, nor those in which
// the window was hidden and did not run, so that a tip stands its whole time once it can be read again.
void TipUI::OnUpdate() {
  const int64_t frame = engine::Time::FrameCount();
  const double now = engine::Time::UnscaledTime();
  if (m_onScreen && frame == m_lastUpdateFrame + 1 && !UnderALoadingScreen()) m_seenSeconds += now - m_lastUpdateTime;
  m_lastUpdateFrame = frame;
  m_lastUpdateTime = now;
  Step();
}

void TipUI::Step() {
  const double elapsed = m_seenSeconds;
  switch (m_status) {
    case 0:
      if (m_waitTip.empty()) return;
      m_shownTip = m_waitTip.front();
      ShowText(m_shownTip);
      m_waitTip.pop_front();
      SetStatus(1);
      return;
    case 1:
      // A text's second counts from the next frame, when it has been drawn: the frame that set it may have been a
      // long one (the window's first load), and its length would otherwise come off the time the tip is seen.
      if (!m_onScreen) {
        if (engine::Time::FrameCount() == m_statusFrame) return;
        m_onScreen = true;
        return;
      }
      if (elapsed <= kShowSeconds) return;
      if (m_waitTip.empty()) {
        Close();
        return;
      }
      ShowText("");
      SetStatus(2);
      m_onScreen = true;  // the blank counts at once
      return;
    default:
      if (elapsed <= kGapSeconds) return;
      SetStatus(0);
      if (m_waitTip.empty()) Close();
      return;
  }
}

}  // namespace LumoGame
