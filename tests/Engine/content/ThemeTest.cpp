// The theme as the build made it: every sprite the windows ask for exists, and a contact sheet of all of them,
// drawn by the real renderer at the canvas size, is saved as the "theme" screenshots, as many pages as it needs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/EngineTest.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/image/Image.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextMesh.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr float kPixelsPerUnit = 100;
constexpr int kColumns = 6;
// Six columns of 125 fill the canvas width of 750 exactly.
constexpr float kCellW = 125;
// A sprite is at most 76 high unless its borders need more, and is centred 40 below the cell's
// top; its label is centred at 90, inside the 104.
constexpr float kCellH = 104;
constexpr float kTop = 48;  // the heading's band

// Gives each test a world with one camera and an offscreen renderer of the canvas size. The
// helpers place nodes by canvas pixels, and Frame draws the world and hands back the picture.
class ThemeTest : public EngineTest {
 protected:
  ThemeTest() {
    Node& node = world.CreateNode("camera");
    node.GetTransform().SetPosition({0, 0, -10});
    auto& camera = node.AddComponent<Camera>();
    // The orthographic size is half the view's height: 1334 / 2 / 100 = 6.67 units. With it, one
    // canvas pixel is one pixel of the captured frame.
    camera.SetOrthographicSize(kHeight / 2.0f / kPixelsPerUnit);
    camera.SetBackgroundColor(ColorFromRgb(0x33403d));
  }

  // Pixels from the top-left corner of the canvas, to world units.
  static Vec3 At(float x, float y) {
    // World y points up and canvas y down, hence the swapped subtraction: the corner (0, 0)
    // becomes (-3.75, 6.67).
    return {(x - kWidth / 2.0f) / kPixelsPerUnit, (kHeight / 2.0f - y) / kPixelsPerUnit, 0};
  }

  void AddLabel(const std::string& text, float x, float y, int size, uint32_t rgb, Node* sheet) {
    Node& node = world.CreateNode("label " + text);
    node.GetTransform().SetParent(&sheet->GetTransform());
    node.GetTransform().SetPosition(At(x, y));
    auto& label = node.AddComponent<TextMesh>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(ColorFromRgb(rgb));
    // Above the sprites, which keep their default order, so that a label is not hidden by a tall
    // one.
    label.SetSortingOrder(1);
  }

  // Nine-slice sprites are drawn stretched, to show that their corners hold; the rest at their size, fitted.
  void AddCell(const SpritePtr& sprite, int index, Node* sheet) {
    // Cells run left to right, then down. Index 7 is column 1 of row 1: cx = 1.5 x 125 = 187.5 and
    // cy = 48 + 104 + 40 = 192.
    float cx = (index % kColumns + 0.5f) * kCellW;
    float cy = kTop + (index / kColumns) * kCellH + 40;
    Node& node = world.CreateNode(sprite->name);
    node.GetTransform().SetParent(&sheet->GetTransform());
    node.GetTransform().SetPosition(At(cx, cy));
    auto& r = node.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    float w = static_cast<float>(sprite->region.w), h = static_cast<float>(sprite->region.h);
    if (sprite->HasBorder()) {
      r.SetDrawMode(SpriteDrawMode::Sliced);
      // The height is the sprite's own up to 76, but never less than its top and bottom borders
      // together, or the corners would have no room. A sprite 200 high with borders of 16 is drawn
      // 76 high.
      float sh = std::max(sprite->border.y + sprite->border.w, std::min(h, 76.0f));
      r.SetSize({112 / kPixelsPerUnit, sh / kPixelsPerUnit});
    } else {
      // Shrinks to fit and never enlarges: a sprite 152 high and 100 wide gets 76 / 152 = 0.5, a
      // small icon stays at 1.
      float scale = std::min({1.0f, 76 / h, 112 / w});
      node.GetTransform().SetLocalScale({scale, scale, 1});
    }
    // Drops the group, so ui/panel is labelled panel. Without a slash, npos + 1 wraps to 0 and the
    // whole name is kept.
    std::string label = sprite->name.substr(sprite->name.find('/') + 1);
    AddLabel(label, cx, cy + 50, 15, 0xf3e9d2, sheet);
  }

  std::shared_ptr<Texture> Frame() {
    // The order matters: the request has to be in place before the step that draws the frame, and
    // the capture is taken after it.
    render.RequestCapture();
    world.Step();
    return render.TakeCapture();
  }

  // Must stay declared before render, which is built from *device and, as the later member, is
  // destroyed first.
  std::unique_ptr<RenderDevice> device = RenderDevice::Offscreen(kWidth, kHeight);
  RenderSystem render{world, *device};
};

TEST_F(ThemeTest, EverySpriteOfTheThemeIsBuilt) {
  ContentLibrary& library = ContentLibrary::Default();
  for (const char* name :
       {"panel",         "panel_light", "panel_dark",  "dialog_frame", "dialog_title", "btn_primary", "btn_secondary",
        "btn_disabled",  "btn_close",   "tab_on",      "tab_off",      "toggle_on",    "toggle_off",  "toggle_knob",
        "slider_bg",     "slider_fill", "slider_knob", "bar_bg",       "bar_fill",     "input_bg",    "card_bg",
        "list_row",      "red_dot",     "frame",       "badge",        "arrow_left",   "arrow_right", "icon_sword",
        "icon_shield",   "icon_gem",    "icon_coin",   "icon_ingot",   "icon_scroll",  "icon_potion", "icon_chest",
        "icon_key",      "icon_star",   "icon_dragon", "icon_tiger",   "icon_flame",   "icon_water",  "icon_leaf",
        "icon_mountain", "icon_moon",   "icon_sun",    "icon_lotus",   "icon_fan"}) {
    // A missing sprite comes back as null and EXPECT goes on, so one run lists every missing name.
    EXPECT_NE(library.FindSprite(std::string("ui/") + name), nullptr) << name;
  }
  for (const char* name : {"click", "open", "close", "reward", "hit", "theme"}) {
    EXPECT_NO_THROW(library.Sound(std::string("ui/") + name)) << name;
  }
}

TEST_F(ThemeTest, ContactSheet) {
  std::vector<std::string> names = ContentLibrary::Default().SpriteNames("ui");
  ASSERT_FALSE(names.empty());
  // The cast drops a partly visible row: (1334 - 48) / 104 is 12.4, so 12 rows of 6 make 72 cells
  // a page.
  const size_t perPage = static_cast<size_t>((kHeight - kTop) / kCellH) * kColumns;
  // Rounds up, so 72 names take one page and 73 take two.
  const size_t pages = (names.size() + perPage - 1) / perPage;
  for (size_t page = 0; page < pages; ++page) {
    Node& sheet = world.CreateNode("sheet");
    std::string heading = "Theme: " + std::to_string(names.size()) + " sprites";
    if (pages > 1) heading += ", page " + std::to_string(page + 1) + " of " + std::to_string(pages);
    AddLabel(heading, kWidth / 2.0f, kTop / 2, 24, 0xe8c873, &sheet);
    size_t first = page * perPage;
    for (size_t i = first; i < std::min(names.size(), first + perPage); ++i) {
      // Cells are numbered from the start of their page, so each page fills from the top again.
      AddCell(ContentLibrary::Default().Sprite(names[i]), static_cast<int>(i - first), &sheet);
    }
    std::shared_ptr<Texture> frame = Frame();
    ASSERT_NE(frame, nullptr);
    if (page == 0) {
      // The first cell is the panel, drawn sliced: its middle is the panel's own fill, not the background.
      Color32 middle = frame->Pixel(static_cast<int>(kCellW / 2), static_cast<int>(kTop + 40));
      EXPECT_NE(middle, ToColor32(ColorFromRgb(0x33403d)));
    }
    // Files are written only when the variable is set; the drawing and its checks run either way.
    if (const char* dir = std::getenv("LUMO_SCREENS")) {
      std::filesystem::create_directories(dir);
      std::string file = page == 0 ? "theme.png" : "theme-" + std::to_string(page + 1) + ".png";
      // SavePng returns a value when it fails, so an empty result means the file was saved.
      EXPECT_FALSE(SavePng(*frame, (std::filesystem::path(dir) / file).string()).has_value());
    }
    // Cells and labels hang below the sheet, so removing it at once keeps them out of the next
    // page's frame.
    world.DestroyImmediate(sheet);
  }
}

}  // namespace
}  // namespace engine::testing
