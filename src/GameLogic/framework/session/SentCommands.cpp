/*
 * Remembers sent commands in a ring of `kKept` slots indexed by echo modulo 256, so each newer
 * echo overwrites whatever held its slot.
 */
#include "GameLogic/framework/session/SentCommands.h"

#include <array>

namespace LumoGame::SentCommands {
namespace {

struct Sent {
  uint32_t echo = 0;
  int32_t cmd = 0;
};

std::array<Sent, kKept>& Ring() {
  static std::array<Sent, kKept> ring{};
  return ring;
}

}  // namespace

void Record(uint32_t echo, int32_t cmd) { Ring()[echo % kKept] = {.echo = echo, .cmd = cmd}; }

bool SentAs(uint32_t echo, int32_t cmd) {
  const Sent& sent = Ring()[echo % kKept];
  // The stored echo is compared too, since echoes 5 and 261 share slot 5.
  return sent.echo == echo && sent.cmd == cmd;
}

}  // namespace LumoGame::SentCommands
