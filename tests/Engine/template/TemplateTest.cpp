// The template format: parsing, stock parts, checks and the nodes it builds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../ui/UiTest.h"
#include "Engine/content/ContentError.h"
#include "Engine/template/Template.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"

namespace engine::tpl {
namespace {

const char* kStock = R"(
template Dialog w=600 h=800 +Image sprite=panel
  m_goBody col pad=20 gap=10 content
  m_textTitle "Dialog" h2 slot=text
template Bar h=20 +Image sprite=panel
  m_imgFill slot=fill +Image type=filled fill=0.5
template Card w=100 h=100 col content +Image sprite=panel
template LoopList +Image +RectMask2D +ScrollRect content=m_goContent +LoopListView
  m_goContent content
template Button w=200 h=80 +Image sprite=panel +Button
  m_textLabel center slot=text
)";

const char* kTasks = R"(
template MenPaiTaskUI : Dialog "Sect tasks"
  m_goScrollRect : LoopList grow
    m_itemTask : Card proto
      col grow
        m_textName h2
        m_textDesc wrap
        m_goProgressBar : Bar fill=m_imgProgressBar
      m_btnStart "Start"
  a/b/m_textDeep "deep"
  m_imgStar *3 w=20 h=20
  m_goSecret hidden
)";

class TemplateTest : public ui::testing::UiTest {
 protected:
  TemplateTest() {
    sprite->texture = std::make_shared<Texture>(4, 4, "panel");
    sprite->region = {0, 0, 4, 4};
    library.AddText(kStock, "Stock.ui");
  }

  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  // The look-up reads `sprite` through `this`, so `sprite` is declared first and the library must
  // not outlive the fixture. Null stands for a sprite that does not exist.
  TemplateLibrary library{[this](std::string_view name) { return name == "panel" ? sprite : nullptr; }};
};

TEST_F(TemplateTest, ParsesNodesWordsKeysAndComponents) {
  auto templates = ParseTemplates(kTasks, "Tasks.ui");
  ASSERT_EQ(templates.size(), 1u);
  const TemplateNode& root = templates[0].root;
  EXPECT_EQ(root.base, "Dialog");
  EXPECT_EQ(root.text, "Sect tasks");
  const TemplateNode& card = root.children[0].children[0];
  EXPECT_EQ(card.name, "m_itemTask");
  EXPECT_TRUE(card.Has("proto"));
  EXPECT_EQ(card.children[0].name, "");  // the unnamed column
  EXPECT_EQ(*card.children[0].children[2].Key("fill"), "m_imgProgressBar");
  EXPECT_EQ(card.children[0].children[2].line, 8);
  // `a/b/m_textDeep` is still a single child after parsing, so the star has index 2, and its `*3`
  // is a count on one node, not three nodes.
  EXPECT_EQ(root.children[2].repeat, 3);
}

TEST_F(TemplateTest, MistakesNameFileLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  // Lines count from 1 at the `template` header, as these texts have no empty first line. The
  // third case jumps from two spaces to six, two levels at once. In the last, `size=1` may follow
  // `+Text` but a bare word may not.
  const Case cases[] = {
      {"template A\n\tm_textX", 2, "tabs"},
      {"template A\n   m_textX", 2, "multiple of two"},
      {"template A\n  m_goA\n      m_textX", 3, "more than one level"},
      {"template A\n  m_textX \"open", 2, "unclosed quote"},
      {"template A\n  m_textX *0", 2, "bad count"},
      {"  m_textX", 1, "outside any template"},
      {"template A\n  m_textX +Text size=1 loose", 2, "after a component"},
  };
  for (const Case& c : cases) {
    try {
      ParseTemplates(c.text, "Bad.ui");
      ADD_FAILURE() << c.text;
    } catch (const content::ContentError& e) {
      EXPECT_EQ(e.File(), "Bad.ui");
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(TemplateTest, ChecksStockPartsComponentsFieldsSpritesAndNames) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  // The parser accepts each of these texts: `AddText` stands outside the `try`, and the mistake
  // surfaces in `Check`. The two `m_textX` clash although the second lies in an unnamed column,
  // because an unnamed node does not open a scope of names.
  const Case cases[] = {
      {"template A\n  m_goX : Nope", 2, "unknown stock part 'Nope'"},
      {"template A\n  m_goX +Wobble", 2, "unknown component '+Wobble'"},
      {"template A\n  m_imgX +Image speed=3", 2, "unknown field 'speed'"},
      {"template A\n  m_imgX +Image fill=much", 2, "expected a number"},
      {"template A\n  m_imgX sprite=ghost", 2, "unknown sprite 'ghost'"},
      {"template A\n  m_textX\n  col\n    m_textX", 4, "duplicate name 'm_textX'"},
      {"template A\n  m_goX : Bar bar=y", 2, "unknown key 'bar'"},
      {"template A\n  m_goX wobbly", 2, "unknown word"},
      {"template A : A", 1, "inherit itself"},
  };
  for (const Case& c : cases) {
    // Each case needs a library of its own: every text calls its template `A`, and a second `A` in
    // the same library would be refused as a duplicate.
    TemplateLibrary lib([this](std::string_view name) { return name == "panel" ? sprite : nullptr; });
    lib.AddText(kStock, "Stock.ui");
    lib.AddText(c.text, "Bad.ui");
    try {
      lib.Check();
      ADD_FAILURE() << c.text;
    } catch (const content::ContentError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(library.AddText("template Dialog", "Again.ui"), content::ContentError);
}

TEST_F(TemplateTest, BuildsStockPartsPathsWrappersAndRepeats) {
  library.AddText(kTasks, "Tasks.ui");
  library.Check();
  Node& ui = library.Instantiate("MenPaiTaskUI", &canvasNode->GetTransform());
  EXPECT_EQ(ui.Name(), "MenPaiTaskUI");
  EXPECT_EQ(FindNode(ui, "m_textTitle").GetComponent<ui::Text>()->GetText(), "Sect tasks");
  // Children of the dialog went into its body; the unnamed column is looked through.
  Node& card = FindNode(ui, "m_goBody/m_goScrollRect/m_goContent/m_itemTask");
  EXPECT_FALSE(card.ActiveSelf());
  EXPECT_NE(card.Find("m_textName"), nullptr);
  // `fill=m_imgProgressBar` renames the part's node marked `slot=fill`, which was `m_imgFill`; the
  // node keeps the 0.5 given to its `+Image`.
  Node& fill = FindNode(card, "m_goProgressBar/m_imgProgressBar");
  EXPECT_FLOAT_EQ(fill.GetComponent<ui::Image>()->FillAmount(), 0.5f);
  EXPECT_EQ(FindNode(card, "m_btnStart/m_textLabel").GetComponent<ui::Text>()->GetText(), "Start");
  EXPECT_NE(FindNode(card, "m_btnStart").GetComponent<ui::Button>(), nullptr);
  EXPECT_EQ(FindNode(ui, "m_goBody/a/b/m_textDeep").GetComponent<ui::Text>()->GetText(), "deep");
  EXPECT_NE(ui.Find("m_goBody/m_imgStar3"), nullptr);
  EXPECT_EQ(ui.Find("m_goBody/m_imgStar4"), nullptr);
  EXPECT_FALSE(FindNode(ui, "m_goBody/m_goSecret").ActiveSelf());
  // A failed look-up names the path and makes nothing up.
  size_t nodes = world.NodeCount();
  EXPECT_THROW(FindNode(ui, "m_goBody/m_btnMissing"), std::runtime_error);
  EXPECT_EQ(world.NodeCount(), nodes);
  EXPECT_THROW(library.Instantiate("NoSuchUI"), std::runtime_error);
}

TEST_F(TemplateTest, LayoutWordsBecomeAnchorsAndGroups) {
  library.AddText(R"(
template Panel w=400 h=300 col pad=10 gap=5
  m_textA "A" h=40
  m_goGrow grow
  row h=50
    m_imgLeft w=60
    m_imgRight grow
  m_imgPinned at=topright,-4,-4 w=30 h=30
)",
                  "Panel.ui");
  Node& panel = library.Instantiate("Panel", &canvasNode->GetTransform());
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::RectTransform::Of(panel));
  // Sizes are in template units, without the canvas scale. `m_imgLeft` is found straight from the
  // panel because look-ups see through the unnamed row.
  auto size = [&](const char* path) { return ui::RectTransform::Of(FindNode(panel, path)).Size(); };
  EXPECT_EQ(size("m_textA"), Vec2(380, 40));
  // The panel's 300 less 20 of padding, the neighbours' 40 and 50 and two gaps of 5 leaves 180.
  // `m_imgPinned` is placed by its anchor, so it takes neither height nor a third gap.
  EXPECT_EQ(size("m_goGrow"), Vec2(380, 300 - 20 - 40 - 50 - 10));
  EXPECT_EQ(size("m_imgLeft"), Vec2(60, 50));
  // The row is 380 wide and has no gap of its own, so 380 - 60 = 320 is left: the panel's gap of 5
  // does not pass down to it.
  EXPECT_EQ(size("m_imgRight"), Vec2(320, 50));
  Rect pinned = ui::RectTransform::Of(FindNode(panel, "m_imgPinned")).WorldRect();
  Rect whole = ui::RectTransform::Of(panel).WorldRect();
  Rect left = ui::RectTransform::Of(FindNode(panel, "m_imgLeft")).WorldRect();
  EXPECT_NEAR(left.x, whole.x + 10 * canvas->ScaleFactor(), 0.01f);
  // World y grows upwards, so `y + h` is a top edge. The row's top lies 10 + 40 + 5 + 180 + 5 =
  // 240 units below the panel's, and world rectangles include the canvas scale.
  EXPECT_NEAR(left.y + left.h, whole.y + whole.h - (10 + 40 + 5 + 180 + 5) * canvas->ScaleFactor(), 0.01f);
  EXPECT_NEAR(pinned.x + pinned.w, whole.x + whole.w - 4 * canvas->ScaleFactor(), 0.01f);
}

// A fitted grid in a scroll view is the view's content: it starts at the view's top and grows downwards, so
// that every row can be scrolled to, the first at the top.
TEST_F(TemplateTest, AFittedGridIsPinnedToTheTopAndAsTallAsItsRows) {
  // Ten cells in two columns make five rows, 310 units high with padding and gaps, against the
  // view's 200. The content is therefore taller than the view, and a wrong pivot or anchor would
  // show as a shifted top edge.
  library.AddText(R"(
template List w=300 h=200 +Image +RectMask2D +ScrollRect content=m_tfList horizontal=no
  m_tfList grid=2 cell=100,50 gap=10 pad=10 fit content
    m_itemCell *10 h=50 +Image
)",
                  "List.ui");
  Node& list = library.Instantiate("List", &canvasNode->GetTransform());
  Node& grid = FindNode(list, "m_tfList");
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::RectTransform::Of(grid));
  const Rect view = ui::RectTransform::Of(list).WorldRect();
  const Rect content = ui::RectTransform::Of(grid).WorldRect();
  const float scale = canvas->ScaleFactor();
  EXPECT_NEAR(content.h, (10 + 5 * 50 + 4 * 10 + 10) * scale, 0.01f) << "five rows of two";
  EXPECT_NEAR(content.y + content.h, view.y + view.h, 0.01f) << "the grid's top is the view's";
}

// Two gaps part a grid's columns and its rows apart: slots on both sides of a picture, close above each other.
TEST_F(TemplateTest, AGridTakesOneGapBetweenColumnsAndAnotherBetweenRows) {
  library.AddText(R"(
template Slots w=400 h=200 grid=2 cell=100,50 gap=200,10
  m_itemSlot *4 +Image
)",
                  "Slots.ui");
  Node& slots = library.Instantiate("Slots", &canvasNode->GetTransform());
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::RectTransform::Of(slots));
  std::vector<Rect> cells;
  for (size_t i = 0; i < slots.ChildCount(); ++i) cells.push_back(ui::RectTransform::Of(*slots.Child(i)).WorldRect());
  ASSERT_EQ(cells.size(), 4u);
  const float scale = canvas->ScaleFactor();
  // Cells fill row by row: 0 and 1 are side by side, 0 and 2 one above the other. A step is the
  // cell plus its gap, 100 + 200 across and 50 + 10 down, and the upper row has the larger y.
  EXPECT_NEAR(cells[1].x - cells[0].x, (100 + 200) * scale, 0.01f);
  EXPECT_NEAR(cells[0].y - cells[2].y, (50 + 10) * scale, 0.01f);
}

TEST_F(TemplateTest, InstancesAreIndependentClones) {
  library.AddText(kTasks, "Tasks.ui");
  Node& a = library.Instantiate("MenPaiTaskUI", &canvasNode->GetTransform());
  Node& b = library.Instantiate("MenPaiTaskUI", &canvasNode->GetTransform());
  FindNode(a, "m_textTitle").GetComponent<ui::Text>()->SetText("changed");
  EXPECT_EQ(FindNode(b, "m_textTitle").GetComponent<ui::Text>()->GetText(), "Sect tasks");
  // The list view and its scroll view point into their own copy.
  auto* scroll = FindNode(b, "m_goBody/m_goScrollRect").GetComponent<ui::ScrollRect>();
  // Compares addresses: if the content pointer still aimed at another copy, scrolling `b` would
  // move that copy's nodes.
  EXPECT_EQ(scroll->Content(), &ui::RectTransform::Of(FindNode(b, "m_goBody/m_goScrollRect/m_goContent")));
}

// A folder of template files, removed with the fixture.
class TemplateFolderTest : public TemplateTest {
 protected:
  // Runs before the members are destroyed, so `folder` is still valid; removing a folder that was
  // not written is no error.
  ~TemplateFolderTest() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((folder / name).parent_path());
    // Binary mode keeps `\r\n` as written. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before a library reads it.
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // Starts without the stock parts, unlike `library`: the tests write them into the folder, and a
  // second copy would be a duplicate.
  TemplateLibrary Fresh() {
    return TemplateLibrary([this](std::string_view name) { return name == "panel" ? sprite : nullptr; });
  }

  // The process id and the test's name keep tests that run at the same time out of each other's
  // folders, which matters because the destructor deletes the whole folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lumo-templates-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// A folder's files are parsed when one of their templates is first asked for, stock parts of other files included.
TEST_F(TemplateFolderTest, AFolderIsParsedFileByFileAsItsTemplatesAreAskedFor) {
  Write("a/Stock.ui", kStock);
  Write("b/Tasks.ui", kTasks);
  Write("c/Broken.ui", "template Broken +Canvas\r\n  m_textX \"open\r\n");
  TemplateLibrary lib = Fresh();
  lib.AddFolder(folder);  // the broken line is not read yet
  EXPECT_TRUE(lib.Has("MenPaiTaskUI"));
  EXPECT_TRUE(lib.Has("Broken"));
  EXPECT_FALSE(lib.Has("Nope"));
  const std::vector<std::string> names = lib.Names();
  // The names come sorted across the files, the broken one's included, since its header line is
  // enough to list it.
  EXPECT_EQ(names, (std::vector<std::string>{"Bar", "Broken", "Button", "Card", "Dialog", "LoopList", "MenPaiTaskUI"}));
  Node& ui = lib.Instantiate("MenPaiTaskUI", &canvasNode->GetTransform());
  EXPECT_EQ(FindNode(ui, "m_textTitle").GetComponent<ui::Text>()->GetText(), "Sect tasks");
  try {
    lib.Resolved("Broken");
    ADD_FAILURE() << "a broken file parsed";
  } catch (const content::ContentError& e) {
    EXPECT_EQ(e.File(), "c/Broken.ui");
    EXPECT_EQ(e.Line(), 2);
    EXPECT_NE(e.Reason().find("unclosed quote"), std::string::npos) << e.what();
  }
  EXPECT_THROW(lib.Instantiate("Nope"), std::runtime_error);
}

// What the header lines already show wrong is reported by the folder's reading, as the parser words it.
TEST_F(TemplateFolderTest, NamesTwiceAndBadHeadersAreReportedWhenTheFolderIsRead) {
  struct Case {
    const char* second;
    const char* file;
    int line;
    const char* reason;
  };
  // The first case is blamed on b/Again.ui and points back to a/Stock.ui, so the files have to be
  // read in the order of their paths.
  const Case cases[] = {
      {"template Dialog w=10", "b/Again.ui", 1, "duplicate template 'Dialog', first at a/Stock.ui:2"},
      {"template Twice\ntemplate Twice", "b/Again.ui", 2, "duplicate template 'Twice', first at b/Again.ui:1"},
      {"template a/b", "b/Again.ui", 1, "a plain name"},
      {"template : Dialog", "b/Again.ui", 1, "a template needs a name"},
      {"\ttemplate X", "b/Again.ui", 1, "tabs"},
      {"m_textX \"loose\"", "b/Again.ui", 1, "expected `template Name`"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    Write("a/Stock.ui", kStock);
    Write("b/Again.ui", c.second);
    TemplateLibrary lib = Fresh();
    try {
      // These mistakes throw here, before a template is asked for, whereas an open quote in a
      // template's body waits until that file is parsed.
      lib.AddFolder(folder);
      ADD_FAILURE() << c.second;
    } catch (const content::ContentError& e) {
      EXPECT_EQ(e.File(), c.file) << c.second;
      EXPECT_EQ(e.Line(), c.line) << c.second;
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // A text added later that names a template of a file still unread is a duplicate of that file's.
  std::filesystem::remove_all(folder);
  Write("a/Stock.ui", kStock);
  TemplateLibrary lib = Fresh();
  lib.AddFolder(folder);
  try {
    lib.AddText("template Card", "Later.ui");
    ADD_FAILURE() << "a second Card was taken";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("first at a/Stock.ui:7"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine::tpl
