#pragma once

// A client of the battle relay on a bare UDP socket of loopback: it sends a player's join, ready and sync as the
// battle's client does, and reads only when told, so that a test can speak for a client whose process has died or
// whose role has left the game. What the relay sent is read up to its answer to a join of nobody's, which it answers
// in the order it takes datagrams in: everything before that answer is what the relay sent since the last look.

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/relay/CSRelayPkg.h"

namespace devserver::testing {

class RelayProbe {
 public:
  explicit RelayProbe(uint16_t port)
      : socket_(context_, Udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)),
        relay_(boost::asio::ip::make_address("127.0.0.1"), port) {}

  void Join(uint32_t roomId, uint32_t key, uint64_t roleId) {
    BattleCore::CSRelayPkg pkg = Make(BattleCore::RelayCmd::RelayLoginRoomReq);
    *pkg.Body.RelayLoginRoomReq() = {.RoomInfo = {.RoomID = roomId, .RoomSeq = key}, .RoleID = roleId};
    Send(pkg);
  }
  void Ready(uint32_t roomId, uint32_t key, uint8_t playId) {
    BattleCore::CSRelayPkg pkg = Make(BattleCore::RelayCmd::ReadyBattleReq);
    *pkg.Body.ReadyBattleReq() = {.RoomInfo = {.RoomID = roomId, .RoomSeq = key}, .RoomPlayerID = playId};
    Send(pkg);
  }
  // A sync with one skill command, as the client's last before its process died.
  void Sync(uint32_t roomId, uint32_t key, uint8_t playId) {
    BattleCore::CSRelayPkg pkg = Make(BattleCore::RelayCmd::RelaySyncFrameDataReq);
    auto& req = *pkg.Body.RelaySyncFrameDataReq();
    req.RoomInfo = {.RoomID = roomId, .RoomSeq = key};
    req.RoomPlayerID = playId;
    req.FrameData.FrameCmd.push_back(
        BattleCore::FProtoUtil::BuildFrameCmdData(BattleCore::FrameCmdType::FRAME_CMD_SKILL));
    Send(pkg);
  }
  // What the relay sent since the last look. Waits for the relay's answer, however long it takes: the test's own
  // time limit bounds a relay that never answers.
  std::vector<BattleCore::CSRelayPkg> SentSinceLastLook() {
    Join(kNoRoom, 0, 0);
    std::vector<BattleCore::CSRelayPkg> sent;
    for (;;) {
      std::vector<uint8_t> bytes(65536);
      Udp::endpoint from;
      bytes.resize(socket_.receive_from(boost::asio::buffer(bytes), from));
      BattleCore::CSRelayPkg pkg;
      PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
      EXPECT_EQ(pkg.unpack(reader), 0);
      const auto* join = pkg.Body.RelayLoginRoomRes();
      if (join != nullptr && join->RoomInfo.RoomID == kNoRoom) return sent;
      sent.push_back(std::move(pkg));
    }
  }

 private:
  using Udp = boost::asio::ip::udp;
  static constexpr uint32_t kNoRoom = 0;  // no room has this id

  static BattleCore::CSRelayPkg Make(BattleCore::RelayCmd cmd) {
    return BattleCore::FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(cmd));
  }
  void Send(const BattleCore::CSRelayPkg& pkg) {
    std::vector<uint8_t> bytes(1024);
    PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(pkg.pack(writer), 0);
    socket_.send_to(boost::asio::buffer(bytes.data(), static_cast<size_t>(writer.getUsedSize())), relay_);
  }

  boost::asio::io_context context_;
  Udp::socket socket_;
  Udp::endpoint relay_;
};

}  // namespace devserver::testing
