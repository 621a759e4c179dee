// Battles of the road in a row, in the real client against the development server: a finish answer that is
// lost on the way, battles left as soon as they load, and the memory over twenty battles.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <span>

#include "Engine/core/Memory.h"
#include "Engine/render/Texture.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

void EnterHome(Game& game, const std::string& account) {
  game.Start();
  game.LoginAs(account, "long-road", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
}

// Plays a few rounds of the running battle, so that there is something to report and pay.
void PlayAWhile(Game& game, DesktopInput& input) {
  for (int i = 0; i < 6; ++i) input.HoldKey(i % 2 == 0 ? SDLK_w : SDLK_s, 40);
}

// The server settles every report; the answer to the first one is lost on the way.
struct LosingFirstAnswer {
  std::mutex mutex;
  int reports = 0;
  std::vector<uint32_t> goldAfter;  // the stored gold after each report was settled
};

TEST_F(GameTest, AFinishAnswerLostOnTheWayIsAskedForOnceMoreAndPaysAndShowsOnce) {
  ErrorLog errors;
  DesktopInput input(game);
  EnterHome(game, "lost-answer");
  EnterSelectedStage(game);
  PlayAWhile(game, input);
  const uint32_t goldBefore = CurPlayerData()->Gold;
  auto seen = std::make_shared<LosingFirstAnswer>();
  game.Server().Game().Script(net::CSFinLevelReq::kCmd, [seen](devserver::GameContext& context) {
    net::CSFinLevelRes res = devserver::SettleFinLevel(context);
    std::lock_guard lock(seen->mutex);
    ++seen->reports;
    seen->goldAfter.push_back(context.accounts.RoleOf(context.connection.uin, 1)->gold);
    if (seen->reports > 1) context.Reply(res);
  });
  QuitThroughPause(game);

  int shown = 0;
  bool wasOpen = false;
  game.WaitFor(
      [&] {
        const bool open = UISys::Mgr().CheckWindowValid<BattleResultUI>();
        shown += open && !wasOpen ? 1 : 0;
        wasOpen = open;
        return open && game.Shown("BattleResultUI/m_btnClose");
      },
      "the result after the resent report", 3000);
  game.Step(600);  // long enough for another resend, had the answer not stopped them
  LeaveThroughTheResult(game, "road-result-after-resend");
  std::lock_guard lock(seen->mutex);
  EXPECT_EQ(seen->reports, 2) << "one resend";
  EXPECT_EQ(shown, 1) << "one result window";
  ASSERT_EQ(seen->goldAfter.size(), 2u);
  EXPECT_EQ(seen->goldAfter[0], seen->goldAfter[1]) << "paid once";
  EXPECT_EQ(CurPlayerData()->Gold, seen->goldAfter[1]);
  EXPECT_GE(CurPlayerData()->Gold, goldBefore);
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

TEST_F(GameTest, BattlesLeftAsSoonAsTheyLoadLetTheNextOneLoad) {
  EnterHome(game, "hasty");
  for (int battle = 1; battle <= 4; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    EnterSelectedStage(game);
    QuitThroughPause(game);
    LeaveThroughTheResult(game, "");
  }
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
}

// The resident size of this process, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The memory after each battle, in megabytes: the process's resident size, the heap in use, and the decoded
// pictures that the heap holds.
struct MemoryAfterABattle {
  double resident;
  double heap;
  double pictures;
};

MemoryAfterABattle MemoryNow() {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  return {ResidentMegabytes(), static_cast<double>(engine::HeapBytesInUse()) / kMegabyte,
          static_cast<double>(engine::Texture::HeldPixelBytes()) / kMegabyte};
}

// Run by the release build's tests and by scripts/measure: the sanitizers of the test build hold freed memory
// back, so the figures mean something only without them. The battles are played by a client in a process of its
// own, as a player's is: the server's threads, tables and accounts stay in the first process, so that the figures
// are the client's. The resident size hangs on the machine as much as on the game (beside other builds it has read
// 7 MB more than on a quiet machine, as flat): its bound is scripts/measure's. The test holds what the game decides:
// memory that stays flat, the heap it holds and the pictures it keeps.
constexpr const char* kTwentyBattlesClient = "GameTest.AClientPlaysTwentyBattlesAndItsMemoryStaysFlat";

TEST_F(GameTest, MemoryStaysFlatOverTwentyBattles) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers hold freed memory back";
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers hold freed memory back";
#endif
  game.Start();
  game.StartSecondClient(kTwentyBattlesClient);
  EXPECT_TRUE(game.FinishSecondClient()) << "the client of the twenty battles failed";
}

// Run by the test above in a client of its own against the first test's server.
TEST_F(GameTest, AClientPlaysTwentyBattlesAndItsMemoryStaysFlat) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the client of another test";
  constexpr int kBattles = 20;
  // What this program holds before the client starts: its own code and libraries, which the client's program
  // holds in part.
  std::printf("before the client starts: %.1f MB resident\n", ResidentMegabytes());
  engine::ReturnLargeBlocksToTheSystem();  // as the client's start does
  DesktopInput input(game);
  EnterHome(game, "marathon");
  std::vector<MemoryAfterABattle> after;
  for (int battle = 1; battle <= kBattles; ++battle) {
    EnterSelectedStage(game);
    PlayAWhile(game, input);
    QuitThroughPause(game);
    LeaveThroughTheResult(game, "");
    game.Step(60);
    after.push_back(MemoryNow());
    std::printf("after battle %d: %.1f MB resident, %.1f MB heap, %.1f MB of it decoded pictures\n", battle,
                after.back().resident, after.back().heap, after.back().pictures);
    std::fflush(stdout);
  }
  // The first five battles fill what the game keeps between battles; a reading after one of them may fall in a dip
  // (a cache let go before it is filled again), so the most of them is what the last battle is held to.
  MemoryAfterABattle firstFive{};
  for (const MemoryAfterABattle& memory : std::span(after).first(5)) {
    firstFive.resident = std::max(firstFive.resident, memory.resident);
    firstFive.heap = std::max(firstFive.heap, memory.heap);
  }
  EXPECT_LT(after.back().resident - firstFive.resident, 10.0) << "from the fifth battle on, memory stays flat";
  EXPECT_LT(after.back().heap - firstFive.heap, 2.0) << "from the fifth battle on, the heap holds nothing more";
  for (const MemoryAfterABattle& memory : after) {
    EXPECT_LT(memory.heap, 48.0) << "the heap holds the home and what a battle leaves, no more";
    EXPECT_LT(memory.pictures, 2.0) << "the pictures that the renderer has uploaded are not kept decoded";
  }
}

}  // namespace
}  // namespace LumoGame::testing
