#pragma once

// The relay of a game service serves on a thread of its own, and closes a room that its players have left once the
// server's clock has passed the room's wait. A test steps the held clock and then waits for the relay to have seen
// it: a witness room, left at once, closes in the same look as every room left before it, however late a loaded
// machine runs the relay's thread; the test's own time limit ends a wait for a room that never closes.

#include <chrono>
#include <cstdint>
#include <thread>

#include "HeldServerClock.h"
#include "devserver/net/RelayServer.h"

namespace devserver::testing {

inline bool RoomCloses(RelayServer& relay, uint32_t roomId) {
  while (relay.IsRoomOpen(roomId)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Steps the server's clock past the wait of every room left so far, and waits until the relay has seen it.
inline bool PastTheWait(RelayServer& relay) {
  constexpr uint32_t kWitness = 0xFFFFFF00u;
  constexpr uint64_t kWitnessRole = 1;
  constexpr int64_t kPast = 120;  // two minutes: past a room's wait
  relay.OpenRoom({.roomId = kWitness, .roleIds = {kWitnessRole}});
  relay.DisconnectFromRoom(kWitness, kWitnessRole);
  HeldServerClock::Step(kPast);
  return RoomCloses(relay, kWitness);
}

}  // namespace devserver::testing
