// After each test of the game layer, the game's two logs go back to the settings the program starts with, whatever
// the test set: the game log's fatal level makes a failed assert throw, and a fatal line of either log fails a test
// that watches its log, so a test that left them on would fail a later one that passes alone (the tests run in
// shards, each shard a different run of neighbours).

#include <gtest/gtest.h>

#include "GameLogic/framework/core/ZLogger.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame::testing {
namespace {

class GameLogReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
    // The program starts with every level off and the editor's asserts off.
    ZLogger::SetEditorMode(false);
    ZLogger::SetLevel(0);
    BLogger::SetLevel(0);
  }
};

[[maybe_unused]] const bool kGameLogResetInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new GameLogReset);
  return true;
}();

}  // namespace
}  // namespace LumoGame::testing
