/*
 * Checks that ZavObjectCompare finds differences in lists, pointers, structs and commands and
 * describes them in the error text. One error string is reused throughout, so it is read only
 * after a failed comparison.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/ZavObjectCompare.h"
#include "GameProto/battle/FrameCmd.h"

namespace BattleCore {
namespace {

TEST(ZavObjectCompare, GivesTheFirstDifferenceWithItsReason) {
  std::string error;
  EXPECT_FALSE(ZavObjectCompare::Compare(std::vector<int>{1}, std::vector<int>{1, 2}, error));
  EXPECT_EQ(error, "list count compare: 1, 2");
  // Two maps with one entry each compare equal although both key and value differ.
  EXPECT_TRUE(ZavObjectCompare::Compare(std::map<int, int>{{1, 2}}, std::map<int, int>{{3, 4}}, error));
  EXPECT_FALSE(ZavObjectCompare::Compare(std::shared_ptr<int>(), std::make_shared<int>(1), error));
  EXPECT_EQ(error, "null compare");

  BattleStepFrameOnePlayer a{.ActorID = 3, .CmdData = {}};
  BattleStepFrameOnePlayer b = a;
  EXPECT_TRUE(ZavObjectCompare::Compare(a, b, error));
  b.ActorID = 4;
  EXPECT_FALSE(ZavObjectCompare::Compare(a, b, error));
  EXPECT_EQ(error, "value compare: 3, 4");

  BattleFrameCmd move, skill;
  // Only the payload is set and the Type fields stay alike, so the difference found is the kind of
  // payload held.
  move.Data.Member.emplace<FrameCmdMove>();
  skill.Data.Member.emplace<FrameCmdSkill>();
  EXPECT_FALSE(ZavObjectCompare::Compare(move, skill, error));
  EXPECT_EQ(error, "type compare: 1,4");

  FrameCmdActorOperateOrder x{}, y{};
  y.Param2 = FP::Half;
  EXPECT_FALSE(ZavObjectCompare::Compare(x, y, error));
  // The first two parameters are equal, so the text shows the zero and the half of Param2.
  EXPECT_EQ(error, "value compare: 0, 0.5");
}

}  // namespace
}  // namespace BattleCore
