// The battle kernel reads its tables through the driver the game registers at start-up, and keeps what it read for
// the process. The tests register the game's driver over the built content before the first test, as the game does
// before any feature reads a kernel table: a test that reads one first, without a battle of its own, would
// otherwise leave the kernel tables empty for every later battle of the process.

#include <gtest/gtest.h>

#include "BattleTestSupport.h"

namespace LumoGame {
namespace {

class KernelDriver : public ::testing::Environment {
 public:
  void SetUp() override { testing::ContentBattleCore(); }
};

[[maybe_unused]] ::testing::Environment* const kKernelDriver = ::testing::AddGlobalTestEnvironment(new KernelDriver);

}  // namespace
}  // namespace LumoGame
