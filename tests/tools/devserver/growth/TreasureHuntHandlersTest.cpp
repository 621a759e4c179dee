// The treasure hunt's find on the veteran's stored role: a find without its compass or its diamonds is refused,
// takes nothing, and names what is short.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/LuckSamples.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

// Sets a role's stock, runs one find, and checks the answer's code and parameters along with what
// the role still holds. Find calls the handler directly over a recording connection that borrows
// the fixture connection's account, world and role, so the request acts for the role that Hold has
// prepared.
class TreasureHuntHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  TreasureHuntHandlersTest() {
    // Static, so the count runs on across fixture objects: the first gets 790001, the next 790002,
    // and no two tests in a process share a role id.
    static uint64_t nextRole = 790000;
    connection_->roleId = ++nextRole;
  }
  // Finds once over a connection that keeps the answer.
  net::ProtoResult Find() {
    devserver::testing::RecordingConnection player(service_);
    player.uin = connection_->uin;
    player.worldId = connection_->worldId;
    player.roleId = connection_->roleId;
    net::CSPkg pkg = net::BuildCSMsg(net::CSJiangHuActFindReq{}, 1);
    devserver::GameContext context{player, accounts_, pkg};
    service_.HandlerOf(net::CSJiangHuActFindReq::kCmd)(context);
    const auto answers = player.Received<net::CSJiangHuActFindRes>();
    return answers.empty() ? net::ProtoResult{} : answers.back().Result;
  }
  uint32_t Compasses() const { return devserver::ItemCount(Role(), devserver::kHuntCompass); }
  void Hold(uint32_t compasses, uint32_t diamonds) {
    Change([&](devserver::StoredRole& role) {
      role.diamond = diamonds;
      // Empties the stock first, so the count ends at exactly the number asked for: with 3 held,
      // Hold(1, 10) takes 3 and gives 1.
      devserver::TakeItems(role, devserver::kHuntCompass, devserver::ItemCount(role, devserver::kHuntCompass));
      if (compasses > 0) devserver::GiveItems(role, devserver::kHuntCompass, compasses);
    });
  }
};

TEST_F(TreasureHuntHandlersTest, AFindShortOfItsPriceIsRefusedWithTheNameOfWhatIsShort) {
  const int32_t shortage = static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH);
  struct Case {
    uint32_t compasses, diamonds;
    std::string missing;
  };
  // Each case is short of one thing only, so the name in the answer can be told apart.
  for (const Case& c : {Case{0, 5000, "Compass"}, Case{1, 10, "Diamond"}}) {
    Hold(c.compasses, c.diamonds);
    const net::ProtoResult refused = Find();
    EXPECT_EQ(refused.Ret, shortage) << c.missing;
    EXPECT_EQ(refused.Params, std::vector<std::string>{c.missing});
    EXPECT_EQ(Compasses(), c.compasses) << "nothing taken";
    EXPECT_EQ(Role().diamond, c.diamonds) << "nothing taken";
  }
  // Joins the sufficient half of each case, 1 compass and 5000 diamonds.
  Hold(1, 5000);
  EXPECT_EQ(Find().Ret, 0) << "a find with its price";
  EXPECT_EQ(Compasses(), 0u);
}

}  // namespace
