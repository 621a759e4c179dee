// The item choice dialogs: the box's reward rows, the opening count and its limits, ticking and confirming, a
// reused window that starts without a tick, and the package pick with its callback.

#include <gtest/gtest.h>

#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/commonui/choose/ChooseBoxUI.h"
#include "GameLogic/framework/commonui/choose/PropSelectUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// The sect chest's rows as the server sends them: ore, a sword, a robe and gold.
net::CSGetBootyCfgRes ChestRows() {
  net::CSGetBootyCfgRes res;
  // The rows are copied from the local table for booty 9101 into the network form, so the tests'
  // reply and the config agree. Designated initialisers have to keep the order in which the struct
  // declares its fields.
  for (const ResDef::BootyConfig* row : *BootyConfigMgr::Instance().GetBootyConfigByBootyID(9101)) {
    res.BootyConfigList.push_back({.BootyID = row->BootyID,
                                   .BootyType = row->BootyType,
                                   .AwardCnt = row->AwardCnt,
                                   .RandParam = row->RandParam,
                                   .MinLevel = row->MinLevel,
                                   .MaxLevel = row->MaxLevel,
                                   .ItemType = row->ItemType,
                                   .ItemID = row->ItemID,
                                   .ItemCnt = row->ItemCnt,
                                   .ItemParam = row->ItemParam,
                                   .BootyQuality = row->BootyQuality});
  }
  return res;
}

// Builds one stack of item 3101 with the given count. The ids 77 and 3101 set here are the ones
// expected back in the use request.
std::shared_ptr<GoodsInfo> Chests(uint32_t count) {
  net::CSItemData data{.ItemGID = 77, .ItemID = 3101, .StackCnt = count, .ItemType = 1};
  data.Detail.Member = net::CSGoodsDetail{};
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  return info;
}

class ChooseBoxUITest : public testing::UITest {
 protected:
  // Opens the dialog in the order a player meets it: show, Init with the stack and its booty id,
  // the server's rows, then two frames so that the rows can be tapped.
  ChooseBoxUI* OpenChest(uint32_t owned) {
    ChooseBoxUI* window = mgr().ShowWindow<ChooseBoxUI>();
    window->Init(Chests(owned), 9101);
    EXPECT_EQ(LastTip(), Text(TextDefine::ID_ERR_NETWORKD_DISCONNECT));  // the request went out, to no session
    // With no session there is no answer, so the reply is raised by hand as the event the dialog
    // listens to.
    GameEvent::Get<ICommUI>()->GetBootyCfgInfo(ChestRows());
    driver.Step(2);
    return window;
  }
  void TapOn(const UIWindowBase& owner, std::string_view path) { TapAt(driver.WindowPoint(owner.Require(path))); }
  // Tips are shown with their line break, so the expected text goes through the same Wrap; a long
  // text would not match otherwise.
  static std::string Text(TextDefine id) { return TipUI::Wrap(TextConfigMgr::Instance().GetText(id)); }
  // Gives one flag per row in row order, so a comparison shows both that the right row is ticked
  // and that no other is.
  static std::vector<bool> Ticks(const ChooseBoxUI& window) {
    std::vector<bool> ticks;
    for (ChooseBoxItem* item : window.BoxItems()) ticks.push_back(item->IsChosen());
    return ticks;
  }
};

TEST_F(ChooseBoxUITest, RowsFollowTheServerAndTheTickedRowIsWhatConfirmSends) {
  ChooseBoxUI* window = OpenChest(3);
  ASSERT_EQ(window->BoxItems().size(), 4u);
  EXPECT_EQ(window->BoxItems()[1]->ShowData().ItemName, "Bronze sword");
  EXPECT_TRUE(window->BoxItems()[2]->TipText()->GetNode().ActiveSelf());  // the robe unlocks a costume
  EXPECT_FALSE(window->BoxItems()[0]->TipText()->GetNode().ActiveSelf());
  EXPECT_EQ(window->UseNum(), 1);
  TapOn(*window->BoxItems()[2], "m_btnGou");
  // The second tap must move the tick from the robe to the ore, since one row at most is chosen.
  TapOn(*window->BoxItems()[0], "m_btnGou");
  EXPECT_EQ(Ticks(*window), (std::vector<bool>{true, false, false, false}));
  window->UpdateUseNum(2);
  std::optional<net::CSItemUseReq> req = window->UseRequest();
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(std::tie(req->ItemGID, req->ItemNum, req->ItemID), std::make_tuple(77u, 2u, 3101u));
  // Param has a single entry, which goes with the ticked first row; the robe tapped earlier leaves
  // nothing behind.
  EXPECT_EQ(req->Param, std::vector<int32_t>{2001});
  driver.Screenshot("choose_box");
  TapOn(*window, "m_goBtnNode/m_btnOK");
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<ChooseBoxUI>(), nullptr);
}

TEST_F(ChooseBoxUITest, TheCountStaysBetweenOneAndTheBoxesOwned) {
  ChooseBoxUI* window = OpenChest(3);
  auto* input = window->Require("m_goUse/m_inputBuyNum").GetComponent<engine::ui::InputField>();
  // With three boxes owned, 10 comes down to 3 and 0 goes up to 1. A negative number ends at the
  // upper limit, not the lower: -4 gives 3.
  const std::pair<std::string, int32_t> typed[] = {{"10", 3}, {"0", 1}, {"-4", 3}, {"2", 2}};
  for (const auto& [text, count] : typed) {
    input->OnEndEdit().Invoke(text);
    EXPECT_EQ(window->UseNum(), count) << text;
    // The field is rewritten with the accepted count, so the player sees what will be used and not
    // what was typed.
    EXPECT_EQ(input->GetText(), std::to_string(count));
  }
  input->OnEndEdit().Invoke("abc");
  // The count was 2 after the last typed value, so 3 shows that text which is no number sets the
  // maximum rather than leaving the count alone.
  EXPECT_EQ(window->UseNum(), 3);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_COMMON_INPUT_TIPS));
  TapOn(*window, "m_goUse/m_dbtnAdd");
  EXPECT_EQ(window->UseNum(), 3);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM));
  // Puts the count on its lower limit first, so that the tap on subtract has nowhere to go.
  window->UpdateUseNum(1);
  TapOn(*window, "m_goUse/m_dbtnSubtract");
  EXPECT_EQ(window->UseNum(), 1);
  TapOn(*window, "m_goUse/m_btnMax");
  EXPECT_EQ(window->UseNum(), 3);
}

// The window is reused: a tick left from the last box would confirm a reward the player never chose here.
TEST_F(ChooseBoxUITest, AReusedWindowStartsWithoutATickAndAsksForOne) {
  ChooseBoxUI* window = OpenChest(3);
  // Ticks the last row, so that the second Init has an old choice to clear.
  window->RefreshChoose(3);
  window->Init(Chests(1), 9101);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_ERR_NETWORKD_DISCONNECT));
  EXPECT_EQ(window->CurIndex(), -1);
  EXPECT_FALSE(window->Require("m_goBtnNode").ActiveSelf());  // waits for the rows
  GameEvent::Get<ICommUI>()->GetBootyCfgInfo(ChestRows());
  driver.Step(2);
  EXPECT_EQ(Ticks(*window), std::vector<bool>(4, false));
  // Without a tick there is no request to send, and OK answers with a tip and leaves the window
  // open.
  EXPECT_FALSE(window->UseRequest().has_value());
  TapOn(*window, "m_goBtnNode/m_btnOK");
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_CHOOSE_BOX_CHOOSE_USE_BOX));
  EXPECT_NE(mgr().GetWindow<ChooseBoxUI>(), nullptr);
}

std::shared_ptr<const std::vector<PropSelectData>> Packages() {
  auto list = std::make_shared<std::vector<PropSelectData>>();
  for (auto [booty, id, count] : {std::tuple{9102u, 2002, 10}, {9103u, 0, 300}, {9104u, 3001, 5}}) {
    PropSelectData data;
    data.BootyID = booty;
    net::CSBootyAwardItem award;
    // The package without an item id, 300 of booty 9103, gets award type 3; the two with an id get
    // type 1.
    award.AwardItemType = id == 0 ? 3 : 1;
    award.AwardItemID = id;
    award.AwardItemCnt = count;
    data.BootyList.AwardItem.push_back(award);
    list->push_back(data);
  }
  return list;
}

// Collects the ids that the dialog confirms. The callback's lambda holds a reference to this
// object, so it must be alive whenever the callback runs.
struct Picks : lumo::Tracked {
  std::vector<uint32_t> ids;
};

TEST_F(ChooseBoxUITest, APackagePickMovesTheTickAndReachesTheCaller) {
  Picks picks;
  auto param = std::make_shared<PropSelectParam>();
  param->OnSureCB = lumo::Callback<void(uint32_t)>(&picks, [&picks](uint32_t id) { picks.ids.push_back(id); });
  PropSelectUI* window = mgr().ShowWindow<PropSelectUI>();
  window->InitUI(9103, std::make_shared<std::vector<PropSelectData>>(), param);  // an empty list changes nothing
  EXPECT_TRUE(window->SelectItems().empty());
  window->InitUI(9103, Packages(), param);
  driver.Step(2);
  ASSERT_EQ(window->SelectItems().size(), 3u);
  // 9103 is the second package in the list, so the id given to InitUI starts with its tick at
  // index 1.
  EXPECT_TRUE(window->SelectItems()[1]->IsTicked());
  TapOn(*window->SelectItems()[2], "m_btnSelect");
  EXPECT_EQ(window->CurSelectBootyID(), 9104u);
  EXPECT_FALSE(window->SelectItems()[1]->IsTicked());
  EXPECT_TRUE(window->SelectItems()[2]->IsTicked());
  driver.Screenshot("prop_select");
  TapOn(*window, "Bg/m_btnSure");
  driver.Step(2);
  // One call with 9104: the caller gets the package tapped last, not the one ticked at the start,
  // and moving the tick alone reports nothing.
  EXPECT_EQ(picks.ids, std::vector<uint32_t>{9104});
  EXPECT_EQ(mgr().GetWindow<PropSelectUI>(), nullptr);

  window = mgr().ShowWindow<PropSelectUI>();
  // No package has id 0, so the window opens without a tick; confirming then shows a tip, and the
  // caller's list keeps its single entry.
  window->InitUI(0, Packages(), param);
  driver.Step(30);  // a player sees the window before tapping it: the last tap's burst does not reach it
  TapOn(*window, "Bg/m_btnSure");
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD));
  EXPECT_EQ(picks.ids.size(), 1u);
}

}  // namespace
}  // namespace LumoGame
