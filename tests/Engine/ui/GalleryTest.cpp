// The stock widgets drawn through the real backend at two screen sizes, saved for looking at.

#include <cstdlib>

#include "Engine/image/Image.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

const Color kInk = ColorFromRgb(0x1f2a2e);
const Color kPanel = ColorFromRgb(0x5b6e67);
// The start button is filled with this colour and the test compares a captured pixel with it
// exactly, so anything that tints or covers the button breaks the check.
const Color kJade = ColorFromRgb(0x3f8f76);
const Color kGold = ColorFromRgb(0xd9a441);
const Color kPaper = ColorFromRgb(0xf1ead8);

// Builds one widget tree and draws it at several screen sizes. BuildScreen runs once and Shoot
// once per size, so text, toggles and focus set up beforehand carry over into each picture.
class GalleryTest : public engine::testing::EngineTest {
 protected:
  GalleryTest() { EventSystem::Current().Reset(); }

  // A zero in size leaves that axis to the anchors or to the parent's layout group. A box that is
  // stretched afterwards ends up as large as its parent.
  Node& Box(const std::string& name, Node& parent, Vec2 size, Color color) {
    Node& node = world.CreateNode(name, &parent.GetTransform());
    RectTransform::Of(node).SetSizeDelta(size);
    node.AddComponent<Image>().SetColor(color);
    return node;
  }

  // The text's rectangle covers the whole parent, so the anchor alone decides where the words sit.
  // The Text is returned so that callers can inset it or add an effect to its node.
  Text& Label(const std::string& name, Node& parent, std::string text, int size, Color color,
              TextAnchor anchor = TextAnchor::MiddleLeft) {
    Node& node = world.CreateNode(name, &parent.GetTransform());
    RectTransform::Of(node).Stretch();
    auto& label = node.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(anchor);
    return label;
  }

  // A dialog with a title, a tab row, a list, a slider, a bar, a field and a button.
  void BuildScreen(Node& canvas) {
    // Created before the dialog because siblings draw in hierarchy order: the dimming has to lie
    // behind it.
    Node& dim = Box("dim", canvas, {0, 0}, {0, 0, 0, 0.35f});
    RectTransform::Of(dim).Stretch();
    Node& dialog = Box("Dialog", canvas, {660, 1100}, kPanel);
    dialog.AddComponent<Outline>().SetEffectColor(kGold);
    auto& column = dialog.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({24, 24, 24, 24});
    column.SetSpacing(16);
    // The seven rows ask for 80 + 64 + 560 + 24 + 40 + 72 + 96 = 936; six gaps of 16 and 48 of
    // padding make 1080 of the dialog's 1100. Without this the spare 20 would be shared out and
    // the rows would outgrow their preferred heights.
    column.SetChildForceExpandHeight(false);

    Node& title = Box("title", dialog, {0, 80}, kInk);
    title.AddComponent<LayoutElement>().SetPreferredHeight(80);
    Label("m_textTitle", title, "<color=#d9a441>Sect</color> tasks 门派任务", 40, kPaper, TextAnchor::MiddleCenter)
        .GetNode()
        .AddComponent<Shadow>();

    Node& tabs = world.CreateNode("tabs", &dialog.GetTransform());
    // Called for its effect: a bare node needs a RectTransform before a layout group can place it.
    RectTransform::Of(tabs);
    tabs.AddComponent<LayoutElement>().SetPreferredHeight(64);
    auto& tabRow = tabs.AddComponent<HorizontalLayoutGroup>();
    tabRow.SetSpacing(12);
    auto& group = tabs.AddComponent<ToggleGroup>();
    for (const char* name : {"Daily", "Weekly", "Sect"}) {
      Node& tab = Box(std::string("m_toggle") + name, tabs, {0, 64}, kInk);
      auto& toggle = tab.AddComponent<Toggle>();
      // Created before the label, so the selected fill draws under the tab's name.
      Node& on = Box("on", tab, {0, 0}, kJade);
      RectTransform::Of(on).Stretch();
      toggle.SetGraphic(on.GetComponent<Image>());
      toggle.SetGroup(&group);
      // The std::string makes this compare characters; two const char pointers would compare
      // addresses.
      toggle.SetIsOn(std::string(name) == "Daily");
      Label("label", tab, name, 28, kPaper, TextAnchor::MiddleCenter);
    }

    // Scaling by 0.8 darkens the ink but takes alpha down to 0.8 as well; the added 0.2 brings it
    // back to 1.
    Node& list = Box("m_scrollTasks", dialog, {0, 560}, kInk * 0.8f + Color(0, 0, 0, 0.2f));
    list.AddComponent<LayoutElement>().SetPreferredHeight(560);
    list.AddComponent<RectMask2D>();
    list.AddComponent<ScrollRect>();
    Node& content = world.CreateNode("content", &list.GetTransform());
    RectTransform::Of(content);
    list.GetComponent<ScrollRect>()->SetContent(&RectTransform::Of(content));
    // The template for the list's rows: the callback below asks for it by this name, so the two
    // strings must match.
    Node& row = Box("m_itemTask", content, {600, 100}, kPaper);
    Box("m_imgIcon", row, {72, 72}, kJade);
    RectTransform::Of(*row.Find("m_imgIcon")).SetAnchoredPosition({-250, 0});
    Node& nameNode = world.CreateNode("nameArea", &row.GetTransform());
    RectTransform::Of(nameNode).Stretch();
    // In a row 600 wide the icon spans 14 to 86 from the left edge (centre at 300 - 250 = 50, half
    // width 36), so text starting at 110 clears it by 24.
    RectTransform::Of(nameNode).SetOffsetMin({110, 0});
    Label("m_textName", nameNode, "", 28, kInk);
    auto& loop = list.AddComponent<LoopListView>();
    loop.SetItemSpacing(10);
    // The callback sets both text and height from the index alone, so a row's look doesn't depend
    // on what the item showed before. Index 7 reads "Task 8: deliver 3 jade tokens".
    loop.InitListView(1000, [](LoopListView& view, int index) {
      Node* item = view.NewListViewItem("m_itemTask");
      item->Find("nameArea/m_textName")
          ->GetComponent<Text>()
          ->SetText("Task " + std::to_string(index + 1) + ": deliver " + std::to_string(index % 5 + 1) +
                    " jade tokens");
      // Every third row is taller, starting with the first (130, 100, 100, 130), so the list has
      // to place rows of unequal height.
      RectTransform::Of(*item).SetSizeDelta({0, index % 3 == 0 ? 130.0f : 100.0f});
      return item;
    });

    Node& slider = Box("m_sliderVolume", dialog, {0, 24}, kInk);
    slider.AddComponent<LayoutElement>().SetPreferredHeight(24);
    Node& fill = Box("fill", slider, {0, 0}, kJade);
    // Anchored to the left edge over the full height with no width of its own; the slider widens
    // it to match the value.
    RectTransform::Of(fill).SetAnchors({0, 0}, {0, 1});
    RectTransform::Of(fill).SetSizeDelta({0, 0});
    auto& s = slider.AddComponent<Slider>();
    s.SetFillRect(&RectTransform::Of(fill));
    s.SetValue(0.6f);

    Node& bar = world.CreateNode("bar", &dialog.GetTransform());
    RectTransform::Of(bar);
    bar.AddComponent<LayoutElement>().SetPreferredHeight(40);
    auto& barRow = bar.AddComponent<HorizontalLayoutGroup>();
    barRow.SetSpacing(16);
    barRow.SetChildForceExpandWidth(false);
    Node& progress = Box("m_imgProgressBar", bar, {0, 40}, kGold);
    // Takes the width left over once the clock's 40 and the gap of 16 are set aside.
    progress.AddComponent<LayoutElement>().SetFlexibleWidth(1);
    auto& progressImage = *progress.GetComponent<Image>();
    progressImage.SetType(Image::Type::Filled);
    progressImage.SetFillMethod(Image::FillMethod::Horizontal);
    progressImage.SetFillAmount(0.7f);
    Node& clock = Box("m_imgCooldown", bar, {40, 40}, kJade);
    clock.AddComponent<LayoutElement>().SetPreferredWidth(40);
    auto& clockImage = *clock.GetComponent<Image>();
    clockImage.SetType(Image::Type::Filled);
    clockImage.SetFillAmount(0.65f);

    Node& field = Box("m_inputName", dialog, {0, 72}, kPaper);
    field.AddComponent<LayoutElement>().SetPreferredHeight(72);
    auto& input = field.AddComponent<InputField>();
    Text& placeholder = Label("placeholder", field, "Enter a name...", 28, kPanel);
    RectTransform::Of(placeholder.GetNode()).SetOffsetMin({16, 0});
    Text& text = Label("text", field, "", 28, kInk);
    // The same inset as the placeholder, so typed text begins where the hint did.
    RectTransform::Of(text.GetNode()).SetOffsetMin({16, 0});
    input.SetPlaceholder(&placeholder);
    input.SetTextComponent(&text);

    Node& button = Box("m_btnStart", dialog, {0, 96}, kJade);
    button.AddComponent<LayoutElement>().SetPreferredHeight(96);
    button.AddComponent<Button>();
    Label("label", button, "Start", 40, kPaper, TextAnchor::MiddleCenter).GetNode().AddComponent<Outline>();
  }

  // The screen size and the capture request must both come before the step, which lays out and
  // draws the frame that TakeCapture then returns. The device is declared before the render system
  // that refers to it, so it is destroyed after it.
  std::shared_ptr<Texture> Shoot(glm::ivec2 size, const std::string& name) {
    UiScreen::SetSize(size);
    auto device = RenderDevice::Offscreen(size.x, size.y);
    RenderSystem render(world, *device);
    render.RequestCapture();
    world.Step();
    auto frame = render.TakeCapture();
    // Pictures are written only when the variable names a folder; otherwise the test just checks
    // pixels. SavePng returns a value on failure, hence EXPECT_FALSE.
    if (const char* dir = std::getenv("LUMO_SCREENS"); dir != nullptr && frame != nullptr) {
      EXPECT_FALSE(SavePng(*frame, std::string(dir) + "/" + name + ".png").has_value());
    }
    return frame;
  }

  Node* canvas = nullptr;
};

TEST_F(GalleryTest, StockWidgetsDrawAtBothScreenSizes) {
  Node& cameraNode = world.CreateNode("camera");
  cameraNode.GetTransform().SetPosition({0, 0, -10});
  cameraNode.AddComponent<Camera>().SetBackgroundColor(ColorFromRgb(0x2b3a36));
  Node& canvasNode = world.CreateNode("Canvas");
  canvasNode.AddComponent<Canvas>();
  RectTransform::Of(canvasNode);
  BuildScreen(canvasNode);
  // Focus the field and type, through the real entry points.
  EventSystem::Current().SetSelected(canvasNode.Find("Dialog/m_inputName"));
  // Text goes to the selected node, so the selection above has to come first.
  EventSystem::Current().Text("Qinglong");

  for (glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400)}) {
    auto frame = Shoot(size, "ui-gallery-" + std::to_string(size.x) + "x" + std::to_string(size.y));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), size.x);
    // The start button's jade shows at its centre, wherever the screen puts it.
    auto& button = RectTransform::Of(*canvasNode.Find("Dialog/m_btnStart"));
    // Sampled 0.4 of the width to the right, a tenth of the width inside the edge, because the
    // outlined label covers the exact centre.
    Vec2 centre = button.WorldRect().Center() + Vec2(button.WorldRect().w * 0.4f, 0);
    // WorldRect has y up while the picture's rows count down from the top: at height 1334, y 0 is
    // row 1333.
    Color32 pixel = frame->Pixel(static_cast<int>(centre.x), size.y - 1 - static_cast<int>(centre.y));
    EXPECT_EQ(pixel, ToColor32(kJade)) << size.x;
  }
}

}  // namespace
}  // namespace engine::ui
