#pragma once

// Every network completion of the engine runs inside `Poll`, which the frame loop calls once a frame on the main
// thread. Nothing else calls back: sockets, WebSockets, name look-ups and HTTP transfers only make progress and
// report inside it, so their callbacks never run on another thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"

namespace engine::net {

// Runs every completion that is ready, and advances HTTP transfers. Returns the number of completions run.
std::size_t Poll();

// Resolves a host name, in the order the resolver gives (a numeric address resolves to itself).
void Resolve(const std::string& host, std::uint16_t port,
             lumo::Callback<void(const NetError&, const std::vector<Endpoint>&)> done);

// TLS trust shared by HTTPS and secure WebSockets: the system's certificates, plus those of an extra CA file when
// one is set (an empty path clears it).
void SetExtraCaFile(const std::string& path);
const std::string& ExtraCaFile();

}  // namespace engine::net

namespace engine {
class World;
}

namespace engine::net {

// Polls the network once a frame, in the world's BeginFrame phase, for as long as it lives.
class NetPump : public lumo::Tracked {
 public:
  explicit NetPump(World& world);
  ~NetPump() override;
  NetPump(const NetPump&) = delete;
  NetPump& operator=(const NetPump&) = delete;

 private:
  void OnFrame();

  World* world_;
  int hook_;
};

}  // namespace engine::net
