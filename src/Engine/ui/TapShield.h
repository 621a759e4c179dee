#pragma once

// One tap, one window: the presses of a burst of taps that began before a window opened are not delivered into it,
// nor a press that came before the window was first drawn.
// Taps that follow each other within the double-tap time make one burst, so tapping a button quickly several times
// opens its window once and never presses what the window shows under the finger. A list whose rows change their
// order opens a shield of its own in the same way: a press held through the change, or the next tap of the burst,
// never takes the row that moved under the finger.
//
// The event system counts every press into its burst (`TapBursts`); a window's root carries a `TapShield`, opened
// when the window shows. A press is judged by the moment it happened where the platform says (on
// `Time::UnclampedTime`'s clock), not by the frame that reads it: a long frame on a loaded machine does not take
// a tap made after the window was seen.

#include <cstdint>
#include <optional>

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
  // Whether a press read now, made at `pressTime`, came before the window was drawn, so was not meant for it: a
  // press read in the frame that opened the shield, or in the next one but made before that frame's picture
  // reached the screen. (Input is read at the start of a frame; a frame that loads a window is long.) A press
  // read in the next frame whose moment is not known is counted as made before.
  bool OpenedForPress(std::optional<double> pressTime) const;
  // Nor is a press made within `seconds` from now: a window that comes up under the finger of a player who taps
  // steadily, more slowly than a burst (a battle's result over its skill buttons), is seen before a tap can leave
  // it. A press whose moment is not known counts as made when it is read.
  void HoldFor(double seconds);
  bool Holds(std::optional<double> pressTime) const;

 private:
  int64_t openedAfterPresses_ = 0;
  int64_t openedInFrame_ = -2;
  double heldUntil_ = 0;
};

// Shows a node that appears after its window opened (a button that waits for the window's animation, a choice
// offered again), as a window that opens is shown: the presses of the burst of taps in progress, meant for what lay
// under the finger before, do not reach it.
void ShowShielded(Node& node);

// A window that held the taps under it closed now: a press made before the picture without it reached the screen
// was aimed at the window, and reaches nothing of what lay under it, nor does a press of the burst of taps in
// progress made within the double-tap time. (On a loaded machine the picture of a window that closes by itself
// stays up a long while after the frame that closed it; a double tap on a notice that closes on a tap closes it
// with the first.)
void ShieldUncovered();

// The rows under `content` changed their order: the presses of the burst of taps in progress, the one held now
// among them, do not reach them, so that a row that moved under the finger is not taken for the one that was there.
void ShieldReorderedRows(Node& content);

// The presses of the running world, grouped into bursts.
class TapBursts {
 public:
  // Presses closer together than this are one burst (and a double tap on one node).
  static constexpr double kDoubleTapSeconds = 0.3;

  static TapBursts& Current();
  // Counts a press made at `time` (when known) into the current burst, or starts a new burst with it.
  void CountPress(std::optional<double> time = std::nullopt);
  // Whether the node lies in a window that opened during the current burst, which takes none of its presses, nor
  // this one, made at `time`.
  bool Shields(const Node* node, std::optional<double> time = std::nullopt) const {
    return OpenedDuringBurst(node, burstFirstPress_, time);
  }
  // Whether a press now would reach the node. Input drivers wait for it, as a player waits for a window to show
  // before touching it.
  bool TakesPress(const Node& node) const {
    return !OpenedDuringBurst(&node, BurstOfPress(std::nullopt), std::nullopt);
  }
  // A window closed in this frame.
  void Uncover();
  // Whether the press read now, made at `time`, was aimed at the window that closed last: it belongs to the burst of
  // taps in progress when the window closed and came within the double-tap time of the close (a double tap on a
  // notice that closes on the first), or it was read in the frame that closed the window, or in the next one and
  // made before that frame's picture reached the screen. A press whose moment is not known is taken: nothing says
  // it was aimed at the window.
  bool Uncovering(std::optional<double> time) const;
  int64_t Presses() const { return presses_; }
  // The next press begins a burst, and no window closed just now (a scene load, a window losing focus).
  void Reset();

 private:
  // Long ago, so that the next press begins a burst.
  static constexpr double kNoPress = -1e9;
  // The number of the first press of the burst that a press made at `time` would belong to.
  int64_t BurstOfPress(std::optional<double> time) const;
  static bool OpenedDuringBurst(const Node* node, int64_t burstFirstPress, std::optional<double> time);

  int64_t presses_ = 0;
  int64_t burstFirstPress_ = 0;
  double lastPressTime_ = kNoPress;
  int64_t uncoveredInFrame_ = -2;
  int64_t uncoveredAfterPresses_ = -1;
  double uncoveredAt_ = kNoPress;
};

}  // namespace engine::ui
