// The forge's answers on the veteran's stored role: what each request spends and changes, and that a refusal
// leaves the role exactly as it was; and the console's lines that grant pieces and clear the bag.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/rules/StageProgress.h"
#include "tools/devserver/DrawChances.h"
#include "tools/devserver/HandlerFixture.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

using ResDef::TextDefine;

// The sword and the ring are ids of single stored pieces, matched against `gid`, while the ruby
// and the ore are item ids. A request that names a stack by its GID therefore goes through
// `StackOf`, and one that names an item, such as `UseItemID`, takes the constant directly.
constexpr uint32_t kSword = 100001, kRing = 100002, kRuby = 4001, kOre = 2001;

class ForgeHandlersTest : public devserver::testing::HandlerTest {
 public:
  // Returns a reference into the role passed in, so an edit made inside `Change` lands in the role
  // being stored, while one made on a copy from `Role()` stays in that copy. The piece must be in
  // `equips`: the search result is dereferenced without a test for the end.
  static devserver::StoredEquip& Piece(devserver::StoredRole& role, uint32_t gid) {
    return *std::find_if(role.equips.begin(), role.equips.end(), [&](const auto& e) { return e.gid == gid; });
  }
};

TEST_F(ForgeHandlersTest, ARubyGoesIntoTheOpenHoleForOneHeldAndComesBack) {
  // Taken before the stone goes in, so the last check can show that removal undoes the whole gain
  // and not just part of it.
  const uint32_t fight = devserver::EquipFight(Role());
  // The request names the ruby's stack in the bag, but the hole stores the item id, which is why
  // the check below compares with `kRuby` itself.
  Send(net::CSEquipInlayReq{.ItemGID = kSword, .StoneGID = StackOf(kRuby), .HoleID = 1});
  devserver::StoredRole role = Role();
  EXPECT_EQ(Piece(role, kSword).stones.at(1), kRuby);
  // The veteran holds two rubies: one is left after the inlay, and the removal brings the count
  // back to two.
  EXPECT_EQ(devserver::ItemCount(role, kRuby), 1u);
  EXPECT_GT(devserver::EquipFight(role), fight);

  Send(net::CSEquipRemoveStoneReq{.ItemGID = kSword, .EquipHoleID = 1});
  role = Role();
  // An emptied hole loses its entry in `stones`; an entry left behind with id 0 would fail here.
  EXPECT_TRUE(Piece(role, kSword).stones.empty());
  EXPECT_EQ(devserver::ItemCount(role, kRuby), 2u);
  EXPECT_EQ(devserver::EquipFight(role), fight);
}

// A step pays the row of the level it starts from, the price the forge shows: a piece never levelled pays its
// level-0 row (nothing), the next step 100 gold, and the grade's cap refuses the third.
TEST_F(ForgeHandlersTest, ALevelStepPaysThePriceOfTheLevelItStartsFrom) {
  // Level, quality and gold are all set here so that the figures below do not depend on the
  // veteran's stored sword.
  Change([](devserver::StoredRole& role) {
    Piece(role, kSword).level = 0;
    Piece(role, kSword).quality = 1;
    role.gold = 1000;
  });
  // Level and gold expected after each request, running on from one another: 1000 - 0 = 1000 at
  // level 1, 1000 - 100 = 900 at level 2, then the same pair again because the third request is
  // refused.
  const struct {
    uint32_t level;
    uint32_t gold;
  } steps[] = {{1, 1000}, {2, 900}, {2, 900}};
  for (const auto& step : steps) {
    Send(net::CSUpEquipLevelReq{.ItemGID = kSword});
    devserver::StoredRole role = Role();
    EXPECT_EQ(Piece(role, kSword).level, step.level);
    EXPECT_EQ(role.gold, step.gold) << "at level " << step.level;
  }
}

TEST_F(ForgeHandlersTest, RefusedRequestsChangeNothing) {
  // Keeps the role short of weapon souls, which the reforge case below needs in order to be
  // refused.
  Change([](devserver::StoredRole& role) { role.qiHun = 100; });
  const uint32_t ore = StackOf(kOre);
  // Each case breaks one condition of its request. The cases run one after another on the same
  // stored role, with no reset between them, so each relies on the earlier ones having changed
  // nothing.
  const struct {
    const char* what;
    std::function<void(ForgeHandlersTest&)> send;
  } cases[] = {
      {"a closed hole",
       [](auto& t) { t.Send(net::CSEquipInlayReq{.ItemGID = kSword, .StoneGID = t.StackOf(kRuby), .HoleID = 3}); }},
      {"a hole the piece lacks",
       [](auto& t) { t.Send(net::CSEquipInlayReq{.ItemGID = kRing, .StoneGID = t.StackOf(kRuby), .HoleID = 1}); }},
      {"ore for a gem",
       [ore](auto& t) { t.Send(net::CSEquipInlayReq{.ItemGID = kSword, .StoneGID = ore, .HoleID = 1}); }},
      {"a stack past the bag",
       [](auto& t) { t.Send(net::CSEquipInlayReq{.ItemGID = kSword, .StoneGID = 999, .HoleID = 1}); }},
      {"an empty hole removed",
       [](auto& t) { t.Send(net::CSEquipRemoveStoneReq{.ItemGID = kSword, .EquipHoleID = 1}); }},
      {"another role's piece", [](auto& t) { t.Send(net::CSEquipReforgeReq{.ItemGID = 999}); }},
      {"too few weapon souls", [](auto& t) { t.Send(net::CSEquipReforgeReq{.ItemGID = kSword}); }},
      {"a common piece re-rolled", [](auto& t) { t.Send(net::CSEquipXilianReq{.ItemGID = kSword}); }},
      {"no re-roll to keep", [](auto& t) { t.Send(net::CSDealXilianResultReq{.ItemGID = kRing, .Agree = 1}); }},
      {"a material the step does not take",
       [](auto& t) { t.Send(net::CSEquipUpStarLvReq{.ItemGID = kSword, .UseItemID = kRuby}); }},
      {"compounding with too few gems", [](auto& t) { t.Send(net::CSItemComposeReq{.ItemID = kRuby, .ItemCnt = 1}); }},
      {"compounding a negative count", [](auto& t) { t.Send(net::CSItemComposeReq{.ItemID = kRuby, .ItemCnt = -2}); }},
  };
  for (const auto& c : cases) {
    // Read anew for each case, so a change is reported under the label of the request that made it
    // and not again under the later ones.
    const devserver::StoredRole before = Role();
    c.send(*this);
    const devserver::StoredRole after = Role();
    EXPECT_EQ(after.qiHun, before.qiHun) << c.what;
    EXPECT_EQ(after.gold, before.gold) << c.what;
    EXPECT_EQ(devserver::ItemCount(after, kRuby), devserver::ItemCount(before, kRuby)) << c.what;
    EXPECT_EQ(devserver::ItemCount(after, kOre), devserver::ItemCount(before, kOre)) << c.what;
    // The fight value stands in for comparing the pieces field by field; a stone wrongly set, for
    // example, would raise it.
    EXPECT_EQ(devserver::EquipFight(after), devserver::EquipFight(before)) << c.what;
    EXPECT_EQ(after.forgeRolls, before.forgeRolls) << c.what;
  }
}

TEST_F(ForgeHandlersTest, ReforgingPaysWeaponSoulsAndTakesTheNextPrefixThenQuality) {
  // Prefix 4 is the last of its quality, so the next reforge must carry over: quality 1, prefix 4
  // becomes quality 2, prefix 1. The reforge after that moves only to prefix 2.
  Change([](devserver::StoredRole& role) { Piece(role, kSword).prefix = 4; });
  const uint32_t souls = Role().qiHun;
  Send(net::CSEquipReforgeReq{.ItemGID = kSword});
  devserver::StoredRole role = Role();
  EXPECT_EQ(Piece(role, kSword).quality, 2);
  EXPECT_EQ(Piece(role, kSword).prefix, 1);
  EXPECT_EQ(role.qiHun, souls - 275);  // the price of quality 1, prefix 4
  Send(net::CSEquipReforgeReq{.ItemGID = kSword});
  role = Role();
  EXPECT_EQ(Piece(role, kSword).prefix, 2);
  EXPECT_EQ(role.qiHun, souls - 275 - 300);
  // The piece adds up the souls spent on it over both steps: 275 + 300 = 575.
  EXPECT_EQ(Piece(role, kSword).reforgeQiHun, 575);
}

TEST_F(ForgeHandlersTest, AReRollWaitsForTheChoiceAndOnlyKeepingReplacesTheAttributes) {
  const auto old = Role();
  Send(net::CSEquipXilianReq{.ItemGID = kRing});
  devserver::StoredRole role = Role();
  // The new attributes wait in `rerolled` beside the current ones, and the 200 gold is already
  // gone at this point, before either choice is made.
  ASSERT_TRUE(Piece(role, kRing).rerolled.has_value());
  EXPECT_EQ(role.gold, old.gold - 200);
  // Declining drops the waiting roll and must leave the ring's own two attributes, the first still
  // worth 12.
  Send(net::CSDealXilianResultReq{.ItemGID = kRing, .Agree = 0});
  role = Role();
  EXPECT_FALSE(Piece(role, kRing).rerolled.has_value());
  EXPECT_EQ(Piece(role, kRing).extras.size(), 2u);
  EXPECT_FLOAT_EQ(Piece(role, kRing).extras[0].value, 12);

  Send(net::CSEquipXilianReq{.ItemGID = kRing});
  role = Role();
  // Copied out before the answer is sent, because `role` is read anew afterwards and the kept
  // attributes have to be compared with what was offered.
  const auto rolled = *Piece(role, kRing).rerolled;
  Send(net::CSDealXilianResultReq{.ItemGID = kRing, .Agree = 1});
  role = Role();
  ASSERT_EQ(Piece(role, kRing).extras.size(), rolled.size());
  EXPECT_FLOAT_EQ(Piece(role, kRing).extras[0].value, rolled[0].value);
}

TEST_F(ForgeHandlersTest, StarUpAllRepeatsUntilTheStarRisesAndCompoundingMakesTheNextGem) {
  const auto old = Role();
  // With `IsAuto` one request goes on trying until the star rises. How many attempts that takes is
  // down to the draws, so the checks below test the price per attempt and not a fixed total.
  Send(net::CSEquipUpStarLvReq{.ItemGID = kSword, .UseItemID = kOre, .IsAuto = 1});
  devserver::StoredRole role = Role();
  EXPECT_EQ(Piece(role, kSword).starLv, 1u);
  const uint32_t spent = devserver::ItemCount(old, kOre) - devserver::ItemCount(role, kOre);
  EXPECT_GT(spent, 0u);
  // An attempt costs 2 ore and 500 gold. Three attempts, for instance, would take 6 ore and 6 / 2
  // * 500 = 1500 gold.
  EXPECT_EQ(spent % 2, 0u);
  EXPECT_EQ(old.gold - role.gold, spent / 2 * 500);

  // Brings the two held rubies to three, the number that makes one gem of the next kind, item
  // 4002. With only two the same request is among the refused ones above.
  Change([](devserver::StoredRole& r) { devserver::GiveItems(r, kRuby, 1); });
  Send(net::CSItemComposeReq{.ItemID = kRuby, .ItemCnt = 1});
  role = Role();
  EXPECT_EQ(devserver::ItemCount(role, kRuby), 0u);
  EXPECT_EQ(devserver::ItemCount(role, 4002), 1u);
}

// Each star attempt draws afresh: with iron ore half of them raise the star (5000 in 10000), and as often right
// after a rise as after a miss.
TEST_F(ForgeHandlersTest, StarAttemptsSucceedAsOftenAsTheirChanceSays) {
  std::vector<bool> risen;
  for (int i = 0; i < 1500; ++i) {
    // Every round starts from the same star and wish value, so earlier misses cannot shift the
    // odds. The 2 ore and 500 gold are one attempt's price, which keeps all 1500 rounds payable.
    Change([](devserver::StoredRole& r) {
      Piece(r, kSword).starLv = 0;
      Piece(r, kSword).wishVal = 0;
      devserver::GiveItems(r, kOre, 2);
      r.gold += 500;
    });
    Send(net::CSEquipUpStarLvReq{.ItemGID = kSword, .UseItemID = kOre});
    devserver::StoredRole role = Role();
    risen.push_back(Piece(role, kSword).starLv == 1);
  }
  // The outcomes are handed over in the order they were drawn; without that order, success after a
  // rise could not be told from success after a miss.
  devserver::testing::ExpectDrawsAsTheirChance(risen, 0.5, 0.1);
}

TEST_F(ForgeHandlersTest, ConsoleLinesGrantWholePiecesAndClearOnlyTheBag) {
  service_.SetGmAllowed(true);
  const size_t pieces = Role().equips.size();
  // Only the last line grants anything. A count of 2 makes two separate pieces, not one entry with
  // a count, hence `pieces + 2` below.
  for (const char* line : {"additem 0", "additem 5001", "additem 5202 2"}) Send(net::CSGMReq{.input = line});
  devserver::StoredRole role = Role();
  ASSERT_EQ(role.equips.size(), pieces + 2) << "the battle's own weapon rows are no item";
  std::vector<uint32_t> gids;
  for (const auto& piece : role.equips) gids.push_back(piece.gid);
  // `adjacent_find` sees only neighbours, so the ids must be sorted before it can find every
  // duplicate.
  std::sort(gids.begin(), gids.end());
  EXPECT_EQ(std::adjacent_find(gids.begin(), gids.end()), gids.end()) << "each granted piece has its own id";
  // Granted pieces are appended, so those from the old size onwards are the new ones. Position 0
  // marks them as not worn, which is why `clearbag` takes them and leaves the sword and the ring.
  for (size_t i = pieces; i < role.equips.size(); ++i) {
    EXPECT_EQ(role.equips[i].itemId, 5202u);
    EXPECT_EQ(role.equips[i].position, 0);
  }

  Send(net::CSGMReq{.input = "clearbag"});
  role = Role();
  EXPECT_TRUE(role.items.empty());
  std::vector<uint32_t> kept;
  for (const auto& piece : role.equips) kept.push_back(piece.gid);
  EXPECT_EQ(kept, (std::vector<uint32_t>{kSword, kRing})) << "the worn pieces stay";
}

// The bag the client holds: the login's bag block, then each pushed block merged into it, where an entry of
// count 0 leaves the bag.
void MergeBag(std::map<uint32_t, uint32_t>& bag, const net::CSBagData& block) {
  // A pushed count replaces the held one and is not added to it: an entry of 3 for a stack of 5
  // leaves 3. Stacks the block does not name stay as they were.
  for (const net::CSItemData& item : block.ItemData) {
    if (item.StackCnt == 0) {
      bag.erase(item.ItemGID);
    } else {
      bag[item.ItemGID] = item.StackCnt;
    }
  }
}

TEST_F(ForgeHandlersTest, TheClearedBagReachesTheClientEmpty) {
  service_.SetGmAllowed(true);
  auto player = std::make_shared<devserver::testing::RecordingConnection>(service_);
  player->uin = uin_;
  player->worldId = 1;
  const auto ask = [&](auto req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    // The context is given `*player`, so the answers and pushes are recorded there for `Received`
    // to return.
    devserver::GameContext context{*player, accounts_, pkg};
    service_.HandlerOf(decltype(req)::kCmd)(context);
  };
  // Granted before the login, so that the login's bag block already lists the two pieces and the
  // clearing has to remove pieces as well as goods.
  ask(net::CSGMReq{.input = "additem 5202 2"});
  ask(net::CSRoleLoginReq{.RoleID = Role().roleId});
  const auto logins = player->Received<net::CSRoleLoginRes>();
  ASSERT_EQ(logins.size(), 1u);
  std::map<uint32_t, uint32_t> bag;
  MergeBag(bag, *logins[0].RoleData.BagData);
  ASSERT_GT(bag.size(), 2u) << "goods and the two granted pieces";

  ask(net::CSGMReq{.input = "clearbag"});
  const auto pushes = player->Received<net::CSNotifyRoleDataDirty>();
  ASSERT_FALSE(pushes.empty());
  // Only the last push is merged, so that one block must carry a count of 0 for each entry the
  // login listed. An entry merely left out would stay in the client's map.
  MergeBag(bag, *pushes.back().RoleData.BagData);
  EXPECT_TRUE(bag.empty()) << bag.size() << " entries left in the client's bag";
  EXPECT_EQ(pushes.back().RoleData.EquipData->EquipList.size(), 2u) << "the worn pieces stay worn";
  service_.Forget(player.get());
}

TEST_F(ForgeHandlersTest, ConsoleLinesTeachAnArtAddWeaponSoulsAndOpenTheWholeRoad) {
  service_.SetGmAllowed(true);
  const devserver::StoredRole before = Role();
  for (const char* line : {"addwuxue 103", "addwuxue 103", "addwuxue 999", "addmoney 8 500", "unlockalllevel"}) {
    Send(net::CSGMReq{.input = line});
  }
  const devserver::StoredRole role = Role();
  ASSERT_EQ(role.arts.size(), before.arts.size() + 1) << "one new art, learnt once; an unknown one is refused";
  EXPECT_EQ(role.arts.back().id, 103u);
  EXPECT_EQ(role.arts.back().level, 1u);
  EXPECT_EQ(role.qiHun, before.qiHun + 500);
  // Counts the stages visited, since an empty unlock list would otherwise pass the loop without a
  // single check.
  size_t stages = 0;
  for (const auto& chapter : devserver::LevelDataOf(role).UnlockList) {
    for (const auto& stage : chapter.UnlockLevelList) {
      EXPECT_GT(stage.FinLevelCnt, 0) << stage.LevelID;
      ++stages;
    }
  }
  EXPECT_GE(stages, 5u) << "both chapters of the road";
  EXPECT_EQ(role.exp, before.exp) << "opening the road pays no experience";
}

TEST_F(ForgeHandlersTest, TheExperienceLineRaisesTheLevelAlongTheLevelTable) {
  service_.SetGmAllowed(true);
  const devserver::StoredRole before = Role();
  for (const char* line : {"addexp", "addexp -5", "addexp many"}) Send(net::CSGMReq{.input = line});
  EXPECT_EQ(Role().exp, before.exp) << "a line without an amount changes nothing";
  EXPECT_EQ(Role().level, before.level);
  // The amount is above the signed 32-bit maximum of 2147483647 but within the unsigned one of
  // 4294967295, so it has to be read as unsigned.
  Send(net::CSGMReq{.input = "addexp 4000000000"});
  const devserver::StoredRole role = Role();
  EXPECT_GT(role.level, before.level);
  // The expected result comes from running `AddExp` on a copy of the earlier role, so the test
  // holds no figures of its own from the level table.
  devserver::StoredRole expected = before;
  devserver::AddExp(expected, 4000000000u);
  EXPECT_EQ(role.level, expected.level) << "as a won battle's experience raises it";
  EXPECT_EQ(role.exp, expected.exp);
}

}  // namespace
