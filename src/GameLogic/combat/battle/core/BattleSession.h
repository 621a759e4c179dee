#pragma once

// What the kernel driver asks of the battle session; apart from the driver's own header, so that the session's
// header needs neither the driver's system nor the battle records it includes.

namespace LumoGame {

class IBattleSession {
 public:
  virtual ~IBattleSession() = default;
  virtual bool IsMulti() const = 0;
  virtual bool IsOnShowJueJi() const = 0;
  // After the kernel input's late update: the relay client's pump.
  virtual void OnAfterCoreUpdate() = 0;
};

}  // namespace LumoGame
