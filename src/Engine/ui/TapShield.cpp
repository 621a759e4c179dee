#include "Engine/ui/TapShield.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine::ui {

void TapShield::Open() {
  openedAfterPresses_ = TapBursts::Current().Presses();
  openedInFrame_ = Time::FrameCount();
}

bool TapShield::OpenedForPressNow() const { return Time::FrameCount() <= openedInFrame_ + 1; }

void TapShield::HoldFor(double seconds) { heldUntil_ = Time::UnscaledTime() + seconds; }

bool TapShield::HoldsNow() const { return Time::UnscaledTime() < heldUntil_; }

void ShowShielded(Node& node) {
  node.SetActive(true);
  node.GetOrAddComponent<TapShield>().Open();
}

void ShieldReorderedRows(Node& content) { content.GetOrAddComponent<TapShield>().Open(); }

TapBursts& TapBursts::Current() {
  // Press numbers only grow, so that a shield opened in one world never matches a burst of another.
  static TapBursts bursts;
  return bursts;
}

namespace {

// A press is read at the start of a frame, but it came at some moment of the frame before. That frame is long while
// a window loads (a third of a second, as long as a frame may count): the second press of a double tap read after
// it came well within the double-tap time of the first, and counts from that frame's start.
double EarliestTimeOfAPressReadNow() { return Time::UnscaledTime() - Time::UnscaledDeltaTime(); }

}  // namespace

int64_t TapBursts::BurstOfPressNow() const {
  const bool continues = EarliestTimeOfAPressReadNow() - lastPressTime_ <= kDoubleTapSeconds;
  return continues ? burstFirstPress_ : presses_ + 1;
}

void TapBursts::CountPress() {
  burstFirstPress_ = BurstOfPressNow();
  ++presses_;
  lastPressTime_ = Time::UnscaledTime();
}

void TapBursts::Reset() { lastPressTime_ = kNoPress; }

// A window opened after the burst's first press opened while the player was tapping: none of the burst's presses
// was meant for it; nor a press read just after the window opened, which the player pressed before seeing it, nor
// one made while the window holds its first moments.
bool TapBursts::OpenedDuringBurst(const Node* node, int64_t burstFirstPress) {
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    const auto* shield = n->GetComponent<TapShield>();
    if (shield != nullptr &&
        (shield->OpenedAfterPresses() >= burstFirstPress || shield->OpenedForPressNow() || shield->HoldsNow())) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
