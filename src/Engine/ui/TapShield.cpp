#include "Engine/ui/TapShield.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine::ui {

void TapShield::Open() { openedAfterPresses_ = TapBursts::Current().Presses(); }

void ShieldReorderedRows(Node& content) { content.GetOrAddComponent<TapShield>().Open(); }

TapBursts& TapBursts::Current() {
  // Press numbers only grow, so that a shield opened in one world never matches a burst of another.
  static TapBursts bursts;
  return bursts;
}

int64_t TapBursts::BurstOfPressNow() const {
  const bool continues = Time::UnscaledTime() - lastPressTime_ <= kDoubleTapSeconds;
  return continues ? burstFirstPress_ : presses_ + 1;
}

void TapBursts::CountPress() {
  burstFirstPress_ = BurstOfPressNow();
  ++presses_;
  lastPressTime_ = Time::UnscaledTime();
}

void TapBursts::Reset() { lastPressTime_ = kNoPress; }

// A window opened after the burst's first press opened while the player was tapping: none of the burst's presses
// was meant for it.
bool TapBursts::OpenedDuringBurst(const Node* node, int64_t burstFirstPress) {
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    if (const auto* shield = n->GetComponent<TapShield>();
        shield != nullptr && shield->OpenedAfterPresses() >= burstFirstPress) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
