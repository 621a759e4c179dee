// The formations' answers on the veteran's stored role (Crane Wing at star 1, level 1 with volume 101 in slot 0;
// Eight Gates; volumes 102 once, 103 three times, 105 once; 30 chips): what each request pays and changes, and that
// a refusal leaves the role as it was.

#include <gtest/gtest.h>

#include "GameProto/net/Formation.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

// Sends formation requests through the fixture and judges them by the stored role alone, not by
// the answers the client gets. A test sets its starting point with Change, calls Send, then reads
// the result back through Role or Crane. GoogleTest builds a new fixture for each test, but inside
// one test every request works on what the previous one left, so the order of the calls is part of
// the expected numbers.
constexpr uint32_t kCrane = 1, kGates = 2, kHeaven = 3, kLotus = 5, kHidden = 6;
constexpr uint32_t kWakingJade = 6510, kManual = 6511;

class FormationHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  // Searches by id and returns null when the role does not hold the formation. The pointer leads
  // into the role passed in, so it is valid only while that role lives and its formations are not
  // changed.
  const devserver::StoredFormation* Formation(const devserver::StoredRole& role, uint32_t id) {
    for (const auto& f : role.formations) {
      if (f.id == id) return &f;
    }
    return nullptr;
  }
  // Returns a copy, so the result outlives the role it was read from. The role must hold Crane
  // Wing, since the pointer is followed without a check.
  devserver::StoredFormation Crane() { return *Formation(Role(), kCrane); }
};

TEST_F(FormationHandlersTest, ActivationFollowsThePredecessorsStarAndNeverReachesAHiddenOne) {
  Send(net::CSZhenFaActivateReq{.ZhanFaID = kHeaven});  // Eight Gates is below two stars
  Send(net::CSZhenFaActivateReq{.ZhanFaID = kHidden});
  Send(net::CSZhenFaActivateReq{.ZhanFaID = kGates});  // already held
  // One count covers all three refusals: a wrong activation or a second Eight Gates would make it
  // three.
  EXPECT_EQ(Role().formations.size(), 2u);
  // Index 0 is Crane Wing, the stored role's first formation.
  Change([](devserver::StoredRole& r) { r.formations[0].star = 2; });
  Send(net::CSZhenFaActivateReq{.ZhanFaID = kLotus});
  // The role is kept in a local because the pointer found next leads into it.
  const devserver::StoredRole role = Role();
  const devserver::StoredFormation* lotus = Formation(role, kLotus);
  ASSERT_NE(lotus, nullptr);
  EXPECT_EQ(lotus->star, 1u);
  EXPECT_EQ(lotus->level, 1u);
}

TEST_F(FormationHandlersTest, AHeldVolumeGoesIntoTheSlotThatNeedsItOnce) {
  Send(net::CSZhenFaInsetReq{.ZhanFaID = kCrane, .Slot = 2});  // the step needs nothing there
  Send(net::CSZhenFaInsetReq{.ZhanFaID = kCrane, .Slot = 0});  // already set
  // Still the one volume of slot 0, so neither request added an entry.
  EXPECT_EQ(Crane().inset.size(), 1u);
  Send(net::CSZhenFaInsetReq{.ZhanFaID = kCrane, .Slot = 1});
  EXPECT_EQ(Crane().inset.at(1), 102u);
  // Using up the last unit removes the volume's entry instead of leaving a zero.
  EXPECT_EQ(Role().volumes.count(102), 0u);
}

TEST_F(FormationHandlersTest, EnhancingNeedsEveryVolumeAndPaysTheStepsCost) {
  Change([](devserver::StoredRole& r) {
    // One manual and 600 gold pay for a single step, so if the refused request below took the
    // manual, the later one would fail too.
    devserver::GiveItems(r, kManual, 1);
    r.gold = 600;
  });
  Send(net::CSZhenFaEnhanceReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().level, 1u) << "slot 1 is still empty";
  Send(net::CSZhenFaInsetReq{.ZhanFaID = kCrane, .Slot = 1});
  Send(net::CSZhenFaEnhanceReq{.ZhanFaID = kCrane});
  devserver::StoredRole role = Role();
  EXPECT_EQ(Formation(role, kCrane)->level, 2u);
  // The step uses up the inlaid volumes, so the new level starts with empty slots.
  EXPECT_TRUE(Formation(role, kCrane)->inset.empty());
  EXPECT_EQ(devserver::ItemCount(role, kManual), 0u);
  // The step costs 500 gold: 600 - 500 = 100.
  EXPECT_EQ(role.gold, 100u);

  // The last level of a star leads to the next star's first; the last step of all takes nothing more.
  Change([](devserver::StoredRole& r) {
    r.formations[0] = {.id = kCrane, .star = 1, .level = 3, .inset = {{0, 101}, {1, 103}, {2, 103}, {3, 104}}};
    devserver::GiveItems(r, kManual, 2);
    r.gold = 2000;
  });
  Send(net::CSZhenFaEnhanceReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().star, 2u);
  EXPECT_EQ(Crane().level, 1u);
  // Assigning the whole formation also empties its slots, so an inlay that still found something
  // to fill would show up in the chips.
  Change([](devserver::StoredRole& r) { r.formations[0] = {.id = kCrane, .star = 2, .level = 2}; });
  Send(net::CSZhenFaEnhanceReq{.ZhanFaID = kCrane});
  Send(net::CSZhenFaAutoInsetReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().level, 2u);
  EXPECT_EQ(Role().volumeChips, 30u);
}

TEST_F(FormationHandlersTest, TheOneKeyInlayComposesWhatIsNotHeldOrChangesNothing) {
  // Step (1, 2) needs 101, 102 and 103: 102 and 103 are held, 101 costs 20 of the 30 chips.
  Change([](devserver::StoredRole& r) { r.formations[0] = {.id = kCrane, .star = 1, .level = 2}; });
  Send(net::CSZhenFaAutoInsetReq{.ZhanFaID = kCrane});
  devserver::StoredRole role = Role();
  EXPECT_EQ(Formation(role, kCrane)->inset.size(), 3u);
  EXPECT_EQ(role.volumeChips, 10u);
  EXPECT_EQ(role.volumes.count(102), 0u);
  // Three were held and one went into a slot.
  EXPECT_EQ(role.volumes.at(103), 2u);

  // Step (2, 1) needs six volumes that neither the stock nor ten chips cover: nothing is taken.
  Change([](devserver::StoredRole& r) { r.formations[0] = {.id = kCrane, .star = 2, .level = 1}; });
  Send(net::CSZhenFaAutoInsetReq{.ZhanFaID = kCrane});
  EXPECT_TRUE(Crane().inset.empty());
  EXPECT_EQ(Role().volumeChips, 10u);
  EXPECT_EQ(Role().volumes.at(105), 1u);
}

TEST_F(FormationHandlersTest, ComposingPaysTheChipsOfTheSlotsOwnVolume) {
  Send(net::CSZhenFaComposeReq{.ZhanFaID = kCrane, .VolumeID = 101, .Slot = 1});  // slot 1 needs 102
  EXPECT_EQ(Role().volumeChips, 30u);
  Send(net::CSZhenFaComposeReq{.ZhanFaID = kCrane, .VolumeID = 102, .Slot = 1});
  // Volume 102 costs 20 chips to compose: 30 - 20 = 10.
  EXPECT_EQ(Role().volumeChips, 10u);
  EXPECT_EQ(Crane().inset.at(1), 102u);
  EXPECT_EQ(Role().volumes.at(102), 1u) << "the held one stays";
}

TEST_F(FormationHandlersTest, DecomposingPaysEachUnitAndRefusesMoreThanIsHeld) {
  net::CSZhenFaDecomposeReq tooMany;
  // Only three are held, and the refusal does not pay out those three either.
  tooMany.DecomposeList = {{.VolumeID = 103, .VolumeNum = 4}};
  Send(tooMany);
  EXPECT_EQ(Role().volumes.at(103), 3u);
  net::CSZhenFaDecomposeReq req;
  req.DecomposeList = {{.VolumeID = 103, .VolumeNum = 2}, {.VolumeID = 105, .VolumeNum = 1}};
  Send(req);
  devserver::StoredRole role = Role();
  // Each 103 pays 8 chips and the 105 pays 12: 30 + 16 + 12 = 58.
  EXPECT_EQ(role.volumeChips, 30u + 2 * 8 + 12);
  EXPECT_EQ(role.volumes.at(103), 1u);
  EXPECT_EQ(role.volumes.count(105), 0u);
}

TEST_F(FormationHandlersTest, WakingTakesTheJadeOfTheCurrentLevelsRowUpToTheTop) {
  Send(net::CSZhenFaWakeUpReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().wakeUp, 0u) << "no jade held";
  Change([](devserver::StoredRole& r) { devserver::GiveItems(r, kWakingJade, 4); });
  Send(net::CSZhenFaWakeUpReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().wakeUp, 1u);
  Send(net::CSZhenFaWakeUpReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().wakeUp, 2u);
  Send(net::CSZhenFaWakeUpReq{.ZhanFaID = kCrane});
  EXPECT_EQ(Crane().wakeUp, 2u) << "the top";
  // The two successful wakings took two of the four jades, and the one refused at the top took
  // none.
  EXPECT_EQ(devserver::ItemCount(Role(), kWakingJade), 2u);
}

}  // namespace
