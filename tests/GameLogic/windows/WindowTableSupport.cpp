/*
 * Gathers the window rows that row files register at start-up and gives tests the means to find
 * one, open it and fill it with sample data. Registration stores a name and a function pointer;
 * the first call of `AllRows` sorts the files, builds their rows and keeps them for the process,
 * so a file registered after that call is not seen. `OpenRow` resets the role and the clock before
 * it runs the row's opener, so a sample role has to be made inside the opener to survive.
 */
#include "WindowTableSupport.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "../FeatureTables.h"
#include "../framework/player/PlayerTables.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Account.h"

namespace LumoGame::window_table {

namespace {

struct RegisteredFile {
  // The pointer is kept, not the text, so the name must outlive the registry, as a string literal
  // does.
  const char* name;
  std::vector<WindowRow> (*rows)();
};

std::vector<RegisteredFile>& RegisteredFiles() {
  // Made on first use: `WindowRowFile` objects in other source files may be constructed before
  // this file's own globals would be.
  static std::vector<RegisteredFile> files;
  return files;
}

}  // namespace

WindowRowFile::WindowRowFile(const char* name, std::vector<WindowRow> (*rows)()) {
  RegisteredFiles().push_back({name, rows});
}

const std::vector<WindowRow>& AllRows() {
  static const std::vector<WindowRow> all = [] {
    auto files = RegisteredFiles();
    // Registration order across source files is not fixed by the language, so sorting gives the
    // tests a steady order. The `string_view` makes this compare text instead of addresses.
    std::sort(files.begin(), files.end(),
              [](const RegisteredFile& a, const RegisteredFile& b) { return std::string_view(a.name) < b.name; });
    std::vector<WindowRow> rows;
    for (const RegisteredFile& file : files) {
      for (WindowRow& row : file.rows()) rows.push_back(std::move(row));
    }
    return rows;
  }();
  return all;
}

// The first match wins if two rows share a name. The reference stays valid because the list is
// never changed once built.
const WindowRow& RowNamed(std::string_view screenshot) {
  for (const WindowRow& row : AllRows()) {
    if (row.screenshot == screenshot) return row;
  }
  throw std::runtime_error("no window row " + std::string(screenshot));
}

void PrepareRowOpening() {
  DropCurPlayerData();
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  UICommonCfg::Init();
}

UIWindow* OpenRow(UIManager& mgr, const WindowRow& row, const std::function<void(int frames)>& step) {
  PrepareRowOpening();
  row.open(mgr);
  // The window is looked up after these frames, so an opener that shows it asynchronously has time
  // to finish.
  step(row.frames);
  return mgr.GetUIWindowByType(row.window);
}

void SampleRole() {
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  PlayerData& player = CreateCurPlayerData();
  net::CSRoleData data;
  net::CSBagData bag;
  bag.IsAll = 1;
  bag.ItemData.push_back(lumo::test::Goods(1, 1003, 2));
  data.BagData = bag;
  ApplyRoleData(data, false);
  player.roleName = "Swift Crane";
  player.BodyType = 1;
  // 86400 + 10800 = 97200 seconds, so the role was created 27 hours before the clock set above.
  player.CreateTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds()) - 86400 - 3 * 3600;
  ClientSaveData::Instance().SetRoleId(7001);  // home buttons keep records of their own per role
}

void SampleRoleInChapter102() {
  test::LoadBuiltLevelTables();
  // Has to come before `CurPlayerData()` below, which returns the role made here.
  SampleRole();
  net::CSLevelData levels;
  net::CSUnLockChapterInfo first{.ChapterID = 101};
  for (int32_t id : {1011, 1012, 1013, 1031}) first.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = 1});
  net::CSUnLockChapterInfo second{.ChapterID = 102};
  // `FinLevelCnt` keeps its default here, unlike the four stages above, which are given 1.
  second.UnlockLevelList.push_back({.LevelID = 1021});
  levels.UnlockList = {first, second};
  CurPlayerData()->LevelData().InitData(levels);
}

net::CSBootyAwardList SampleAwards() {
  net::CSBootyAwardList list;
  // The first entry names `std::tuple` so that the list's element type can be deduced; the bare
  // braces after it convert to that type.
  for (auto [type, id, count] : {std::tuple{1, 3002, 1}, {1, 2001, 20}, {2, 0, 5000}, {1, 2002, 3}}) {
    net::CSBootyAwardItem award;
    award.AwardItemType = type;
    award.AwardItemID = id;
    award.AwardItemCnt = count;
    list.AwardItem.push_back(award);
  }
  return list;
}

void OpenItemShelf(UIManager& mgr, std::function<void(ItemShelfUI&)> fill) {
  // The template library is shared by the process, so the text is added on the first call and
  // skipped on later ones.
  static bool added = false;
  if (!added) {
    added = true;
    engine::tpl::TemplateLibrary::Default().AddText(R"(
template ItemShelfUI +Canvas
  col at=center,0,0 w=700 h=270 pad=30,90,30,40 gap=24 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Item cells" h2 center color=ink
    row gap=16 h=120 center
      m_goSlot0 w=120 h=120
      m_goSlot1 w=120 h=120
      m_goSlot2 w=120 h=120
      m_goSlot3 w=120 h=120
)",
                                                    "ItemShelf.ui");
  }
  // `fill` is captured by value because the window may be ready after this function has returned;
  // whatever it refers to must still be alive then.
  mgr.ShowWindowAsync<ItemShelfUI>([fill](ItemShelfUI* shelf) { fill(*shelf); });
}

}  // namespace LumoGame::window_table
