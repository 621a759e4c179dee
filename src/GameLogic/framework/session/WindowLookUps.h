#pragma once

// The look-ups that fill a window and got no answer for want of a connection: refused while the game was not
// connected, or given up on a connection that was lost before their answer. Once the session is back, each is asked
// again, once, for the window that asked, if that window still stands; a window that was closed asks nothing.
//
// Only what a window asks as it opens is kept (`ActingWindow`): what follows a tap is the player's to ask again,
// and a request whose answer leads on to a spend is never repeated by itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/session/MsgDispatcher.h"
#include "GameProto/CSPkg.h"
#include "Support/Ref.h"

namespace LumoGame {

class WindowLookUps {
 public:
  struct LookUp {
    lumo::Ref<lumo::Tracked> window;
    int32_t cmd = 0;
    std::vector<uint8_t> body;  // the request's record, packed
    int32_t resCmd = 0;         // 0 when the answer comes as a push
    CSMsgDelegate handler;
    bool showWait = false;
  };

  // The request as a look-up of the window opening now; none when no window is opening or the record does not pack.
  static std::optional<LookUp> Of(const net::CSPkg& request, int32_t resCmd, const CSMsgDelegate& handler,
                                  bool showWait);
  // The request to send again, with an echo number of its own.
  static net::CSPkg Rebuild(const LookUp& lookUp);

  // Keeps a look-up until the session is back; the same request of the same window is kept once.
  void Keep(LookUp lookUp);
  // An answer came (or a refusal that a connection does not mend): nothing to ask again.
  void Forget(const LookUp& lookUp);
  // Takes out the look-ups of the windows that still stand, in the order they were asked.
  std::vector<LookUp> TakeStanding();
  void Clear() { m_kept.clear(); }
  size_t Count() const { return m_kept.size(); }

 private:
  std::vector<LookUp> m_kept;
};

}  // namespace LumoGame
