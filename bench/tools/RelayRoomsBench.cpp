// Relay/AbandonedRooms: 1,500 players each confirm a PvP match and ready its relay room from one address, then
// leave the game without leaving the battle, as clients that vanish do, each one's last ready reaching the relay only
// after its connection closed, as that of a client whose process died does. The figures are the development server's,
// in this process: its resident size ("rss_mb"), its share of one processor ("cpu_pct") and the datagrams its relay
// sends a second ("datagrams_s"), each over two seconds: before any room ("_before"), while the players play
// ("_playing"), once they are gone ("_left") and once the server's clock has gone two minutes on ("_after"); then
// the same again ("_again").

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "BattleCore/kernel/FProtoUtil.h"
#include "GameProto/net/PvpMatch.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/SentPackage.h"

namespace {

namespace asio = boost::asio;

constexpr int kPlayers = 1500;
constexpr uint64_t kFirstRole = 7'000'000;
constexpr double kWindowSeconds = 2;

std::atomic<int64_t> g_second{0};
int64_t HeldSecond() { return g_second.load(); }

// A player's connection that keeps the last battle it was sent into.
class PlayerConnection : public devserver::GameConnection {
 public:
  using GameConnection::GameConnection;
  void Start() override {}
  void Close() override {}
  net::CSPvpNotifyEnterBattle enter;

 protected:
  bool IsOpen() const override { return true; }
  void WriteBytes(const std::vector<uint8_t>& frame) override {
    const std::optional<net::CSPkg> pkg = devserver::testing::SentPackage(*this, frame);
    if (const auto* pushed = pkg ? pkg->Body.Get<net::CSPvpNotifyEnterBattle>() : nullptr) enter = *pushed;
  }
};

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProcessorSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// Two seconds of the server left to itself.
void Window(benchmark::State& state, const std::string& phase, const std::atomic<uint64_t>& sent) {
  const uint64_t sentBefore = sent.load();
  const double spentBefore = ProcessorSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(kWindowSeconds));
  state.counters["cpu_pct" + phase] = (ProcessorSeconds() - spentBefore) / kWindowSeconds * 100;
  state.counters["datagrams_s" + phase] = static_cast<double>(sent.load() - sentBefore) / kWindowSeconds;
  state.counters["rss_mb" + phase] = ResidentMb();
}

std::vector<uint8_t> ReadyRequest(const net::CSRoomInfo& room) {
  BattleCore::CSRelayPkg pkg =
      BattleCore::FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(BattleCore::RelayCmd::ReadyBattleReq));
  *pkg.Body.ReadyBattleReq() = {.RoomInfo = {.RoomID = room.RoomID, .RoomSeq = room.RoomSeq}, .RoomPlayerID = 0};
  std::vector<uint8_t> bytes(512);
  PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
  if (pkg.pack(writer) != 0) return {};
  bytes.resize(static_cast<size_t>(writer.getUsedSize()));
  return bytes;
}

template <class Req>
void Send(devserver::GameService& service, devserver::AccountStore& accounts, PlayerConnection& from, Req req) {
  net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
  devserver::GameContext context{from, accounts, pkg};
  service.HandlerOf(Req::kCmd)(context);
}

// The players play, then leave the game; the figures of the phases end in `round`.
void PlayAndLeave(benchmark::State& state, devserver::GameService& service, devserver::AccountStore& accounts,
                  const std::atomic<uint64_t>& sent, const std::string& round) {
  asio::io_context io;
  asio::ip::udp::socket client(io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  const asio::ip::udp::endpoint relay(asio::ip::make_address("127.0.0.1"), service.Relay().Port());
  std::vector<std::shared_ptr<PlayerConnection>> players;
  for (int i = 0; i < kPlayers; ++i) {
    auto& player = *players.emplace_back(std::make_shared<PlayerConnection>(service));
    player.roleId = kFirstRole + static_cast<uint64_t>(i);
    service.Attach(player);
    Send(service, accounts, player, net::CSPvpStartMatchReq{});
    Send(service, accounts, player, net::CSPvpConfirmMatchReq{});
    client.send_to(asio::buffer(ReadyRequest(player.enter.RelayRoomInfo)), relay);
  }
  Window(state, "_playing" + round, sent);
  state.counters["rooms_playing" + round] = static_cast<double>(service.Relay().OpenRoomCount());

  for (const auto& player : players) service.Closed(*player);
  for (const auto& player : players) client.send_to(asio::buffer(ReadyRequest(player->enter.RelayRoomInfo)), relay);
  client.close();
  Window(state, "_left" + round, sent);
  state.counters["rooms_left" + round] = static_cast<double>(service.Relay().OpenRoomCount());

  // Two minutes on, past a room's wait; the relay's look at the rooms comes within its next tick.
  g_second += 120;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Window(state, "_after" + round, sent);
  state.counters["rooms_after" + round] = static_cast<double>(service.Relay().OpenRoomCount());
}

void AbandonedRooms(benchmark::State& state) {
  g_second = static_cast<int64_t>(std::time(nullptr));
  devserver::SetMachineClock(&HeldSecond);
  for (auto _ : state) {
    std::atomic<uint64_t> sent{0};  // outlives the service, whose relay counts into it until it stops
    devserver::AccountStore accounts{{}, "veteran"};
    devserver::GameService service{accounts, "LumoDevFrameKey!", [](const std::string&) {}};
    service.Relay().SetLinkHook([&sent](const devserver::RelayDatagram&) {
      ++sent;
      return devserver::RelayLinkAction::Send;
    });
    Window(state, "_before", sent);
    PlayAndLeave(state, service, accounts, sent, "");
    // The same players again: what the first rooms held is taken again, not added to.
    PlayAndLeave(state, service, accounts, sent, "_again");
  }
  devserver::SetMachineClock(nullptr);
}

BENCHMARK(AbandonedRooms)->Name("Relay/AbandonedRooms")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
