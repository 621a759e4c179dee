#include "Engine/ui/TapShield.h"

#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"

namespace engine::ui {

void TapShield::Open() {
  const TapBursts& bursts = TapBursts::Current();
  openedAfterPresses_ = bursts.Presses();
  openedInFrame_ = Time::FrameCount();
  inheritsStream_ = bursts.StreamHeld();
}

// A window is made and shown in one frame: both count as one opening.
void TapShield::OpenWindow() {
  const bool sameOpening = openedInFrame_ == Time::FrameCount();
  Open();
  queuedHold_ = TapBursts::Current().TakeNextWindowHold() || (sameOpening && queuedHold_);
}

void TapShield::HoldStream() {
  holdsStream_ = true;
  HoldTapStream();
}

bool TapShield::OpenedForPress(std::optional<double> pressTime) const {
  const int64_t frame = Time::FrameCount();
  if (frame > openedInFrame_ + 1) {
    return false;
  }
  const std::optional<double> shownAt = Input::FrameShownAt(openedInFrame_);
  return frame == openedInFrame_ || !pressTime || !shownAt || *pressTime < *shownAt;
}

void TapShield::HoldFor(double seconds) { heldUntil_ = Time::UnclampedTime() + seconds; }

bool TapShield::Holds(std::optional<double> pressTime) const {
  return pressTime.value_or(Time::UnclampedTime()) < heldUntil_;
}

void ShowShielded(Node& node) {
  node.SetActive(true);
  node.GetOrAddComponent<TapShield>().Open();
}

void ShowHoldingStream(Node& node) {
  ShowShielded(node);
  node.GetComponent<TapShield>()->HoldStream();
}

void ShieldUncovered() { TapBursts::Current().Uncover(); }

void HoldTapStream() { TapBursts::Current().HoldStream(); }

void HoldTapStreamOfNextWindow(bool hold) { TapBursts::Current().HoldStreamOfNextWindow(hold); }

void ShieldReorderedRows(Node& content) { content.GetOrAddComponent<TapShield>().Open(); }

TapBursts& TapBursts::Current() {
  // Press numbers only grow, so that a shield opened in one world never matches a burst of another.
  static TapBursts bursts;
  return bursts;
}

namespace {

// A press is read at the start of a frame, but it came at some moment of the frame before. Where the platform did
// not say when, it counts from that frame's start: that frame is long while a window loads (a third of a second, as
// long as a frame may count), and the second press of a double tap read after it came well within the double-tap
// time of the first.
double EarliestTimeOf(std::optional<double> pressTime) {
  return pressTime.value_or(Time::UnclampedTime() - Time::UnscaledDeltaTime());
}

}  // namespace

int64_t TapBursts::GroupOfPress(std::optional<double> time, double gap, int64_t groupFirstPress) const {
  const bool continues = EarliestTimeOf(time) - lastPressTime_ <= gap;
  return continues ? groupFirstPress : presses_ + 1;
}

void TapBursts::CountPress(std::optional<double> time) {
  burstFirstPress_ = BurstOfPress(time);
  streamFirstPress_ = StreamOfPress(time);
  ++presses_;
  lastPressTime_ = time.value_or(Time::UnclampedTime());
}

void TapBursts::Reset() {
  lastPressTime_ = kNoPress;
  uncoveredInFrame_ = -2;
  uncoveredAfterPresses_ = -1;
  uncoveredAt_ = kNoPress;
}

void TapBursts::Uncover() {
  uncoveredInFrame_ = Time::FrameCount();
  uncoveredAfterPresses_ = presses_;
  uncoveredAt_ = Time::UnclampedTime();
}

bool TapBursts::Uncovering(std::optional<double> time) const {
  if (!time) {
    return false;
  }
  if (burstFirstPress_ <= uncoveredAfterPresses_ && *time - uncoveredAt_ <= kDoubleTapSeconds) {
    return true;
  }
  const int64_t frame = Time::FrameCount();
  const std::optional<double> shownAt = Input::FrameShownAt(uncoveredInFrame_);
  return frame == uncoveredInFrame_ || (frame == uncoveredInFrame_ + 1 && (!shownAt || *time < *shownAt));
}

// A window opened after the burst's first press opened while the player was tapping: none of the burst's presses
// was meant for it; nor a press read just after the window opened, which the player pressed before seeing it, nor
// one made while the window holds its first moments, nor one of a stream it holds that began before it opened.
bool TapBursts::OpenedDuringBurst(const Node* node, PressGroups groups, std::optional<double> time) {
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    const auto* shield = n->GetComponent<TapShield>();
    if (shield == nullptr) continue;
    const int64_t opened = shield->OpenedAfterPresses();
    if (opened >= groups.burst || shield->OpenedForPress(time) || shield->Holds(time) ||
        (shield->HoldsStreams() && opened >= groups.stream)) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
