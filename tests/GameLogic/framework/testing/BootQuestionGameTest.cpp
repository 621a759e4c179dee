// A boot step that fails stops the boot at the start-up screen's question to the player, which no test answers: the
// start of a game test fails there at once, naming the question, rather than waiting for a login window that never
// comes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/testing/UiDriver.h"
#include "GameLogic/framework/testing/GameFixture.h"

namespace LumoGame::testing {
namespace {

// The unpacking of the packaged content fails, as on a full disk: where its folder goes, a file stands.
TEST_F(GameTest, ABootStoppedAtItsQuestionFailsTheStartNamingTheQuestion) {
  std::ofstream(game.Folder() / "client" / "StreamingAssets") << "not a folder";
  try {
    game.Start();
    ADD_FAILURE() << "the boot reached the login window with nowhere to unpack its content";
  } catch (const engine::testing::DriverError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("the boot stopped at its question \"The content could not be prepared:"), std::string::npos)
        << message;
    EXPECT_NE(message.find("StreamingAssets"), std::string::npos) << "the question says what failed: " << message;
  }
}

}  // namespace
}  // namespace LumoGame::testing
