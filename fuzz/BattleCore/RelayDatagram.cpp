// Hands arbitrary bytes to a relay client as datagrams from its relay, in every state it can reach, and re-packs
// whatever decodes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/CSRelayPkg.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"

namespace {

using namespace BattleCore;

// Answers every asset request with nothing, so no battle content is needed, and serves both engine
// clocks from one field that moves only when the fuzz loop advances it.
class Driver : public IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string&) override { return std::nullopt; }
  std::shared_ptr<SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return time; }
  float GetEngineRealTime() override { return time; }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string&) override { return 1; }
  void ReportException(const std::string&, const std::string&) override {}
  void OnFatalError(const std::string&) override {}
  float time = 10;
};

// Delivers the queued datagrams from the relay's own end point on each poll.
class InputSocket : public IBattleSocket {
 public:
  // Runs the connect callback before returning and passes on its result, so there is no pending
  // connect to poll for.
  bool Create(const std::string&, int32_t, int32_t, BattleSocketOnConnect onConnect) override { return onConnect(); }
  void SetHandleRead(OnHandleRead handleRead) override { m_read = std::move(handleRead); }
  void Close() override {}
  void Update() override {
    // The queue is moved out before delivery, so a datagram queued during a handler would wait for
    // the next poll rather than change the vector being walked. The clear gives the moved-from
    // vector a known state.
    auto pending = std::move(inbox);
    inbox.clear();
    for (const auto& bytes : pending) {
      if (m_read) m_read(bytes.data(), static_cast<int32_t>(bytes.size()), m_server);
    }
  }
  bool SendTo(const uint8_t*, int32_t, int32_t) override { return true; }
  const BattleEndPoint& ServerEndPoint() const override { return m_server; }

  // Static because the client gets its socket from the factory, which leaves the fuzz loop no
  // instance to hand bytes to.
  static inline std::vector<std::vector<uint8_t>> inbox;

 private:
  OnHandleRead m_read;
  BattleEndPoint m_server{"127.0.0.1", 9};
};

void Repack(const uint8_t* data, size_t size) {
  PbReadBuf reader(data, static_cast<int32_t>(size));
  CSRelayPkg pkg;
  if (pkg.unpack(reader) != 0) return;
  std::vector<uint8_t> out(1 << 16);
  PbWriteBuf writer(out.data(), static_cast<int32_t>(out.size()));
  pkg.pack(writer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Driver driver;
  BattleContext::Driver(&driver);
  BattleSockectFactory::SetCreateFunc([] { return std::make_unique<InputSocket>(); });
  Repack(data, size);

  // Declared before the client, and so destroyed after it, since the client is given a pointer to
  // it.
  RelayFrameDataSet queue;
  BattleClient client;
  client.Connect(1.0f / 60, &queue, "relay", 9, 1000, 3, 5000, 2);
  // The first byte splits the input into datagrams, so that one run can join, ready and then broadcast.
  size_t cut = size > 0 ? 1 + data[0] % 64 : 0;
  for (size_t at = cut > 0 ? 1 : 0; at < size; at += cut) {
    // A datagram is up to four cuts long while the start moves by one cut, so neighbours overlap.
    // A first byte of 130 gives a cut of 3: starts at 1, 4, 7 and so on, each up to 12 bytes.
    size_t n = std::min(cut * 4, size - at);
    InputSocket::inbox.emplace_back(data + at, data + at + n);
    client.Update();
    driver.time += 0.05f;
    client.SendFrameCmdData(BattleCore::FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL));
    if (client.Status() == BattleClientStatus::StatusConnected) client.SendReadyBattleData(0);
    while (queue.CanRunNextFrame(queue.ClientRunFrameId() + 1)) {
      uint32_t next = queue.ClientRunFrameId() + 1;
      queue.GetFrameData(next);
      queue.EndFrame(next);
    }
  }
  // The inbox outlives this run, so leftovers would reach the next input's client.
  InputSocket::inbox.clear();
  client.Close();
  return 0;
}
