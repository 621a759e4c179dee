#pragma once

// A player's connection that keeps every package the server sends it, for the handler tests that read an answer
// or a push rather than only the stored role.

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "SentPackage.h"
#include "devserver/frame/GameService.h"

namespace devserver::testing {

class RecordingConnection : public GameConnection {
 public:
  using GameConnection::GameConnection;
  void Start() override {}
  void Close() override {}

  template <class T>
  std::vector<T> Received() const {
    std::vector<T> found;
    for (const net::CSPkg& pkg : packages_) {
      if (const T* record = pkg.Body.Get<T>()) found.push_back(*record);
    }
    return found;
  }
  void Clear() { packages_.clear(); }

 protected:
  bool IsOpen() const override { return true; }
  void WriteBytes(const std::vector<uint8_t>& frame) override {
    std::optional<net::CSPkg> pkg = SentPackage(*this, frame);
    ASSERT_TRUE(pkg.has_value()) << "a frame that the client cannot open";
    packages_.push_back(std::move(*pkg));
  }

 private:
  std::vector<net::CSPkg> packages_;
};

}  // namespace devserver::testing
