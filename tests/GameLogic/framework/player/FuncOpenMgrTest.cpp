/*
 * Checks which features FuncOpenMgr treats as open, and which events it raises, as successive
 * lists of opened features arrive. One manager goes through a first list, two later ones and a
 * logout, and each step relies on the state left by the one before. A listener records both events
 * throughout.
 */
#include "GameLogic/framework/player/FuncOpenMgr.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameProto/net/Bag.h"

using LumoGame::FuncOpenMgr;
using LumoGame::GameEvent;
using LumoGame::IFuncOpenLogic_Event;

namespace {

// Subscribed for exactly its own lifetime; its records are not cleared between steps, so the
// expectations count from the start of the test.
struct Listener : lumo::Tracked {
  Listener() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpen.Id(), this, &Listener::Opened);
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange.Id(), this, &Listener::Changed);
  }
  ~Listener() {
    GameEvent::RemoveListener(IFuncOpenLogic_Event::OnFuncOpen.Id(), this, &Listener::Opened);
    GameEvent::RemoveListener(IFuncOpenLogic_Event::OnFuncOpenDataChange.Id(), this, &Listener::Changed);
  }
  void Opened(ResDef::FuncType type) { opened.push_back(static_cast<uint32_t>(type)); }
  // Stores one entry per event, so a change with an empty list is still recorded.
  void Changed(const LumoGame::FuncOpenTypeList& list) { changes.push_back(list.Data); }
  std::vector<uint32_t> opened;
  std::vector<std::vector<uint32_t>> changes;
};

net::CSGuideFuncOpenedRes Opened(std::vector<uint32_t> ids) { return {.FuncOpenedList = std::move(ids)}; }

}  // namespace

TEST(FuncOpenMgrTest, TheFirstListOpensQuietlyAndLaterOnesAnnounceNewFeatures) {
  Listener events;
  FuncOpenMgr mgr;
  EXPECT_FALSE(mgr.CheckFuncOpenUint(5));
  mgr.CheckOpenList(Opened({5, 204, 5}));
  EXPECT_TRUE(mgr.CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_PET));
  EXPECT_TRUE(events.opened.empty());
  ASSERT_EQ(events.changes.size(), 1u);
  // The first change carries the list as it came, with the repeated 5.
  EXPECT_EQ(events.changes[0], (std::vector<uint32_t>{5, 204, 5}));

  // 204 is already open, so only 321 is announced.
  mgr.CheckOpenList(Opened({204, 321}));
  EXPECT_EQ(events.opened, (std::vector<uint32_t>{321}));
  EXPECT_EQ(events.changes.back(), (std::vector<uint32_t>{321}));
  // 5 was absent from the previous list but does not count as new again; the change event still
  // fires, with nothing in it.
  mgr.CheckOpenList(Opened({5, 321}));
  EXPECT_EQ(events.opened.size(), 1u);
  EXPECT_TRUE(events.changes.back().empty());
  EXPECT_FALSE(mgr.CheckFuncOpenUint(999, true));  // no table row: nothing to show

  // After a logout the next role's first list is again quiet, and nothing is open before it.
  mgr.OnRoleLogout();
  EXPECT_FALSE(mgr.IsInitOpenList());
  EXPECT_FALSE(mgr.CheckFuncOpenUint(321));
  EXPECT_EQ(mgr.GetTransform(321), nullptr);
  mgr.CheckOpenList(Opened({321}));
  // The single entry is the announcement from before the logout; 321 opens again without another.
  EXPECT_EQ(events.opened.size(), 1u);
  EXPECT_TRUE(mgr.CheckFuncOpenUint(321));
}
