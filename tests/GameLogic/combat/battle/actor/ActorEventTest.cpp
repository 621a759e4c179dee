// The actor's event dispatcher: registration without duplicates, typed delivery, and removal by owner while an
// id is being dispatched.

#include "GameLogic/combat/battle/actor/ActorEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"

namespace LumoGame {
namespace {

// Listeners write what they receive into a log owned by the test, so one vector comparison checks
// who was called, in which order and with what value. The tests register callbacks under an id
// together with an owner, send that id, and compare the log afterwards. Two of them change the
// registrations from inside a running callback and then send the same id again, because the full
// effect of such a change shows only once the first pass has ended. The log is held by reference,
// so it must outlive its listeners.
struct Listener : lumo::Tracked {
  explicit Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void OnNone() { log.push_back(name); }
  void OnFlag(bool on) { log.push_back(name + (on ? "+" : "-")); }
  void OnNumber(int32_t n) { log.push_back(name + std::to_string(n)); }
  std::vector<std::string>& log;
  std::string name;
};

TEST(ActorEventDispatcher, DeliversTypedDataOnceToEachListenerInOrder) {
  std::vector<std::string> log;
  Listener a(log, "a"), b(log, "b");
  ActorEventDispatcher events;
  events.AddEventListener(1, lumo::Callback<void(bool)>(&a, &Listener::OnFlag), &a);
  events.AddEventListener(1, lumo::Callback<void(bool)>(&b, &Listener::OnFlag), &b);
  events.AddEventListener(1, lumo::Callback<void(bool)>(&a, &Listener::OnFlag), &a);  // refused: already there
  events.AddEventListener(2, lumo::Callback<void(int32_t)>(&a, &Listener::OnNumber), &a);
  events.SendEvent(1, true);
  events.SendEvent(2, ModelType::WingModelType);  // an enumeration travels as its value
  events.SendEvent(3);                            // no entry: nothing
  events.SendEvent(2, true);                      // the wrong type reaches nobody
  // The refused third add leaves a single "a+", and "a6" is the number 6 that WingModelType
  // travels as. Neither the send to id 3 nor the bool sent to the int32_t listener of id 2 adds an
  // entry.
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "b+", "a6"}));
  EXPECT_EQ(events.ListenerCount(1), 2u);
}

TEST(ActorEventDispatcher, RemovalDuringADispatchWaitsForItsEnd) {
  std::vector<std::string> log;
  Listener a(log, "a"), b(log, "b"), c(log, "c");
  ActorEventDispatcher events;
  events.AddEventListener(5,
                          lumo::Callback<void()>(&a,
                                                 [&] {
                                                   log.push_back("a");
                                                   // Both removals run while the pass is walking the
                                                   // records of id 5, so they only mark them; b, whose
                                                   // turn is still to come, is therefore called once
                                                   // more.
                                                   events.RemoveAllListenerByOwner(&b);
                                                   events.RemoveAllListenerByOwner(&a);
                                                   events.AddEventListener(
                                                       5, lumo::Callback<void()>(&c, &Listener::OnNone),
                                                       &c);  // not called in this pass
                                                 }),
                          &a);
  events.AddEventListener(5, lumo::Callback<void()>(&b, &Listener::OnNone), &b);
  events.SendEvent(5);
  // A record marked deleted during the pass is still called when its turn comes.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // The end of the pass drops the two marked records, a and b, which leaves the one for c that was
  // added during it.
  EXPECT_EQ(events.ListenerCount(5), 1u);
  log.clear();
  events.SendEvent(5);
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST(ActorEventDispatcher, ARegistrationMarkedDeletedIsRevived) {
  std::vector<std::string> log;
  Listener a(log, "a");
  ActorEventDispatcher events;
  auto callback = lumo::Callback<void()>(&a, &Listener::OnNone);
  events.AddEventListener(7,
                          lumo::Callback<void()>(&a,
                                                 [&] {
                                                   // This marks both records owned by a. The add that
                                                   // follows equals the second record, so it takes that
                                                   // one back into use instead of appending another.
                                                   events.RemoveAllListenerByOwner(&a);
                                                   events.AddEventListener(
                                                       7, lumo::Callback<void()>(&a, &Listener::OnNone), &a);
                                                 }),
                          &a);
  events.AddEventListener(7, callback, &a);
  events.SendEvent(7);
  // The first record goes; the second, marked and then registered again, stays once.
  EXPECT_EQ(events.ListenerCount(7), 1u);
  // What the first pass logged is thrown away, so the single "a" below can come only from the
  // record that survived.
  log.clear();
  events.SendEvent(7);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(ActorEventDispatcher, TheTransformEventLivesInTheCustomStore) {
  std::vector<std::string> log;
  Listener a(log, "a");
  ActorEventDispatcher events(std::make_unique<ActorEntityEventCustom>());
  events.AddEventListener(BattleCore::BASE_TRANSFROM_CHANGE, lumo::Callback<void(int32_t)>(&a, &Listener::OnNumber),
                          &a);
  events.AddEventListener(102, lumo::Callback<void(int32_t)>(&a, &Listener::OnNumber), &a);
  events.SendEvent(BattleCore::BASE_TRANSFROM_CHANGE, 1);
  events.SendEvent(102, 102);
  // This empties the custom store as well: the transform event sent next reaches nobody, and the
  // log stays at the two entries written before.
  events.DestroyAllEventListener();
  events.SendEvent(BattleCore::BASE_TRANSFROM_CHANGE, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a102"}));
}

}  // namespace
}  // namespace LumoGame
