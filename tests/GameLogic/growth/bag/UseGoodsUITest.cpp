// The batch-use window: the count opens at the stack, stays within its bounds by the controls, by typing and by
// holding, the fragment compound counts whole costumes, and each mode's layout keeps its parts apart.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/bag/UseGoodsUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// Builds the info from an item entry as the protocol describes it, with a goods detail attached.
// The instance id is always 5, so stacks made here differ only in item and count.
std::shared_ptr<GoodsInfo> Stack(uint32_t itemId, uint32_t count) {
  net::CSItemData data{.ItemGID = 5, .ItemID = itemId, .StackCnt = count, .ItemType = 1};
  data.Detail.Member = net::CSGoodsDetail{};
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(data);
  return info;
}

class UseGoodsUITest : public testing::UITest {
 protected:
  UseGoodsUI* Open(UseGoodsType type, uint32_t itemId, uint32_t count) {
    // The window is shown before Init gives it the goods, and two frames pass before a test reads
    // the layout or aims at a control.
    UseGoodsUI* window = mgr().ShowWindow<UseGoodsUI>();
    UseGoodsParam param;
    param.m_UseGoodsType = type;
    param.m_GoodsInfo = Stack(itemId, count);
    window->Init(param);
    driver.Step(2);
    return window;
  }
  // Returns the text of the tip on screen, or an empty string if there is none. It then waits
  // until that tip has run out, so the next call can't read it again.
  std::string LastTip() {
    driver.Step(2);
    auto* tip = mgr().GetWindow<TipUI>();
    if (tip == nullptr) return "";
    auto texts = tip->gameObject()->GetComponentsInChildren<engine::ui::Text>(true);
    std::string shown = texts.empty() ? "" : texts.front()->GetText();
    // Turns the tip's time into frames at sixty a second, with 10 to spare: 1.5 seconds would give
    // 90 + 10 steps. The text is copied beforehand because the tip may be gone afterwards.
    driver.Step(static_cast<int>((TipUI::kShowSeconds + TipUI::kGapSeconds) * 60) + 10);
    return shown;
  }
  // Wraps the configured text as TipUI does, so that it can be compared with what the tip shows.
  static std::string Text(TextDefine id) { return TipUI::Wrap(TextConfigMgr::Instance().GetText(id)); }
};

TEST_F(UseGoodsUITest, TheCountStaysWithinTheStackAndEachEndShowsItsTip) {
  UseGoodsUI* window = Open(UseGoodsType::BatchUse, 2001, 7);
  EXPECT_EQ(window->UseNum(), 7u);
  // The count opens at the full stack of 7, so a single step up already meets the limit.
  window->AddGoodsNum();
  EXPECT_EQ(window->UseNum(), 7u);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM));

  const struct {
    const char* typed;
    uint32_t count;
  } typing[] = {{"100", 7}, {"0", 1}, {"3", 3}, {"-2", 7}, {"two", 7}};
  // Numbers are brought into 1 to 7: 100 becomes 7 and 0 becomes 1. An entry that is no plain
  // count gives the whole stack, not the minimum; "-2" comes right after 3, so its 7 is newly set
  // and not left over.
  for (const auto& c : typing) {
    window->OnValueChangedNum(c.typed);
    EXPECT_EQ(window->UseNum(), c.count) << c.typed;
  }
  // Starts at the lower bound, so the step down must leave 1 and show the other tip.
  window->OnValueChangedNum("1");
  window->SubtractGoodsNum();
  EXPECT_EQ(window->UseNum(), 1u);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_EQUIP_MIN_USE_NUM));
  window->OnClickMaxBtn();
  EXPECT_EQ(window->UseNum(), 7u);
}

TEST_F(UseGoodsUITest, HoldingPlusStepsEveryFrameAfterASecondAndStopsAtTheTop) {
  UseGoodsUI* window = Open(UseGoodsType::BatchUse, 2001, 40);
  window->OnValueChangedNum("1");
  const glm::vec2 at = driver.WindowPoint(window->Require("m_imgbkg/m_tfUse/m_goAdd"));
  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, at);
  // 50 frames are 0.83 seconds, so nothing has moved. After 70 frames, 1.17 seconds, about ten
  // steps have run, and 60 more are ample for the 39 steps from 1 to 40.
  driver.Step(50);  // under a second at sixty frames
  EXPECT_EQ(window->UseNum(), 1u);
  driver.Step(20);
  EXPECT_GT(window->UseNum(), 5u);
  driver.Step(60);
  EXPECT_EQ(window->UseNum(), 40u);
  EXPECT_EQ(LastTip(), Text(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM));
  // The pointer is released so that the press does not outlast the test.
  events.Pointer(0, engine::ui::PointerPhase::Up, at);
  driver.Step();
}

TEST_F(UseGoodsUITest, QuickTapsOnTheControlsStepOnceEach) {
  UseGoodsUI* window = Open(UseGoodsType::BatchUse, 2001, 20);
  auto& events = engine::ui::EventSystem::Current();
  const auto tap = [&](const char* path) {
    const glm::vec2 at = driver.WindowPoint(window->Require(path));
    events.Pointer(0, engine::ui::PointerPhase::Down, at);
    // Three frames are far below the second after which a hold repeats, so each tap counts once:
    // 20 - 5 = 15, then 15 + 3 = 18.
    driver.Step(3);
    events.Pointer(0, engine::ui::PointerPhase::Up, at);
    driver.Step(6);  // a tenth of a second between taps, well inside a double tap
  };
  for (int i = 0; i < 5; ++i) tap("m_imgbkg/m_tfUse/m_goSubtract");
  EXPECT_EQ(window->UseNum(), 15u);
  for (int i = 0; i < 3; ++i) tap("m_imgbkg/m_tfUse/m_goAdd");
  EXPECT_EQ(window->UseNum(), 18u);
}

TEST_F(UseGoodsUITest, ACompoundCountsWholeCostumesOfFragments) {
  // Five robe fragments make one robe: 23 of them make four.
  UseGoodsUI* window = Open(UseGoodsType::BatchCompound, 3001, 23);
  // The three fragments left over from 23 / 5 do not count, and the window opens at this maximum.
  EXPECT_EQ(window->MaxNum(), 4u);
  EXPECT_EQ(window->UseNum(), 4u);
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(UseGoodsUITest, EachModeKeepsTheIconNameHeldCountAndControlsApart) {
  // The modes show the held count in different nodes, m_goHaveNum and m_goLeftNum, and decomposing
  // adds m_tfBg.
  const struct {
    UseGoodsType type;
    std::vector<const char*> parts;
  } modes[] = {
      {UseGoodsType::BatchUse, {"m_itemReward", "m_textName", "m_goHaveNum", "m_tfUse"}},
      {UseGoodsType::DecomposeGoods, {"m_itemReward", "m_textName", "m_goLeftNum", "m_tfUse", "m_tfBg"}},
  };
  for (const auto& mode : modes) {
    UseGoodsUI* window = Open(mode.type, 2001, 7);
    std::vector<engine::Rect> rects;
    for (const char* part : mode.parts) {
      engine::Node& node = window->Require(std::string("m_imgbkg/") + part);
      EXPECT_TRUE(node.ActiveInHierarchy()) << part;
      rects.push_back(engine::ui::RectTransform::Of(node).WorldRect());
    }
    for (size_t i = 0; i < rects.size(); ++i) {
      // Starting at i + 1 compares each pair once and no part with itself: five parts give ten
      // pairs.
      for (size_t j = i + 1; j < rects.size(); ++j) {
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << mode.parts[i] << " and " << mode.parts[j];
      }
    }
    // Closes the window and lets frames pass, so the next mode does not open on one still laid out
    // for this mode.
    window->Close();
    driver.Step(2);
  }
}

}  // namespace
}  // namespace LumoGame
