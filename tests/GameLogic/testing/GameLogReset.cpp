// After each test of the game layer, the game log goes back to the settings the program starts with, whatever the
// test set: its fatal level makes a failed assert throw, so a test that left it on would fail a later one that
// passes alone (the tests run in shards, each shard a different run of neighbours).

#include <gtest/gtest.h>

#include "GameLogic/core/ZLogger.h"

namespace LumoGame::testing {
namespace {

class GameLogReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
    // The program starts with every level off and the editor's asserts off.
    ZLogger::SetEditorMode(false);
    ZLogger::SetLevel(0);
  }
};

[[maybe_unused]] const bool kGameLogResetInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new GameLogReset);
  return true;
}();

}  // namespace
}  // namespace LumoGame::testing
