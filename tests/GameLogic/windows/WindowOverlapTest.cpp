// Labels and pictures that a window lays side by side, as a player reads them: opened as the all-windows test opens
// its rows, no label lies on the picture or the rows beside it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../framework/ui/TextLayoutProbe.h"
#include "../growth/horse/GrowthSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "WindowTableSupport.h"

namespace LumoGame::window_table {
namespace {

// In the window of a row, each shown node named `first` and the shown nodes named `second` nearest to it (under
// the closest ancestor that holds any) draw apart. With a row `over`, whose window opens over the first one,
// `first` is looked for in that window and `second` anywhere in the first one.
struct Apart {
  const char* row;
  const char* first;
  const char* second;
  const char* over = nullptr;
};

const Apart kApart[] = {
    // The day over each sign-in reward, the milestones' included.
    {"welfare-sign-in", "m_textDay", "m_imgIcon"},
    // The war machine's material tile under the role's last bonus row.
    {"shenji-main-base", "m_tfItem", "m_tfPlayerAttr"},
    {"shenji-main-stage", "m_tfItem", "m_tfPlayerAttr"},
    // The attributes an awakening node adds, under its picture.
    {"horse-awakening", "m_tfPropertyRoot", "m_imgNodeBg"},
    // The power tip, which a newly activated costume brings, beside the costume's name and its "New look".
    {"costume-active", "m_goNode", "m_imgTitleBg", "battleresult-fight-change"},
    {"costume-active", "m_goNode", "m_goNewActive", "battleresult-fight-change"},
    // A raised bond's bonus, now and at the next level, beside its Raise button.
    {"costume-yuanfen-raised", "AttrDesc", "m_btnActive"},
    // "Waiting for the others", which a team's battle shows while the tower's skill choice still stands, off its row
    // of skills.
    {"elementteam-skill", "panel", "m_rectItemRoot", "login-wait-other"},
};

void Collect(engine::Node& node, std::string_view name, std::vector<engine::Node*>& found) {
  if (!node.ActiveInHierarchy()) return;
  if (node.Name() == name) found.push_back(&node);
  for (size_t i = 0; i < node.GetTransform().ChildCount(); ++i) {
    Collect(node.GetTransform().GetChild(i)->GetNode(), name, found);
  }
}

std::vector<engine::Node*> Named(engine::Node& root, std::string_view name) {
  std::vector<engine::Node*> found;
  Collect(root, name, found);
  return found;
}

// The nodes named `name` under the closest ancestor of `from` that holds any.
std::vector<engine::Node*> Nearest(engine::Node& from, std::string_view name) {
  for (engine::Node* up = from.Parent(); up != nullptr; up = up->Parent()) {
    if (std::vector<engine::Node*> found = Named(*up, name); !found.empty()) return found;
  }
  return {};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kTouch = 1;  // edges that meet are apart
  return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h && b.y + kTouch < a.y + a.h;
}

class WindowOverlapTest : public testing::UITest, public ::testing::WithParamInterface<Apart> {};

TEST_P(WindowOverlapTest, TheLabelAndWhatItLabelsDrawApart) {
  const Apart& apart = GetParam();
  const WindowRow& row = RowNamed(apart.row);
  UIWindow* window = OpenRow(mgr(), row, [this](int frames) { driver.Step(frames); });
  ASSERT_NE(window, nullptr) << row.window;
  UIWindow* top = window;
  if (apart.over != nullptr) {
    const WindowRow& over = RowNamed(apart.over);
    over.open(mgr());
    driver.Step(over.frames);
    top = mgr().GetUIWindowByType(over.window);
    ASSERT_NE(top, nullptr) << over.window;
  }
  driver.Screenshot(std::string("apart-") + apart.row + (apart.over != nullptr ? "-over" : ""));
  const std::vector<engine::Node*> firsts = Named(*top->gameObject(), apart.first);
  ASSERT_FALSE(firsts.empty()) << "no " << apart.first << " in " << top->gameObject()->Name();
  for (engine::Node* first : firsts) {
    const std::optional<engine::Rect> a = testing::DrawnArea(*first);
    if (!a) continue;
    const std::vector<engine::Node*> seconds =
        apart.over != nullptr ? Named(*window->gameObject(), apart.second) : Nearest(*first, apart.second);
    for (engine::Node* second : seconds) {
      const std::optional<engine::Rect> b = testing::DrawnArea(*second);
      EXPECT_FALSE(b && Overlap(*a, *b)) << apart.first << " (" << a->x << "," << a->y << " " << a->w << "x" << a->h
                                         << ") lies on " << apart.second << " (" << b->x << "," << b->y << " " << b->w
                                         << "x" << b->h << ")";
    }
  }
  testing::ClearGrowthSamples();  // also drops the role
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowOverlapTest, ::testing::ValuesIn(kApart), [](const auto& info) {
  std::string name = std::string(info.param.row) + "_" + info.param.first;
  if (info.param.over != nullptr) name += std::string("_") + info.param.second;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
});

}  // namespace
}  // namespace LumoGame::window_table
