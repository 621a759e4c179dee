#pragma once

// A player's connection that keeps every package the server sends it, for the handler tests that read an answer
// or a push rather than only the stored role.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ZavProtoBase/SecureFrame.h"
#include "devserver/GameService.h"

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
    std::vector<uint8_t> bytes = frame;
    const auto opened =
        SecureFrame::Open(bytes.data(), static_cast<int32_t>(bytes.size()), 1 << 20, Service().Key(), 0);
    ASSERT_EQ(opened.outcome, SecureFrame::Outcome::Good);
    PbReadBuf reader(bytes.data() + SecureFrame::kPrefixSize, opened.pkgLen);
    net::CSPkg pkg;
    ASSERT_EQ(pkg.unpack(reader), 0);
    packages_.push_back(std::move(pkg));
  }

 private:
  std::vector<net::CSPkg> packages_;
};

}  // namespace devserver::testing
