// The ranked boss challenge against the sample tables: the place lists of a boss, the holders and gifts looked up,
// what a logout leaves, and the boss window, the record list and the gift buttons as the data draw them.

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <set>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/modes/xianyuan/RecordItem.h"
#include "GameLogic/modes/xianyuan/XianYuanConfigMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanRecordUI.h"
#include "GameLogic/modes/xianyuan/XianYuanUI.h"
#include "XianYuanSamples.h"

namespace LumoGame {
namespace {

using namespace testing;

// Walks the path one name at a time, taking at each level the first child with that name, whether
// or not it is active. The root's own name is not part of the path. A name that no child has ends
// the walk with null. For "top/name" the segments are cut at 0..3 and 4..8; start then becomes 9,
// past the size of 8, and the loop ends.
engine::Node* FindPath(engine::Node& root, const std::string& path) {
  engine::Node* node = &root;
  size_t start = 0;
  while (node != nullptr && start <= path.size()) {
    // The last segment has no slash after it, so find gives npos and min cuts it to the path's
    // length.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    engine::Node* next = nullptr;
    auto& transform = node->GetTransform();
    for (size_t i = 0; i < transform.ChildCount() && next == nullptr; ++i) {
      if (transform.GetChild(i)->GetNode().Name() == name) next = &transform.GetChild(i)->GetNode();
    }
    node = next;
    start = end + 1;
  }
  return node;
}

std::string TextAt(engine::Node& root, const std::string& path) {
  engine::Node* node = FindPath(root, path);
  auto* text = node ? node->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->GetText() : "<none>";
}

// The sample peak has places 1 to 10: three go to the stage and 4 to 10 to the list. The lake has
// no place below the third, so its list is empty.
TEST(XianYuanTest, ABossSplitsItsPlacesIntoTheStageAndTheListInTableOrder) {
  auto& cfg = XianYuanConfigMgr::Instance();
  const auto top = cfg.GetXianYuanRankTopThreeConfigList(kPeak);
  const auto rest = cfg.GetXianYuanRankNotTopThreeConfigList(kPeak);
  // The sizes are asserted, not just expected, because front() and back() below need lists that
  // are not empty.
  ASSERT_EQ(top.size(), 3u);
  ASSERT_EQ(rest.size(), 7u);
  EXPECT_EQ(top.front()->XianYuanRank, 1u);
  EXPECT_EQ(rest.front()->XianYuanRank, 4u);
  EXPECT_EQ(rest.back()->XianYuanRank, 10u);
  EXPECT_TRUE(cfg.GetXianYuanRankNotTopThreeConfigList(kLake).empty());
  EXPECT_EQ(cfg.GetIntParam(ResDef::XianYuanParam::XIANYUAN_PARAM_BATTLE_NUM_PRICE), 20);
  // One past the last place has no row.
  EXPECT_EQ(cfg.GetXianYuanRankConfig(kPeak, 11), nullptr);
}

// The manager is a singleton, so the test logs out first to drop whatever an earlier test left in
// it; only then does the null gift lookup prove that no offers are held.
TEST(XianYuanTest, LookupsAnswerNullForAFreePlaceOrAnUnknownGiftAndLogoutForgetsTheRole) {
  auto& data = XianYuanDataMgr::Instance();
  data.OnRoleLogout();
  EXPECT_EQ(data.GetXianYuanGiftCfgEntry(8801), nullptr) << "no offers pushed";
  data.UpdateGlobalXianYuanData(PeakHolders());
  data.UpdateXianYuanGiftCfg(SampleGifts());
  FillXianYuanState(4, 2);
  ASSERT_NE(data.GetXianYuanGlobalDataEntry(5), nullptr);
  // The pushed holders name places 1 and 5 only, so place 4 has no entry even though it is the
  // role's own rank here.
  EXPECT_EQ(data.GetXianYuanGlobalDataEntry(4), nullptr) << "the guardian's";
  EXPECT_EQ(data.GetXianYuanGiftCfgEntry(8803), nullptr);
  ASSERT_NE(data.GetXianYuanGiftCfgEntry(8802), nullptr);

  // The logout must empty all three pushes made above: the role's own state, the holders with the
  // boss they belong to, and the gift offers.
  data.OnRoleLogout();
  EXPECT_EQ(data.XianYuanData().XianYuanRank, 0u);
  EXPECT_EQ(data.XianYuanData().XianYuanID, 0u);
  EXPECT_TRUE(data.RankData().empty());
  EXPECT_EQ(data.RankListXianYuanID(), 0u);
  EXPECT_TRUE(data.XianYuanGiftCfg().CfgList.empty());
}

// Clears the shared manager before and after each test and gives the windows a current player to
// read. The server time is set from the same clock that the sample records are dated by.
class XianYuanWindowTest : public UITest {
 protected:
  void SetUp() override {
    TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
    XianYuanDataMgr::Instance().OnRoleLogout();
    PlayerData& player = CreateCurPlayerData();
    player.roleName = "Cloud Walker";
  }
  void TearDown() override {
    XianYuanDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The role's state is there before the window opens, while the holders arrive after it, so the
// names appear only if the open window redraws on the push.
TEST_F(XianYuanWindowTest, TheBossWindowShowsHoldersGuardiansAndAnUnlistedPlaceAsNotRanked) {
  FillXianYuanState(0, 3);
  mgr().ShowWindowAsync<XianYuanUI>([](XianYuanUI* window) { window->Init(kPeak); });
  driver.Step(3);
  XianYuanUI* window = mgr().GetWindow<XianYuanUI>();
  ASSERT_NE(window, nullptr);
  XianYuanDataMgr::Instance().UpdateGlobalXianYuanData(PeakHolders());
  driver.Step(3);
  engine::Node& root = *window->gameObject();
  EXPECT_EQ(TextAt(root, "m_rectContainer/self/m_textRankVal"), "Not ranked");
  EXPECT_EQ(TextAt(root, "m_rectContainer/self/info/m_textCurrencyCount"), "0 / day");
  EXPECT_EQ(TextAt(root, "m_rectContainer/top/m_textTribalName"), "Thunder peak");
  EXPECT_EQ(TextAt(root, "m_rectContainer/stage/m_itemFirst/m_textPlayerName"), "Swift Crane");
  EXPECT_EQ(TextAt(root, "m_rectContainer/stage/m_itemSecond/m_textPlayerName"), "Storm general");
  // Names are gathered into a set, so the checks do not depend on the order of the rows.
  std::set<std::string> names;
  for (XianYuanItem* row : window->Items()) names.insert(row->ShownName());
  EXPECT_TRUE(names.contains("Peak guard 4"));
  EXPECT_TRUE(names.contains("Iron Lotus")) << "a player holds place 5";
  EXPECT_FALSE(names.contains("Peak guard 5"));

  // A place on the list counts what it is worth.
  FillXianYuanState(6, 3);
  // No frame is stepped after the state changed, so the labels must be rewritten within the update
  // call itself.
  EXPECT_EQ(TextAt(root, "m_rectContainer/self/m_textRankVal"), "6");
  EXPECT_EQ(TextAt(root, "m_rectContainer/self/info/m_textCurrencyCount"), "600 / day");
}

// By age the samples sort to 60, 600, 3600 and 7200 seconds, which gives rows 0 to 3. A hidden
// record still keeps its row, so Jade Fox stays at index 2.
TEST_F(XianYuanWindowTest, RecordsShowNewestFirstAndARecordOfAnUnknownBossIsHidden) {
  mgr().ShowWindowAsync<XianYuanRecordUI>();
  driver.Step(3);
  XianYuanRecordUI* window = mgr().GetWindow<XianYuanRecordUI>();
  ASSERT_NE(window, nullptr);
  window->Refresh(SampleRecords(static_cast<uint32_t>(std::time(nullptr))));
  ASSERT_EQ(window->Rows().size(), 4u);
  EXPECT_EQ(window->Rows()[0]->Description(), "You lost to the guardian of place 6 of Thunder peak.");
  EXPECT_FALSE(window->Rows()[1]->gameObject()->ActiveSelf()) << "boss 9999 has no row";
  EXPECT_EQ(window->Rows()[2]->Description(), "You defeated Jade Fox and took place 4 of Thunder peak.");
  EXPECT_FALSE(window->Rows()[3]->gameObject()->ActiveSelf()) << "boss 0 has no row either";
  // Only the shape of the text is matched, so the result does not hang on the machine's time zone.
  EXPECT_TRUE(
      std::regex_match(RecordItem::GetTimeString(1767081600), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")))
      << RecordItem::GetTimeString(1767081600);

  window->Refresh({});
  EXPECT_TRUE(FindPath(*window->gameObject(), "m_goEmptyTip")->ActiveSelf());
}

}  // namespace
}  // namespace LumoGame
