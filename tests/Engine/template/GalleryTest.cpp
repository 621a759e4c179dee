// The built templates: every stock part on one screen at two sizes, the sample dialog, and the test driver.

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/render/Camera.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::tpl {
namespace {

class TemplateGalleryTest : public engine::testing::EngineTest {
 protected:
  TemplateGalleryTest() {
    ui::UiScreen::SetSize({750, 1334});
    ui::EventSystem::Current().Reset();
    Node& cameraNode = world.CreateNode("Camera");
    cameraNode.GetTransform().SetPosition({0, 0, -10});
    cameraNode.AddComponent<Camera>().SetBackgroundColor(ColorFromRgb(0x1b2624));
    canvas = &world.CreateNode("Canvas");
    canvas->AddComponent<ui::Canvas>();
    ui::RectTransform::Of(*canvas);
  }

  Node& Open(const char* name) { return library().Instantiate(name, &canvas->GetTransform()); }

  static TemplateLibrary& library() { return TemplateLibrary::Default(); }

  // Fills a task list with `count` rows.
  static void FillTasks(Node& list, int count) {
    auto& view = *list.GetComponent<ui::LoopListView>();
    view.InitListView(count, [](ui::LoopListView& v, int index) -> Node* {
      Node* row = v.NewListViewItem("m_itemTask");
      FindNode(*row, "m_textName").GetComponent<ui::Text>()->SetText("Task " + std::to_string(index + 1));
      FindNode(*row, "m_textDesc")
          .GetComponent<ui::Text>()
          ->SetText(index % 3 == 0 ? "Escort the caravan" : "Gather " + std::to_string(index % 7 + 2) + " jade herbs");
      return row;
    });
  }

  Node* canvas = nullptr;
  engine::testing::UiDriver driver{world};
};

TEST_F(TemplateGalleryTest, EveryTemplateChecksAgainstTheBuiltSprites) {
  ASSERT_TRUE(library().Has("Gallery")) << "the content build made no templates";
  library().Check();
  for (const char* stock :
       {"Screen",    "TabbedScreen", "Dialog",  "TipsPanel", "Card",     "Button",    "CostButton", "Tab",     "Toggle",
        "Bar",       "Input",        "VScroll", "HScroll",   "LoopList", "RewardRow", "TaskRow",    "AttrRow", "RedDot",
        "ModelSlot", "FxDot",        "FxGlow",  "FxFrame",   "FxBurst",  "FxTrail",   "FxFly"}) {
    EXPECT_TRUE(library().Has(stock)) << stock;
  }
}

TEST_F(TemplateGalleryTest, EveryStockPartDrawsAtBothScreenSizes) {
  Node& gallery = Open("Gallery");
  FillTasks(FindNode(gallery, "m_goBody/m_goTasks"), 20);
  driver.Step(20);  // effects under way
  for (glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400)}) {
    auto frame = driver.Screenshot("gallery-" + std::to_string(size.x), size);
    EXPECT_EQ(frame->Width(), size.x);
  }
}

TEST_F(TemplateGalleryTest, DriverTapsTypesAndRefusesHiddenOrCoveredTargets) {
  Open("Gallery");
  driver.Step();
  driver.Tap("Canvas/Gallery/m_goBody/m_toggleMusic");
  EXPECT_TRUE(driver.Find("Canvas/Gallery/m_goBody/m_toggleMusic").GetComponent<ui::Toggle>()->IsOn());
  driver.Tap("Canvas/Gallery/m_goTabs/m_tabRows");
  EXPECT_TRUE(driver.Find("Canvas/Gallery/m_goTabs/m_tabRows").GetComponent<ui::Toggle>()->IsOn());
  driver.Type("Canvas/Gallery/m_goBody/m_inputName", "Qinglong");
  EXPECT_EQ(driver.Find("Canvas/Gallery/m_goBody/m_inputName").GetComponent<ui::InputField>()->GetText(), "Qinglong");

  int clicks = 0;
  auto& start = *driver.Find("Canvas/Gallery/m_goBody/m_btnStart").GetComponent<ui::Button>();
  start.OnClick().AddListener([&clicks] { ++clicks; });
  driver.Tap("Canvas/Gallery/m_goBody/m_btnStart");
  EXPECT_EQ(clicks, 1);

  Node& dialog = Open("SampleListDialog");  // above the gallery, covering the button
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnStart"), engine::testing::DriverError);
  EXPECT_EQ(clicks, 1);
  dialog.SetActive(false);
  driver.Find("Canvas/Gallery/m_goBody/m_btnStart").SetActive(false);
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnStart"), engine::testing::DriverError);
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnNowhere"), engine::testing::DriverError);
  EXPECT_THROW(driver.WaitForText("Canvas/Gallery/m_textTitle", "Never", 5), engine::testing::DriverError);
  driver.WaitForText("Canvas/Gallery/m_goTopBar/m_textTitle", "Gallery", 1);
}

TEST_F(TemplateGalleryTest, SampleDialogShowsAThousandRowListWithFewLiveRows) {
  Node& dialog = Open("SampleListDialog");
  Node& list = FindNode(dialog, "m_goBody/m_goList");
  FillTasks(list, 1000);
  auto& view = *list.GetComponent<ui::LoopListView>();
  driver.Step(2);
  EXPECT_GT(view.ShownItemCount(), 2);
  EXPECT_LE(view.ShownItemCount(), 8);
  for (int i = 0; i < 6; ++i) {
    driver.Drag(list.GetTransform().Path(), {0, 600});
    driver.Step(30);
    EXPECT_LE(view.ShownItemCount(), 8);
  }
  EXPECT_EQ(view.ShownItemByIndex(0), nullptr) << "the drags moved down the list";
  EXPECT_EQ(FindNode(dialog, "m_goTitle/m_textTitle").GetComponent<ui::Text>()->GetText(), "Sect tasks");
  driver.Screenshot("sample-list-dialog");
}

TEST_F(TemplateGalleryTest, AnUnchangedScreenDoesNoLayoutOrTextWork) {
  Node& dialog = Open("SampleListDialog");
  FillTasks(FindNode(dialog, "m_goBody/m_goList"), 30);
  driver.Step(3);
  ui::UiStats::Reset();
  driver.Step(10);
  EXPECT_EQ(ui::UiStats::Get().layoutPasses, 0);
  EXPECT_EQ(ui::UiStats::Get().textLayouts, 0);
  EXPECT_EQ(ui::UiStats::Get().meshRebuilds, 0);
}

}  // namespace
}  // namespace engine::tpl
