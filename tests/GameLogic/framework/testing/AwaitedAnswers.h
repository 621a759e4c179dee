#pragma once

// Whether the client's session waits for the answer to a request: the tests then wait on a clock that does not run
// out the answer's time-out, however long a busy machine keeps the server.

#include <cstdint>

#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"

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

}  // namespace LumoGame::testing
