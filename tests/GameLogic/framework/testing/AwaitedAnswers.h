#pragma once

// Whether the client's session waits for the answer to a request: the tests then wait on a clock that does not run
// out the answer's time-out, however long a busy machine keeps the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/session/SentCommands.h"

namespace LumoGame::testing {

// The echo number of the request built last: the client's requests carry rising ones.
inline uint32_t LastEcho() {
  // Taking the next echo number and putting it back reads the last one without using it up.
  const uint32_t last = ProtoUtil::GetNextSequeue() - 1;
  ProtoUtil::SetSequeue(last);
  return last;
}

// Whether a response slot still waits for one of the requests built last, which its echo number names.
inline bool AwaitingAnAnswer() {
  if (!GameClient::HasInstance()) return false;
  const uint32_t next = LastEcho() + 1;
  const MsgDispatcher& dispatcher = GameClient::Instance().Dispatcher();
  for (uint32_t back = 1; back <= MsgDispatcher::kSlotCount && back < next; ++back) {
    if (dispatcher.IsWaiting(next - back)) return true;
  }
  return false;
}

// Counts the requests of one command that the client sends from the moment it is made, from the client's own record
// of what went out: it tells at once that a tap sent nothing, however late the server would answer, and a heartbeat
// or the request a push makes in between counts for nothing. More requests of any kind meanwhile than the record keeps
// fail the test, since the count could then miss one.
class SentRequests {
 public:
  explicit SentRequests(int32_t cmd) : m_cmd(cmd), m_since(LastEcho()) {}

  int Count() const {
    const uint32_t built = LastEcho() - m_since;
    EXPECT_LE(built, SentCommands::kKept) << "more requests than the client's record keeps";
    const uint32_t kept = std::min(built, SentCommands::kKept);
    int count = 0;
    for (uint32_t back = 1; back <= kept; ++back) {
      if (SentCommands::SentAs(m_since + back, m_cmd)) ++count;
    }
    return count;
  }

 private:
  int32_t m_cmd;
  uint32_t m_since;
};

}  // namespace LumoGame::testing
