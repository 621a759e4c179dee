#pragma once

// One tap, one window: the presses of a burst of taps that began before a window opened are not delivered into it,
// nor a press that came before the window was first drawn.
// Taps that follow each other within the double-tap time make one burst, so tapping a button quickly several times
// opens its window once and never presses what the window shows under the finger. A list whose rows change their
// order opens a shield of its own in the same way: a press held through the change, or the next tap of the burst,
// never takes the row that moved under the finger.
//
// The event system counts every press into its burst (`TapBursts`); a window's root carries a `TapShield`, opened
// when the window shows.

#include <cstdint>

#include "Engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

class TapShield : public Component {
 public:
  // The window shows now, after the presses made so far.
  void Open();
  int64_t OpenedAfterPresses() const { return openedAfterPresses_; }
  // A press read in the frame that opened the shield, or in the next one, came while that frame ran: before the
  // window was drawn, so it was not meant for it. (Input is read at the start of a frame; a frame that loads a
  // window is long.)
  bool OpenedForPressNow() const;
  // Nor is a press made within `seconds` of unscaled time from now: a window that comes up under the finger of a
  // player who taps steadily, more slowly than a burst (a battle's result over its skill buttons), is seen before
  // a tap can leave it.
  void HoldFor(double seconds);
  bool HoldsNow() const;

 private:
  int64_t openedAfterPresses_ = 0;
  int64_t openedInFrame_ = -2;
  double heldUntil_ = 0;
};

// Shows a node that appears after its window opened (a button that waits for the window's animation, a choice
// offered again), as a window that opens is shown: the presses of the burst of taps in progress, meant for what lay
// under the finger before, do not reach it.
void ShowShielded(Node& node);

// The rows under `content` changed their order: the presses of the burst of taps in progress, the one held now
// among them, do not reach them, so that a row that moved under the finger is not taken for the one that was there.
void ShieldReorderedRows(Node& content);

// The presses of the running world, grouped into bursts.
class TapBursts {
 public:
  // Presses closer together than this are one burst (and a double tap on one node).
  static constexpr double kDoubleTapSeconds = 0.3;

  static TapBursts& Current();
  // Counts a press into the current burst, or starts a new burst with it.
  void CountPress();
  // Whether the node lies in a window that opened during the current burst, which takes none of its presses.
  bool Shields(const Node* node) const { return OpenedDuringBurst(node, burstFirstPress_); }
  // Whether a press now would reach the node. Input drivers wait for it, as a player waits for a window to show
  // before touching it.
  bool TakesPress(const Node& node) const { return !OpenedDuringBurst(&node, BurstOfPressNow()); }
  int64_t Presses() const { return presses_; }
  // The next press begins a burst (a scene load, a window losing focus).
  void Reset();

 private:
  // Long ago, so that the next press begins a burst.
  static constexpr double kNoPress = -1e9;
  // The number of the first press of the burst that a press now would belong to.
  int64_t BurstOfPressNow() const;
  static bool OpenedDuringBurst(const Node* node, int64_t burstFirstPress);

  int64_t presses_ = 0;
  int64_t burstFirstPress_ = 0;
  double lastPressTime_ = kNoPress;
};

}  // namespace engine::ui
