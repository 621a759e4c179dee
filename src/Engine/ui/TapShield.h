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
#include <utility>

#include "Engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

class TapShield : public Component {
 public:
  // The window shows now, after the presses made so far.
  void Open();
  // A whole window shows now (not a node in it): it may be the one asked to hold the stream of taps in progress
  // (`HoldTapStreamOfNextWindow`).
  void OpenWindow();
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
  // The window came up by itself, not at a tap (a battle's result, a skill offer): none of the stream of steady
  // taps in progress reaches it, however long the stream lasts, nor a window that opens while it lasts. The player
  // who stops tapping for a moment has seen it.
  void HoldStream();
  // Whether it takes no press of a stream that began before it opened.
  bool HoldsStreams() const { return holdsStream_ || inheritsStream_ || queuedHold_; }

 private:
  int64_t openedAfterPresses_ = 0;
  int64_t openedInFrame_ = -2;
  double heldUntil_ = 0;
  bool holdsStream_ = false;
  bool inheritsStream_ = false;
  bool queuedHold_ = false;
};

// Shows a node that appears after its window opened (a button that waits for the window's animation, a choice
// offered again), as a window that opens is shown: the presses of the burst of taps in progress, meant for what lay
// under the finger before, do not reach it.
void ShowShielded(Node& node);
// Shows a node that comes up by itself (`TapShield::HoldStream`): nor does the stream of steady taps in progress.
void ShowHoldingStream(Node& node);

// A window that held the taps under it closed now: a press made before the picture without it reached the screen
// was aimed at the window, and reaches nothing of what lay under it, nor does a press of the burst of taps in
// progress made within the double-tap time. (On a loaded machine the picture of a window that closes by itself
// stays up a long while after the frame that closed it; a double tap on a notice that closes on a tap closes it
// with the first.)
void ShieldUncovered();

// The rows under `content` changed their order: the presses of the burst of taps in progress, the one held now
// among them, do not reach them, so that a row that moved under the finger is not taken for the one that was there.
void ShieldReorderedRows(Node& content);

// A stream of taps that a window came up under, held by that window (`TapShield::HoldStream`), goes on being held
// by every window that opens while it lasts: home coming back after a battle's result takes none of the taps of a
// player still tapping the battle.
void HoldTapStream();
// The next window to show comes up by itself (a greeting that home queues): it takes none of the stream of taps
// in progress. `false` takes the wish back when nothing showed.
void HoldTapStreamOfNextWindow(bool hold = true);

// The presses of the running world, grouped into bursts, and bursts into streams.
class TapBursts {
 public:
  // Presses closer together than this are one burst (and a double tap on one node).
  static constexpr double kDoubleTapSeconds = 0.3;
  // Presses closer together than this are one stream: a player tapping a skill button as fast as it recovers.
  static constexpr double kStreamGapSeconds = 1.0;

  static TapBursts& Current();
  // Counts a press made at `time` (when known) into the current burst, or starts a new burst with it.
  void CountPress(std::optional<double> time = std::nullopt);
  // Whether the node lies in a window that opened during the current burst, which takes none of its presses, nor
  // this one, made at `time`.
  bool Shields(const Node* node, std::optional<double> time = std::nullopt) const {
    return OpenedDuringBurst(node, {burstFirstPress_, streamFirstPress_}, time);
  }
  // Whether a press now would reach the node. Input drivers wait for it, as a player waits for a window to show
  // before touching it.
  bool TakesPress(const Node& node) const {
    return !OpenedDuringBurst(&node, {BurstOfPress(std::nullopt), StreamOfPress(std::nullopt)}, std::nullopt);
  }
  // The stream of the last press goes on held (`HoldTapStream`).
  void HoldStream() { heldStream_ = streamFirstPress_; }
  // Whether the stream in progress is held: a window opening now takes none of it.
  bool StreamHeld() const { return heldStream_ == streamFirstPress_; }
  void HoldStreamOfNextWindow(bool hold) { holdNextWindow_ = hold; }
  // Whether the window opening now holds the streams in progress; the wish is used up.
  bool TakeNextWindowHold() { return std::exchange(holdNextWindow_, false); }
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
  // The first presses of the burst and of the stream that a press belongs to.
  struct PressGroups {
    int64_t burst;
    int64_t stream;
  };
  // The number of the first press of the burst (or stream) that a press made at `time` would belong to.
  int64_t BurstOfPress(std::optional<double> time) const {
    return GroupOfPress(time, kDoubleTapSeconds, burstFirstPress_);
  }
  int64_t StreamOfPress(std::optional<double> time) const {
    return GroupOfPress(time, kStreamGapSeconds, streamFirstPress_);
  }
  int64_t GroupOfPress(std::optional<double> time, double gap, int64_t groupFirstPress) const;
  static bool OpenedDuringBurst(const Node* node, PressGroups groups, std::optional<double> time);

  int64_t presses_ = 0;
  int64_t burstFirstPress_ = 0;
  int64_t streamFirstPress_ = 0;
  // The first press of the stream held last; none at first.
  int64_t heldStream_ = -1;
  bool holdNextWindow_ = false;
  double lastPressTime_ = kNoPress;
  int64_t uncoveredInFrame_ = -2;
  int64_t uncoveredAfterPresses_ = -1;
  double uncoveredAt_ = kNoPress;
};

}  // namespace engine::ui
