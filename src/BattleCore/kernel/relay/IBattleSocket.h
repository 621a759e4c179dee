#pragma once

// The datagram socket of a relay battle. The kernel knows no engine: the host installs the function that makes
// its sockets (`BattleSockectFactory::SetCreateFunc`), and a battle without one cannot join a relay.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace BattleCore {

struct BattleEndPoint {
  std::string address;  // numeric
  uint16_t port = 0;
  friend bool operator==(const BattleEndPoint&, const BattleEndPoint&) = default;
};

// One received datagram, whole: a socket hands over datagrams longer than the client's buffer uncut, so that the
// client can refuse them.
using OnHandleRead = std::function<void(const uint8_t* bytes, int32_t length, const BattleEndPoint& sender)>;
using BattleSocketOnConnect = std::function<bool()>;

class IBattleSocket {
 public:
  virtual ~IBattleSocket() = default;
  // Resolves the relay, binds a local port (0: any) and calls onConnect; false on any failure.
  virtual bool Create(const std::string& server, int32_t localPort, int32_t remotePort,
                      BattleSocketOnConnect onConnect) = 0;
  virtual void SetHandleRead(OnHandleRead handleRead) = 0;
  virtual void Close() = 0;
  // Polls without blocking: hands every datagram that has arrived to the read handler.
  virtual void Update() = 0;
  virtual bool SendTo(const uint8_t* bytes, int32_t offset, int32_t length) = 0;
  // The relay's resolved end point; only datagrams from it are taken.
  virtual const BattleEndPoint& ServerEndPoint() const = 0;
};

using BattleSocketCreateFunc = std::function<std::unique_ptr<IBattleSocket>()>;

class BattleSockectFactory {
 public:
  // None when the host installed no creation function.
  static std::unique_ptr<IBattleSocket> CreateBattleSocket();
  static void SetCreateFunc(BattleSocketCreateFunc createFunc);
};

}  // namespace BattleCore
