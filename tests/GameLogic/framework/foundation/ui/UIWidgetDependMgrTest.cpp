/*
 * Checks how a class's widget dependencies are flattened into one list, first from records added
 * by hand and then from a table loaded by path. The loading test puts a FakeResources behind the
 * static ZResources and has to take it out again at the end, or later tests would still load from
 * it.
 */
#include "GameLogic/framework/foundation/ui/UIWidgetDependMgr.h"

#include <gtest/gtest.h>

#include "../audio/FakeResources.h"

namespace LumoGame {
namespace {

UIDependData Record(std::string cls, std::string parent, std::vector<std::string> depends,
                    std::vector<std::string> onlyUse = {}) {
  UIDependData record(std::move(cls), std::move(parent));
  for (const auto& d : depends) record.AddDepend(d);
  for (const auto& u : onlyUse) record.AddOnlyUseDepend(u);
  return record;
}

TEST(UIWidgetDependMgr, DependenciesAreCollectedDepthFirstOnce) {
  UIWidgetDependMgr mgr;
  mgr.AddRecord(Record("A", "", {"B", "C"}));
  mgr.AddRecord(Record("B", "", {"D"}));
  mgr.AddRecord(Record("C", "P", {}));
  mgr.AddRecord(Record("P", "", {"E"}));
  // A takes B, then B's own D, then C. C lists nothing itself, but its parent P brings in E; P is
  // not in the result, as a parent only passes on its dependencies.
  EXPECT_EQ(mgr.GetUIDepend("A"), (std::vector<std::string>{"B", "D", "C", "E"}));
  EXPECT_EQ(&mgr.GetUIDepend("A"), &mgr.GetUIDepend("A"));  // cached

  mgr.AddRecord(Record("W", "", {}, {"X"}));
  mgr.AddRecord(Record("X", "", {"Y"}));
  EXPECT_EQ(mgr.GetUIDepend("W"), std::vector<std::string>{"Y"});  // only-use: its dependencies, not itself

  mgr.AddRecord(Record("S", "", {"S", "T"}));
  mgr.AddRecord(Record("T", "S", {"S"}, {"T"}));
  // S names itself, and T leads back to S as parent and as dependency, yet the walk ends with T
  // listed once.
  EXPECT_EQ(mgr.GetUIDepend("S"), std::vector<std::string>{"T"});  // cycles end; never the class itself
  EXPECT_TRUE(mgr.GetUIDepend("Unknown").empty());
}

TEST(UIWidgetDependMgr, ForcedSynchronousWindowsAreTrimmedLines) {
  auto res = std::make_shared<testing::FakeResources>();
  ZResources::RegistImp(res);
  UIWidgetDependMgr mgr;
  EXPECT_FALSE(mgr.Load());  // no dependency asset
  auto asset = std::make_shared<UIDependDataSciptObject>();
  asset->m_allDependData = {Record("LoginUI", "", {"RewardItem"})};
  res->assets[UIWidgetDependMgr::ConfigPath] = asset;
  // The blank middle line gives no entry, and the spaces, tab and carriage return are cut off,
  // leaving two names. The lookup is then by exact case.
  res->texts[UIWidgetDependMgr::ForceSyncPath] = "  LoginUI \n\n\tLoadingUI\r\n";
  EXPECT_TRUE(mgr.Load());
  EXPECT_EQ(mgr.ForceSyncLoadUIList(), (std::vector<std::string>{"LoginUI", "LoadingUI"}));
  EXPECT_TRUE(mgr.IsUIWindowNeedForceSyncLoad("LoadingUI"));
  EXPECT_FALSE(mgr.IsUIWindowNeedForceSyncLoad("loadingui"));
  EXPECT_EQ(mgr.GetUIDepend("LoginUI"), std::vector<std::string>{"RewardItem"});
  EXPECT_FALSE(ZUIDepend::IsForceSyncLoad("LoginUI"));  // no edition installs the facade
  ZResources::RegistImp(nullptr);
}

}  // namespace
}  // namespace LumoGame
