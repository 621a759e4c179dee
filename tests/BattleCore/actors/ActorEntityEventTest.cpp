/*
 * Checks what the event bus does when listeners are added, removed or cleared, both between sends
 * and from inside one. The fixture's listeners write their names to one shared log, and a hook on
 * a listener lets a test call back into the bus mid-send. Send empties that log first and returns
 * a copy, so an expectation covers one outer send plus the nested sends it started.
 */
#include "BattleCore/actors/ActorEntityEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {
namespace {

using E = ActorEntityEventType;

// Listeners that log their name when called and can act on the bus from inside the send.
class Listener : public lumo::Tracked {
 public:
  Listener(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  void OnHp(FP, bool) {
    m_log.push_back(m_name);
    if (during) during();
  }
  // The question mark would show up in the log if the bus called a handler whose parameter types
  // differ from those sent.
  void OnOther(int32_t, int32_t) { m_log.push_back(m_name + "?"); }
  lumo::Callback<void(FP, bool)> Hp() { return {this, &Listener::OnHp}; }

  std::function<void()> during;

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

class ActorEntityEventTest : public ::testing::Test {
 protected:
  void Add(Listener& l) { bus.AddEventListener(E::ActorHpChg, l.Hp(), &l); }
  void Remove(Listener& l) { bus.RemoveEventListener(E::ActorHpChg, l.Hp()); }
  std::vector<std::string> Send() {
    log.clear();
    bus.SendEvent<FP, bool>(E::ActorHpChg, FP::Half, true);
    return log;
  }

  BattleContext context;
  ActorEntityEventDispatcher bus{context};
  // Declared before the listeners because they hold a reference to it.
  std::vector<std::string> log;
  Listener a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(ActorEntityEventTest, RemovalOutsideASendMovesTheLastListenerIntoTheGap) {
  Add(a), Add(b), Add(c);
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "b", "c"}));
  // Removal fills slot 0 with the last entry: {a, b, c} becomes {c, b}, so call order is not
  // stable across removals.
  Remove(a);
  EXPECT_EQ(Send(), (std::vector<std::string>{"c", "b"}));
}

TEST_F(ActorEntityEventTest, RemovalsDuringASendWaitForItsEnd) {
  Add(a), Add(b), Add(c);
  a.during = [&] {
    Remove(a);  // itself
    Remove(c);  // a later listener: still called in this send
  };
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "b", "c"}));
  a.during = nullptr;
  EXPECT_EQ(Send(), std::vector<std::string>{"b"});
  EXPECT_EQ(bus.ListenerCount(E::ActorHpChg), 1u);
}

TEST_F(ActorEntityEventTest, ListenersAddedDuringASendRunFromTheNextSend) {
  Add(a);
  a.during = [&] {
    Add(b);
    a.during = nullptr;
  };
  EXPECT_EQ(Send(), std::vector<std::string>{"a"});
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ActorEntityEventTest, RemovedAndAddedAgainInOneSendKeepsItsPlace) {
  Add(a), Add(b), Add(c);
  // The removal of a is still pending when a is added again, so the two cancel out. An immediate
  // removal would have left {c, b} and then {c, b, a}.
  b.during = [&] {
    Remove(a);
    Add(a);
  };
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "b", "c"}));
  b.during = nullptr;
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ActorEntityEventTest, ADuplicateOrMistypedListenerIsNotCalled) {
  Add(a);
  Add(a);
  // b is registered under the same event with int32_t parameters, while Send passes FP and bool.
  // It is skipped at the call but still counts as a listener, hence 2 below.
  bus.AddEventListener(E::ActorHpChg, lumo::Callback<void(int32_t, int32_t)>(&b, &Listener::OnOther), &b);
  EXPECT_EQ(Send(), std::vector<std::string>{"a"});
  EXPECT_EQ(bus.ListenerCount(E::ActorHpChg), 2u);
}

TEST_F(ActorEntityEventTest, NestedSendsOfOneEventLeaveTheCleanUpToTheOuterOne) {
  Add(a), Add(b), Add(c);
  int depth = 0;
  a.during = [&] {
    // Only the first call goes on to send; the nested call finds depth at 1 and returns, which
    // stops endless recursion.
    if (depth++ > 0) return;
    Remove(b);
    bus.SendEvent<FP, bool>(E::ActorHpChg, FP::One, false);  // the inner send must not shorten the outer walk
  };
  // Outer a, then the whole inner send a, b, c, then the outer send resumes with b and c. b still
  // runs in both because its removal waits for the outer send to end.
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "a", "b", "c", "b", "c"}));
  a.during = nullptr;
  EXPECT_EQ(Send(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ActorEntityEventTest, ClearingInsideASendEndsItSafely) {
  Add(a), Add(b);
  // b is registered but not yet reached, so it must not be called once the bus is emptied.
  a.during = [&] { bus.DestroyAllEventListener(); };
  EXPECT_EQ(Send(), std::vector<std::string>{"a"});
  EXPECT_TRUE(Send().empty());
}

}  // namespace
}  // namespace BattleCore
