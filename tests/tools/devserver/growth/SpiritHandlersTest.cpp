// The spirit answers on the veteran's stored role: what each request pays and changes, and that a refusal leaves
// the role exactly as it was.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameProto/net/Spirit.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

using devserver::ItemCount;
using devserver::StoredRole;
using devserver::StoredSpirit;

// Sends spirit requests through the fixture and judges them by the role stored afterwards, not by
// the answers. Accepted requests are checked against exact prices and new values, while refused
// ones run through a table that compares the role before and after each. Within a test the order
// of sends matters, because later expectations build on what earlier requests left behind. Where
// the starting role lacks a situation, the stored role is edited directly before the request goes
// out.
constexpr uint32_t kSpiritOre = 2001, kSpiritSeal = 7101, kEssence = 7102, kHareSoul = 7113;
constexpr uint32_t kFox = 1, kCraneSpirit = 2, kHare = 3, kSpiritStarDust = 40103;

class SpiritHandlersTest : public devserver::testing::HandlerTest {
 public:
  // The result points into the given role's own list, or is null when the id is not there, so it
  // must not outlive that role. Spirit(Role(), id)->worn works because a temporary lives to the
  // end of the full expression; keeping the pointer from such a call would not.
  static const StoredSpirit* Spirit(const StoredRole& role, uint32_t id) {
    auto found = std::find_if(role.spirits.begin(), role.spirits.end(), [&](const auto& s) { return s.id == id; });
    return found == role.spirits.end() ? nullptr : &*found;
  }
};

TEST_F(SpiritHandlersTest, ActivatingPaysTheItemsAndGivesLevelOneStarOne) {
  Send(net::CSActivateSpiritReq{.SpiritID = kHare});
  StoredRole role = Role();
  // Has to be an ASSERT: a missing hare gives a null pointer, which the next lines dereference.
  ASSERT_NE(Spirit(role, kHare), nullptr);
  EXPECT_EQ(Spirit(role, kHare)->level, 1u);
  EXPECT_EQ(Spirit(role, kHare)->star, 1u);
  EXPECT_FALSE(Spirit(role, kHare)->worn);
  EXPECT_EQ(ItemCount(role, kHareSoul), 0u);
}

TEST_F(SpiritHandlersTest, OnlyAsManySpiritsFightAsTheParameterAllows) {
  Send(net::CSWearSpiritReq{.SpiritID = kCraneSpirit});  // the fox already fights, and one may
  EXPECT_FALSE(Spirit(Role(), kCraneSpirit)->worn);
  // Resting the fox frees the one fighting place. The crane's request is then repeated unchanged,
  // which shows that the limit held it back before and not the crane itself.
  Send(net::CSUnWearSpiritReq{.SpiritID = kFox});
  Send(net::CSWearSpiritReq{.SpiritID = kCraneSpirit});
  EXPECT_FALSE(Spirit(Role(), kFox)->worn);
  EXPECT_TRUE(Spirit(Role(), kCraneSpirit)->worn);
}

TEST_F(SpiritHandlersTest, LevelAndStarPayTheCurrentRows) {
  const StoredRole before = Role();
  Send(net::CSSpiritUpLvReq{.SpiritID = kFox});
  StoredRole role = Role();
  EXPECT_EQ(Spirit(role, kFox)->level, 2u);
  EXPECT_EQ(ItemCount(role, kSpiritOre), ItemCount(before, kSpiritOre) - 2);
  // Read before the star request is sent, so the 500 gold is the price of the level alone.
  EXPECT_EQ(role.gold, before.gold - 500);

  Send(net::CSSpiritUpStarReq{.SpiritID = kFox, .UseItemID = kSpiritOre});
  // The role is a copy taken at one moment, so it is read again after each request.
  role = Role();
  EXPECT_EQ(Spirit(role, kFox)->star, 2u);
  // Counted from before both requests: 2 ore for the level and 1 for the star make 3.
  EXPECT_EQ(ItemCount(role, kSpiritOre), ItemCount(before, kSpiritOre) - 3);
}

TEST_F(SpiritHandlersTest, ASkillMovesBetweenBagAndSlotAndKeepsItsLevel) {
  Send(net::CSSpiritEquipSkillReq{.SkillID = 101, .SkillSlot = 1});
  StoredRole role = Role();
  // The slot states these tests meet are 0 for locked, 1 for open and empty, and 2 for holding a
  // skill.
  EXPECT_EQ(role.spiritSlots.at(1).state, 2);
  EXPECT_EQ(role.spiritSlots.at(1).skillId, 101u);
  // The skill's entry leaves the bag altogether while the slot holds it; it does not stay behind
  // with a zero.
  EXPECT_EQ(role.spiritSkills.count(101), 0u);

  Send(net::CSSpiritSkillUpLvReq{.SkillID = 101});
  role = Role();
  // The request names only the skill, so the handler has to find it in the slot, as the bag no
  // longer lists it.
  EXPECT_EQ(role.spiritSlots.at(1).skillLevel, 2u);
  EXPECT_EQ(ItemCount(role, kEssence), 4u);

  Send(net::CSSpiritUnEquipSkillReq{.SkillSlot = 1});
  role = Role();
  EXPECT_EQ(role.spiritSlots.at(1).state, 1);
  // The bag maps a skill's id to its level, so the 2 reached in the slot must come back with it. A
  // missing entry makes at() throw, which fails the test too.
  EXPECT_EQ(role.spiritSkills.at(101), 2u);
}

TEST_F(SpiritHandlersTest, SealsFeedALockedSlotUntilItOpens) {
  Send(net::CSSpiritUnlockSkillSlotReq{.ItemID = kSpiritSeal, .SkillSlot = 2});
  EXPECT_EQ(Role().spiritSlots.at(2).progress, 80);
  EXPECT_EQ(Role().spiritSlots.at(2).state, 0);
  Send(net::CSSpiritUnlockSkillSlotReq{.ItemID = kSpiritSeal, .SkillSlot = 2});
  const StoredRole role = Role();
  // The first seal left 80 and a locked slot; the second brings it to 100, and only then does the
  // state turn from 0 to 1.
  EXPECT_EQ(role.spiritSlots.at(2).progress, 100);
  EXPECT_EQ(role.spiritSlots.at(2).state, 1);
  EXPECT_EQ(ItemCount(role, kSpiritSeal), 1u);
}

TEST_F(SpiritHandlersTest, AFormationTakesSpiritsThatMeetItAndReplacesInPlace) {
  Send(net::CSSpiritAddFormatReq{.FormatID = 1, .SpiritID = kCraneSpirit, .ReplaceSpiritID = 0});
  EXPECT_EQ(Role().spiritFormats.at(1), (std::vector<uint32_t>{kFox, kCraneSpirit}));
  // Puts the hare straight into the store with its other fields at their defaults, so this test
  // does not depend on activation or its price.
  Change([](StoredRole& role) { role.spirits.push_back({.id = kHare}); });
  Send(net::CSSpiritAddFormatReq{.FormatID = 1, .SpiritID = kHare, .ReplaceSpiritID = kFox});
  // The hare takes the fox's place at the front. The vectors compare in order, so removing the fox
  // and appending the hare would fail here.
  EXPECT_EQ(Role().spiritFormats.at(1), (std::vector<uint32_t>{kHare, kCraneSpirit}));
}

TEST_F(SpiritHandlersTest, RefusedRequestsChangeNothing) {
  Change([](StoredRole& role) {  // the crane at its last level and below every formation's star
    role.spirits[1].level = 2;
    role.spirits[1].star = 0;
  });
  const struct {
    const char* what;
    // The fixture comes in as a parameter, so the lambdas capture nothing and each request goes
    // out only when the loop calls it.
    std::function<void(SpiritHandlersTest&)> send;
  } cases[] = {
      {"an unknown spirit", [](auto& t) { t.Send(net::CSActivateSpiritReq{.SpiritID = 99}); }},
      {"an owned spirit activated", [](auto& t) { t.Send(net::CSActivateSpiritReq{.SpiritID = kFox}); }},
      {"a negative spirit", [](auto& t) { t.Send(net::CSActivateSpiritReq{.SpiritID = -1}); }},
      {"an unowned spirit worn", [](auto& t) { t.Send(net::CSWearSpiritReq{.SpiritID = kHare}); }},
      {"a resting spirit taken off", [](auto& t) { t.Send(net::CSUnWearSpiritReq{.SpiritID = kCraneSpirit}); }},
      {"past the last level", [](auto& t) { t.Send(net::CSSpiritUpLvReq{.SpiritID = kCraneSpirit}); }},
      {"a star with an item it does not take",
       [](auto& t) { t.Send(net::CSSpiritUpStarReq{.SpiritID = kFox, .UseItemID = kSpiritSeal}); }},
      {"a star with too little star dust",
       [](auto& t) { t.Send(net::CSSpiritUpStarReq{.SpiritID = kFox, .UseItemID = kSpiritStarDust}); }},
      {"a skill not in the bag", [](auto& t) { t.Send(net::CSSpiritEquipSkillReq{.SkillID = 103, .SkillSlot = 1}); }},
      {"a skill into a locked slot",
       [](auto& t) { t.Send(net::CSSpiritEquipSkillReq{.SkillID = 101, .SkillSlot = 2}); }},
      {"a negative slot", [](auto& t) { t.Send(net::CSSpiritEquipSkillReq{.SkillID = 101, .SkillSlot = -1}); }},
      {"an empty slot emptied", [](auto& t) { t.Send(net::CSSpiritUnEquipSkillReq{.SkillSlot = 1}); }},
      {"a skill held nowhere raised", [](auto& t) { t.Send(net::CSSpiritSkillUpLvReq{.SkillID = 103}); }},
      {"an open slot unlocked",
       [](auto& t) { t.Send(net::CSSpiritUnlockSkillSlotReq{.ItemID = kSpiritSeal, .SkillSlot = 1}); }},
      {"a slot fed ore",
       [](auto& t) { t.Send(net::CSSpiritUnlockSkillSlotReq{.ItemID = kSpiritOre, .SkillSlot = 2}); }},
      {"a formation below its star",
       [](auto& t) {
         // The same request is accepted in the formation test above; here the star of 0 set at the
         // start makes the difference.
         t.Send(net::CSSpiritAddFormatReq{.FormatID = 1, .SpiritID = kCraneSpirit, .ReplaceSpiritID = 0});
       }},
      {"a formation below its quality",
       [](auto& t) { t.Send(net::CSSpiritAddFormatReq{.FormatID = 2, .SpiritID = kFox, .ReplaceSpiritID = 0}); }},
      {"replacing a spirit not placed",
       [](auto& t) { t.Send(net::CSSpiritAddFormatReq{.FormatID = 1, .SpiritID = kFox, .ReplaceSpiritID = kHare}); }},
      {"a negative formation",
       [](auto& t) {
         t.Send(net::CSSpiritAddFormatReq{.FormatID = -1, .SpiritID = kCraneSpirit, .ReplaceSpiritID = 0});
       }},
  };
  for (const auto& c : cases) {
    // Taken anew for each case, since all of them run on one role: a case that did change
    // something is reported under its own name and does not fail those after it.
    const StoredRole before = Role();
    c.send(*this);
    const StoredRole after = Role();
    EXPECT_EQ(after.gold, before.gold) << c.what;
    for (uint32_t item : {kSpiritOre, kSpiritSeal, kEssence, kSpiritStarDust})
      EXPECT_EQ(ItemCount(after, item), ItemCount(before, item)) << c.what;
    // The sizes must match before the loop indexes both lists by the same position.
    ASSERT_EQ(after.spirits.size(), before.spirits.size()) << c.what;
    for (size_t i = 0; i < after.spirits.size(); ++i) {
      EXPECT_EQ(after.spirits[i].level, before.spirits[i].level) << c.what;
      EXPECT_EQ(after.spirits[i].star, before.spirits[i].star) << c.what;
      EXPECT_EQ(after.spirits[i].worn, before.spirits[i].worn) << c.what;
    }
    EXPECT_EQ(after.spiritSkills, before.spiritSkills) << c.what;
    EXPECT_EQ(after.spiritFormats, before.spiritFormats) << c.what;
    EXPECT_EQ(after.spiritSlots.size(), before.spiritSlots.size()) << c.what;
  }
}

}  // namespace
