#pragma once

// How much the development server bears of the connections its listeners hold.

#include <chrono>
#include <cstddef>
#include <functional>

namespace devserver {

// The connections a listener may hold: `share` of the descriptors this process may open, less a few kept for its
// files and its other sockets.
std::size_t DescriptorShare(double share);

// What the game service bears of its connections, TCP and WebSocket alike. A real client sends its account login
// as soon as it connects, then a heartbeat every 5 s, and gives the connection up itself once two heartbeats go
// unanswered for 5 s each; so the time-outs below cut only a client that has stopped (a breakpoint of a few
// seconds is far within them), and a connection that never logs in holds its descriptor half a minute at most.
struct ConnectionLimits {
  // From the connection's open, or its logout, to its account login.
  std::chrono::milliseconds login = std::chrono::seconds(30);
  // The longest a logged-in client may send nothing: twelve heartbeats.
  std::chrono::milliseconds silence = std::chrono::seconds(60);
  // Bytes waiting for a peer that reads too slowly, beyond what its socket holds; the largest package is 512,000.
  std::size_t mostQueued = 4 * 1024 * 1024;
  // Half the descriptors, so that the web side (the authentication, the directory) always has some. At the most, a
  // new connection takes the place of the oldest one without an account login, and is closed at once when none is.
  std::size_t mostConnections = DescriptorShare(0.5);
  // The clock the time-outs above are read on: the machine's steady one when empty. A test gives one that moves
  // only when it moves it, so that a loaded machine's stalls count for nothing.
  std::function<std::chrono::steady_clock::time_point()> clock;

  std::chrono::steady_clock::time_point Now() const { return clock ? clock() : std::chrono::steady_clock::now(); }
};

}  // namespace devserver
