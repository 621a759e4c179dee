#pragma once

// What the game service's own sources share and no handler needs: the loop with its listening sockets and the
// re-run worker, the connections made of accepted sockets, packages kept for later, and how a change being kept
// holds back what it sends. It holds the network library's headers, which GameService.h keeps out of every handler.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include "GameProto/CSPkg.h"
#include "ZavProtoBase/PbBuf.h"
#include "devserver/frame/GameConnection.h"
#include "devserver/frame/GameService.h"
#include "devserver/net/AcceptLoop.h"

namespace devserver {

struct GameService::Io {
  boost::asio::io_context context;
  boost::asio::ip::tcp::acceptor acceptor{context};
  boost::asio::ip::tcp::acceptor wsAcceptor{context};
  std::unique_ptr<AcceptLoop> accepting;
  std::unique_ptr<AcceptLoop> wsAccepting;
  boost::asio::steady_timer dayWatch{context};
  boost::asio::thread_pool worker{1};  // one re-run at a time, as the battle kernel's tables are shared
};

// The connection of an accepted socket: frames over TCP, or over a WebSocket, one frame a binary message
// (GameConnection.cpp).
std::shared_ptr<GameConnection> MakeTcpConnection(GameService& service, boost::asio::ip::tcp::socket socket);
std::shared_ptr<GameConnection> MakeWsConnection(GameService& service, boost::asio::ip::tcp::socket socket);

// The buffer that packages are packed into on this thread, emptied, and kept from one package to the next: a fresh
// buffer of the largest package's size, zeroed for every package, cost more than the packing itself.
PbWriteBuf& PackingBuffer();

// A package kept for later as its packed bytes, as a package is not copied, and read back each time it is used.
class LaterPackage {
 public:
  explicit LaterPackage(const net::CSPkg& pkg) {
    PbWriteBuf& buffer = PackingBuffer();
    packed_ = pkg.pack(buffer) == 0;
    if (packed_) bytes_.assign(buffer.used().begin(), buffer.used().end());
  }
  bool Packed() const { return packed_; }
  template <class Act>
  void Use(Act use) const {
    if (!packed_) return;
    net::CSPkg again;
    PbReadBuf reader(bytes_);
    if (again.unpack(reader) == 0) use(again);
  }

 private:
  std::vector<uint8_t> bytes_;
  bool packed_ = false;
};

// Runs `act`; what it throws is caught, so that it ends no thread, and described.
std::optional<std::string> FailureOf(const std::function<void()>& act);

// Within a change being kept on this thread (`GameService::KeepWhole`), holds `send` back until the store has kept
// the change, and answers true; a change not kept drops it. Outside one it answers false: the caller sends at once.
bool HoldUntilKept(std::function<void()> send);

}  // namespace devserver
