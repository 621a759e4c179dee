/*
 * Pins the typed event layer in two stages. Static assertions fix, at compile time, which listener
 * signatures an event id accepts and which ids can be sent directly. The fixture's tests then run
 * events for real: a call enters through a proxy obtained from the manager, or through an id's own
 * Send, and comes out in a Probe, whose recorded fields are compared with what was sent. Listeners
 * are added and removed through free functions that are not handed the manager, and tests take
 * their listeners off again before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IDiyTreasuryUI.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IPetUI.h"
#include "GameLogic/framework/events/ISceneLogic.h"
#include "GameLogic/framework/events/ISmallPkgUI.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameProto/net/Sect.h"

namespace LumoGame {
namespace {

// The handlers differ in their parameter lists, so each stands for one signature to accept or
// refuse. Those that receive events at run time leave a trace in the fields; OnSignedCount,
// OnGiftByNonConstRef and OnAwards serve only the compile-time checks.
struct Probe : lumo::Tracked {
  void OnNothing() { ++calls; }
  void OnCount(uint32_t value) { values.push_back(value); }
  void OnSignedCount(int32_t value) { values.push_back(static_cast<uint32_t>(value)); }
  // Keeps the address instead of a copy, so a test can tell whether the sender's own record
  // arrived. The pointer is good only while that record lives.
  void OnGift(uint32_t itemId, uint32_t npcId, const net::CSMenPaiSendNpcGiftRes& msg) { gift = &msg; }
  void OnGiftCopy(uint32_t itemId, uint32_t npcId, net::CSMenPaiSendNpcGiftRes msg) { ++calls; }
  void OnGiftByNonConstRef(uint32_t itemId, uint32_t npcId, net::CSMenPaiSendNpcGiftRes& msg) {}
  void OnTab(EnumSummonUITabType tab) { values.push_back(static_cast<uint32_t>(tab)); }
  void OnText(const std::string& text) { texts.push_back(text); }
  void OnAwards(const std::vector<net::CSBootyAwardItem>& awards) {}

  int calls = 0;
  std::vector<uint32_t> values;
  std::vector<std::string> texts;
  const net::CSMenPaiSendNpcGiftRes* gift = nullptr;
};

// Id is bound by reference, so decltype(Id) hands over a reference type, not the bare id type.
template <auto& Id, class Fn>
constexpr bool kListens = ZEventListenerOf<decltype(Id), Probe, Fn>;

// A listener whose arguments differ from the event's does not compile, so the bus never meets one.
static_assert(kListens<ISummonUI_Event::SummonDataChange, decltype(&Probe::OnNothing)>);
static_assert(!kListens<ISummonUI_Event::SummonDataChange, decltype(&Probe::OnCount)>);
static_assert(kListens<ISummonUI_Event::ShowSummonFightUI, decltype(&Probe::OnCount)>);
// Convertible is not enough: uint32_t would convert to int32_t implicitly, yet the handler is
// refused.
static_assert(!kListens<ISummonUI_Event::ShowSummonFightUI, decltype(&Probe::OnSignedCount)>);
// Leaving out the event's argument is refused as well.
static_assert(!kListens<ISummonUI_Event::ShowSummonFightUI, decltype(&Probe::OnNothing)>);
static_assert(kListens<IMenPaiLogic_Event::OnSendNpcGiftSucc, decltype(&Probe::OnGift)>);
// Taking the record by value is accepted beside the const reference above.
static_assert(kListens<IMenPaiLogic_Event::OnSendNpcGiftSucc, decltype(&Probe::OnGiftCopy)>);
static_assert(!kListens<ISummonUI_Event::ShowSummonUI, decltype(&Probe::OnCount)>);
static_assert(kListens<ISummonUI_Event::ShowSummonUI, decltype(&Probe::OnTab)>);
// An id without a method is never sent, so nothing can listen to it in typed form.
static_assert(!kListens<IBattleLogic_Event::OnOpenGate, decltype(&Probe::OnNothing)>);
// Tests the call expression itself. A mismatch gives false only because AddEventListener rejects
// it in its declaration; an error inside its body would stop the build instead.
template <auto& Id, class Fn>
constexpr bool kAdds = requires(Probe* p, Fn fn) { AddEventListener(Id, p, fn); };
// Asks only about Send without arguments, so false alone does not rule out an id whose Send takes
// some, as ShowSummonUI's does below.
template <auto& Id>
constexpr bool kSends = requires { Id.Send(); };

static_assert(kAdds<ISummonUI_Event::RefreshAll, decltype(&Probe::OnNothing)>);
static_assert(!kAdds<ISummonUI_Event::RefreshAll, decltype(&Probe::OnCount)>);
static_assert(!kAdds<IBattleLogic_Event::OnOpenGate, decltype(&Probe::OnNothing)>);
// A handler that could modify the record is refused, although const reference and copy both pass.
static_assert(!kAdds<IMenPaiLogic_Event::OnSendNpcGiftSucc, decltype(&Probe::OnGiftByNonConstRef)>);
// Only the openers of windows are sent by id; every other event goes through its interface's proxy.
static_assert(kSends<ISpiritUI_Event::ShowSpiritUI>);
// RefreshAll carries no arguments, so a missing argument cannot be the reason for this refusal.
static_assert(!kSends<ISummonUI_Event::RefreshAll>);
// An id without a method may name its listeners' arguments; it is still never sent.
static_assert(kAdds<IDiyTreasuryUI_Event::ShowDiyTreasuryGetAwardUI, decltype(&Probe::OnAwards)>);
static_assert(!kSends<IDiyTreasuryUI_Event::ShowDiyTreasuryGetAwardUI>);

class EventInterfaceTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with both groups
  // registered in its own manager.
  EventInterfaceTest() {
    RegisterEventInterface_Logic::Register(mgr);
    RegisterEventInterface_UI::Register(mgr);
  }
  ZEventMgr mgr;
  Probe probe;
};

TEST_F(EventInterfaceTest, IdsAreTheTextIdsOfInterfaceAndEventGivenInDeclarationOrder) {
  // Reading the last id first still gives the whole holder its ids, in declaration order.
  const int32_t last = IBattleLogic_Event::OnBattleTimeScaleChg.Id();
  // The offsets count declarations: if the last id were 1026, OnInsideExpChange would be 1000 and
  // OnOpenGate 1010. Adding or removing an event between them changes these numbers.
  EXPECT_EQ(IBattleLogic_Event::OnInsideExpChange.Id(), last - 26);
  EXPECT_EQ(IBattleLogic_Event::OnOpenGate.Id(), last - 16);
  EXPECT_EQ(StringId::HashToString(last), "IBattleLogic.OnBattleTimeScaleChg");
  EXPECT_EQ(IPetUI_Event::UpdatePetData.Id(), StringId::StringToHash("IPetUI.UpdatePetData"));
  EXPECT_EQ(ISceneLogic_Event::OnCurrCameraChanged.Id(), StringId::StringToHash("ISceneLogic.OnCurrCameraChanged"));
  // The same event name in two interfaces is two events.
  EXPECT_NE(IChongWuUI_Event::RefreshBtnName.Id(), IFaBaoNewUI_Event::RefreshBtnName.Id());
}

TEST_F(EventInterfaceTest, EveryInterfaceHasOneProxyOnItsSide) {
  // Counts what both Register calls added, so a new interface on either side changes this total.
  EXPECT_EQ(mgr.EntryCount(), 103u);
  ASSERT_NE(mgr.GetInterface<ISmallPkgUI>(), nullptr);
  EXPECT_EQ(mgr.GetInterface<ISmallPkgUI>()->Group(), ZEventGroup::GroupUI);
  ASSERT_NE(mgr.GetInterface<IMenPaiLogic>(), nullptr);
  EXPECT_EQ(mgr.GetInterface<IMenPaiLogic>()->Group(), ZEventGroup::GroupLogic);
}

TEST_F(EventInterfaceTest, ProxyMethodsSendTheirArgumentsToTheListenersOfTheirEvent) {
  ASSERT_TRUE(AddEventListener(ISummonUI_Event::ShowSummonFightUI, &probe, &Probe::OnCount));
  ASSERT_TRUE(AddEventListener(ISummonUI_Event::SummonDataChange, &probe, &Probe::OnNothing));
  ASSERT_TRUE(AddEventListener(ICommUI_Event::UpdateLoadingUITips, &probe, &Probe::OnText));
  auto& summon = *mgr.GetInterface<ISummonUI>();
  summon.ShowSummonFightUI(7);
  summon.SummonDataChange();
  summon.RefreshAll();  // nobody listens
  mgr.GetInterface<ICommUI>()->UpdateLoadingUITips("loading");
  // Removal names the same id, owner and method as the registration did. The 8 sent next must
  // therefore leave no trace.
  RemoveEventListener(ISummonUI_Event::ShowSummonFightUI, &probe, &Probe::OnCount);
  summon.ShowSummonFightUI(8);
  // The braces make a list holding the single value 7, not seven zeros.
  EXPECT_EQ(probe.values, std::vector<uint32_t>{7});
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(probe.texts, std::vector<std::string>{"loading"});
  RemoveEventListener(ISummonUI_Event::SummonDataChange, &probe, &Probe::OnNothing);
  RemoveEventListener(ICommUI_Event::UpdateLoadingUITips, &probe, &Probe::OnText);
}

TEST_F(EventInterfaceTest, RecordsReachListenersByReferenceAndAsCopies) {
  // A second owner keeps the two results apart, since both handlers listen to the same event.
  Probe copier;
  AddEventListener(IMenPaiLogic_Event::OnSendNpcGiftSucc, &probe, &Probe::OnGift);
  AddEventListener(IMenPaiLogic_Event::OnSendNpcGiftSucc, &copier, &Probe::OnGiftCopy);
  net::CSMenPaiSendNpcGiftRes reply{};
  mgr.GetInterface<IMenPaiLogic>()->OnSendNpcGiftSucc(1, 2, reply);
  // Equal addresses show that no copy was made between the proxy call and this listener.
  EXPECT_EQ(probe.gift, &reply);
  EXPECT_EQ(copier.calls, 1);
  RemoveEventListener(IMenPaiLogic_Event::OnSendNpcGiftSucc, &probe, &Probe::OnGift);
  RemoveEventListener(IMenPaiLogic_Event::OnSendNpcGiftSucc, &copier, &Probe::OnGiftCopy);
}

TEST_F(EventInterfaceTest, OpenersAreSentByIdWithTheArgumentsTheirWindowTakes) {
  AddEventListener(ISpiritUI_Event::ShowSpiritUI, &probe, &Probe::OnNothing);
  AddEventListener(ISummonUI_Event::ShowSummonUI, &probe, &Probe::OnTab);
  ISpiritUI_Event::ShowSpiritUI.Send();
  ISummonUI_Event::ShowSummonUI.Send(static_cast<EnumSummonUITabType>(2));
  // Each opener reaches only its own handler: the call count comes from ShowSpiritUI, the value 2
  // from ShowSummonUI.
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(probe.values, std::vector<uint32_t>{2});
  RemoveEventListener(ISpiritUI_Event::ShowSpiritUI, &probe, &Probe::OnNothing);
  RemoveEventListener(ISummonUI_Event::ShowSummonUI, &probe, &Probe::OnTab);
}

TEST_F(EventInterfaceTest, ListenersOfADestroyedOwnerAreSkipped) {
  {
    // Leaves scope without RemoveEventListener, so its registration outlives it on purpose.
    Probe gone;
    AddEventListener(ISummonUI_Event::RefreshAll, &gone, &Probe::OnNothing);
  }
  AddEventListener(ISummonUI_Event::RefreshAll, &probe, &Probe::OnNothing);
  mgr.GetInterface<ISummonUI>()->RefreshAll();
  EXPECT_EQ(probe.calls, 1);
  RemoveEventListener(ISummonUI_Event::RefreshAll, &probe, &Probe::OnNothing);
}

}  // namespace
}  // namespace LumoGame
