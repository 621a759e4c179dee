#pragma once

// A game connection that sends nothing, for the tests that call the development server's handlers directly and
// then read the stored role.

#include <cstdint>
#include <vector>

#include "devserver/frame/GameService.h"

namespace devserver {

class QuietConnection : public GameConnection {
 public:
  using GameConnection::GameConnection;
  void Start() override {}
  void Close() override {}

 protected:
  bool IsOpen() const override { return false; }
  void WriteBytes(const std::vector<uint8_t>&) override {}
};

}  // namespace devserver
