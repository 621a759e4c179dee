/*
 * Checks how long an emoji stays over an actor, and that a new one restarts the time while an
 * unknown id changes nothing. The fixture adds the display component to an actor and steps two
 * frames so that it can start. The tests then hand it emoji ids and let time pass by stepping
 * frames.
 */
#include "GameLogic/social/chat/EmjioDisplay.h"

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/core/Time.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"

namespace LumoGame {
namespace {

class EmjioDisplayTest : public testing::UITest {
 protected:
  EmjioDisplayTest() : root(world.CreateNode("root")), actor(root.GetTransform()) {
    emoji = actor.AddCmpt<EmjioDisplay>();
    driver.Step(2);  // the component starts and makes its display
  }
  ~EmjioDisplayTest() override { actor.OnDestroy(); }

  // Turns seconds into frames: at a target of 60, or with none set, two seconds are 120 steps.
  void Seconds(int seconds) {
    const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
    driver.Step(seconds * fps);
  }

  engine::Node& root;
  UIActorModel actor;
  EmjioDisplay* emoji = nullptr;
};

TEST_F(EmjioDisplayTest, AnEmojiShowsForTheParameterSecondsAndANewOneRestartsTheCount) {
  EXPECT_EQ(emoji->DisplayObject(), nullptr) << "no display before the first emoji";
  emoji->HandEmjio(2);
  ASSERT_NE(emoji->DisplayObject(), nullptr);
  EXPECT_TRUE(emoji->IsShow());
  EXPECT_TRUE(emoji->DisplayObject()->ActiveSelf());
  EXPECT_EQ(emoji->EmojiId, 2);
  Seconds(2);
  emoji->HandEmjio(1);  // two seconds in: the second emoji stays its own full three seconds
  Seconds(2);
  EXPECT_TRUE(emoji->IsShow());
  EXPECT_EQ(emoji->EmojiId, 1);
  // Four seconds after the second emoji, past its three.
  Seconds(2);
  EXPECT_FALSE(emoji->IsShow());
  EXPECT_FALSE(emoji->DisplayObject()->ActiveSelf());
}

TEST_F(EmjioDisplayTest, AnUnknownEmojiChangesNothing) {
  emoji->HandEmjio(1);
  emoji->HandEmjio(99);
  EXPECT_EQ(emoji->EmojiId, 1);
  EXPECT_TRUE(emoji->IsShow());
}

}  // namespace
}  // namespace LumoGame
