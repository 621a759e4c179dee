#pragma once

// What the development server keeps for its whole process rather than in one service or store, for the tests that
// run its handlers on their own thread: the roles' kept states (by role id, which every fresh store gives its
// sample roles alike), the feeds that the roles of a world share, the clock moved by the console's commands (held
// still meanwhile at the machine's second the test started at: see HeldServerClock) and the kernel host that a
// battle's re-run gives the calling thread. A fixture holds one after its service, so that
// each test starts as a fresh server would and leaves the process as it found it.

#include <cstdint>
#include <memory>
#include <vector>

#include "HeldServerClock.h"

namespace devserver {
class GameService;
struct StoredRole;
}  // namespace devserver

namespace devserver::testing {

class ServerProcessState {
 public:
  explicit ServerProcessState(GameService& service);
  ~ServerProcessState();
  ServerProcessState(const ServerProcessState&) = delete;
  ServerProcessState& operator=(const ServerProcessState&) = delete;

  // A role the test puts in play without its login: its kept states are read from the store as its login reads
  // them, and forgotten at the end.
  void Enter(const StoredRole& role);

 private:
  struct Shared;
  GameService& service_;
  std::vector<uint64_t> roles_;
  std::unique_ptr<Shared> shared_;
  HeldServerClock clock_;
};

}  // namespace devserver::testing
