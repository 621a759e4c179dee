// The all-windows test's row type, its registry and the sample roles and openers that rows of several
// feature folders use. Each feature folder's rows live in one row file (see WindowTableTest.cpp).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Common.h"

namespace LumoGame::window_table {

struct WindowRow {
  const char* screenshot;
  const char* window;
  // A plain function (a lambda without captures), so that a row costs its body alone to compile.
  void (*open)(UIManager&);
  // Frames between opening and the screenshot: long enough for the window's opening fade, or for a timeline
  // to reach the state a player sees.
  int frames = 12;
};

// Registers a row file's rows at start-up, under a name that orders the files: the test runs the files in the
// order of their names and each file's rows in their own order.
class WindowRowFile {
 public:
  WindowRowFile(const char* name, std::vector<WindowRow> (*rows)());
};

// Every registered file's rows, built once on first use.
const std::vector<WindowRow>& AllRows();

// The row of a screenshot's name; a name no row has throws.
const WindowRow& RowNamed(std::string_view screenshot);

// What each row opens on: no role, the clock a login brings, not one an earlier test of the process set, and the
// rich texts' icon prefix and sprites, which the game sets up with its data centre, whatever a test before emptied.
void PrepareRowOpening();

// Opens a row's window on what `PrepareRowOpening` gives, steps its frames with `step` and answers the window, or
// null when it did not open.
UIWindow* OpenRow(UIManager& mgr, const WindowRow& row, const std::function<void(int frames)>& step);

// A role a day old with two rename cards in its bag and no free rename left.
void SampleRole();

// The sample role with chapter 101 finished and the first stage of chapter 102 open.
void SampleRoleInChapter102();

net::CSBootyAwardList SampleAwards();

// A row of item cells, each in a slot of its own.
class ItemShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "ItemShelfUI";
};

void OpenItemShelf(UIManager& mgr, std::function<void(ItemShelfUI&)> fill);

}  // namespace LumoGame::window_table
