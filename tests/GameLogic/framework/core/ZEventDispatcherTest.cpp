/*
 * Sets out the rules of the static event dispatcher: handlers run in the order they were added, a
 * chain takes one signature, and changes made during a send wait for the next, except that a
 * destroyed listener is skipped at once. Ids come from StringId, listeners write into one shared
 * list of calls, and a recording log catches the reports. The dispatcher's table outlives each
 * test, so every fixture test takes an id of its own.
 */
#include "GameLogic/framework/core/ZEventDispatcher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <new>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "GameLogic/framework/core/StringId.h"

namespace LumoGame {
namespace {

using testing::InstallRecordingLog;

// `calls` is borrowed. The listeners of a test share one vector, so the order of calls between
// different objects can be checked.
struct Listener : lumo::Tracked {
  Listener(std::string n, std::vector<std::string>* log) : name(std::move(n)), calls(log) {}
  void OnEvent() { calls->push_back(name); }
  void OnValue(int32_t v) { calls->push_back(name + std::to_string(v)); }
  void OnPair(uint32_t a, const std::string* b) { calls->push_back(name + std::to_string(a) + *b); }
  void OnText(const std::string& text) { calls->push_back(name + text); }
  std::string name;
  std::vector<std::string>* calls;
};

class ZEventDispatcherTest : public ::testing::Test {
 protected:
  // A fresh id per test, since the table lives for the process.
  int32_t NewId() { return StringId::StringToHash("IDispatcherTest." + std::to_string(++counter_) + Name()); }
  // The running test's name goes into the id text, which a report then shows when a check on it
  // fails.
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // A new handler per test, so a line logged by an earlier test cannot satisfy a Contains here.
  std::shared_ptr<testing::RecordingLogHandler> log_ = InstallRecordingLog();
  std::vector<std::string> calls_;
  // These die with the fixture while their entries may remain in the table. No teardown removes
  // them: the ids are not used again, and a send skips a listener that is gone.
  Listener a_{"A", &calls_}, b_{"B", &calls_}, c_{"C", &calls_};
  static inline int counter_ = 0;
};

TEST(StringIdTest, IdsCountFromFirstUseAndMapBack) {
  // Changes the text when the test is repeated in one process. With the same text the id would
  // already exist, and it need no longer be the last one given out.
  static int run = 0;
  std::string text = "ICommUI.ShowWaitUI#" + std::to_string(++run);
  int32_t first = StringId::StringToHash(text);
  EXPECT_EQ(first, StringId::LastId());
  EXPECT_EQ(StringId::StringToHash(text), first);
  for (char& c : text) c = static_cast<char>(std::toupper(c));
  int32_t upper = StringId::StringToHash(text);
  // Case matters: the upper-case text is a new string and takes the next number.
  EXPECT_EQ(upper, first + 1);
  EXPECT_EQ(StringId::HashToString(first), "ICommUI.ShowWaitUI#" + std::to_string(run));
  // 0 and LastId() + 1 lie just outside the ids in use, and neither maps to a text.
  EXPECT_EQ(StringId::HashToString(0), "");
  EXPECT_EQ(StringId::HashToString(StringId::LastId() + 1), "");
}

TEST_F(ZEventDispatcherTest, HandlersRunInAddOrderAndReAddGoesLast) {
  int32_t id = NewId();
  for (Listener* l : {&a_, &b_, &c_}) ZEventDispatcher::AddListener(id, l, &Listener::OnEvent);
  ZEventDispatcher::RemoveListener(id, &b_, &Listener::OnEvent);
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnEvent);
  ZEventDispatcher::Send(id);
  // B was taken out and added again, so it goes to the end and does not return to its old place
  // between A and C.
  EXPECT_EQ(calls_, (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(ZEventDispatcherTest, SecondAddIsRefusedAndOneRemoveTakesItOut) {
  int32_t id = NewId();
  EXPECT_TRUE(ZEventDispatcher::AddListener(id, &a_, &Listener::OnValue));
  // With editor mode off, a repeated add returns false and logs a line; the chain keeps its single
  // entry, which is why one remove is enough below.
  EXPECT_FALSE(ZEventDispatcher::AddListener(id, &a_, &Listener::OnValue));
  EXPECT_TRUE(log_->Contains("repeate add handler"));
  ZEventDispatcher::Send(id, int32_t{7});
  EXPECT_EQ(calls_, (std::vector<std::string>{"A7"}));
  ZEventDispatcher::RemoveListener(id, &a_, &Listener::OnValue);
  ZEventDispatcher::Send(id, int32_t{8});
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(ZEventDispatcherTest, SameMethodOnTwoObjectsIsTwoHandlers) {
  int32_t id = NewId();
  const std::string text = "x";
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnPair);
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnPair);
  // The string is passed by address. Handlers run before Send returns, so a local that lives past
  // the call is enough.
  ZEventDispatcher::Send(id, uint32_t{3}, &text);
  EXPECT_EQ(calls_, (std::vector<std::string>{"A3x", "B3x"}));
}

TEST_F(ZEventDispatcherTest, FourArgumentsReachTheHandlerUnchanged) {
  enum class FuncType : int32_t { Shop = 7 };
  int32_t id = NewId();
  std::string seen;
  ZEventDispatcher::AddListener(
      id, ZEventHandler<uint32_t, FuncType, FuncType, int32_t>(&a_, [&](uint32_t a, FuncType b, FuncType c, int32_t d) {
        seen = lumo::Format("{0} {1} {2} {3}", a, static_cast<int32_t>(b), static_cast<int32_t>(c), d);
      }));
  // 4000000000 is above the signed 32-bit maximum of 2147483647, and -1 is below zero, so a
  // conversion to the other signedness on the way would change the text.
  ZEventDispatcher::Send(id, uint32_t{4000000000u}, FuncType::Shop, FuncType::Shop, int32_t{-1});
  EXPECT_EQ(seen, "4000000000 7 7 -1");
}

TEST_F(ZEventDispatcherTest, ConstReferenceParametersListenToPlainValues) {
  int32_t id = NewId();
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnText);
  // The handler takes a const reference and the send passes a plain string. Both must count as the
  // same signature, for Send and for RemoveListener.
  ZEventDispatcher::Send(id, std::string("hi"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"Ahi"}));
  ZEventDispatcher::RemoveListener(id, &a_, &Listener::OnText);
  ZEventDispatcher::Send(id, std::string("again"));
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(ZEventDispatcherTest, RemovingAnUnknownHandlerReportsOnlyForAKnownId) {
  int32_t id = NewId();
  ZEventDispatcher::RemoveListener(id, &a_, &Listener::OnEvent);
  // Nothing was ever added under this id, so there is no chain to miss the handler from and no
  // report.
  EXPECT_TRUE(log_->lines.empty());
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnEvent);
  ZEventDispatcher::RemoveListener(id, &a_, &Listener::OnEvent);
  EXPECT_TRUE(log_->Contains("delete handle failed, not exist, EvntId: " + StringId::HashToString(id)));
}

TEST_F(ZEventDispatcherTest, MismatchedSendCallsNobodyAndMismatchedAddThrows) {
  int32_t id = NewId();
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnEvent);
  // The first handler, without parameters, sets the signature of the chain, so sends with an
  // argument are logged and call nobody.
  ZEventDispatcher::Send(id, int32_t{1});
  ZEventDispatcher::Send(id, uint32_t{1});
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(log_->Contains("param not match. EventTypeName:" + StringId::HashToString(id)));
  // An add with another signature throws even with editor mode off, whereas a mismatched send is
  // only logged.
  EXPECT_THROW(ZEventDispatcher::AddListener(id, &b_, &Listener::OnValue), std::invalid_argument);
  // A matching send still reaches A: neither the refused sends nor the failed add changed the
  // chain.
  ZEventDispatcher::Send(id);
  EXPECT_EQ(calls_, (std::vector<std::string>{"A"}));
}

TEST_F(ZEventDispatcherTest, SendsToSilentIdsDoNothing) {
  int32_t id = NewId();
  ZEventDispatcher::Send(id, int32_t{1});
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnValue);
  ZEventDispatcher::RemoveListener(id, &a_, &Listener::OnValue);
  ZEventDispatcher::Send(id, 1.5f);  // another signature is fine once the chain is empty
  EXPECT_TRUE(log_->lines.empty());
  EXPECT_TRUE(calls_.empty());
}

// Handlers that change the chain while a send runs.
TEST_F(ZEventDispatcherTest, ChangesDuringASendShowInTheNextOne) {
  int32_t id = NewId();
  Listener d{"D", &calls_};
  // A changes the chain while it is being walked: B, just removed, still gets this event, and D,
  // just added, has to wait for the next.
  ZEventDispatcher::AddListener(id, ZEventHandler<>(&a_, [&, id] {
                                  calls_.push_back("A");
                                  ZEventDispatcher::RemoveListener(id, &b_, &Listener::OnEvent);
                                  ZEventDispatcher::AddListener(id, &d, &Listener::OnEvent);
                                }));
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnEvent);
  ZEventDispatcher::Send(id);
  EXPECT_EQ(calls_, (std::vector<std::string>{"A", "B"}));
  calls_.clear();
  ZEventDispatcher::Send(id);
  EXPECT_EQ(calls_, (std::vector<std::string>{"A", "D"}));
}

TEST_F(ZEventDispatcherTest, AHandlerRemovingItselfAndOthersMidSendIsSafe) {
  int32_t id = NewId();
  struct SelfRemover : lumo::Tracked {
    int32_t id;
    std::vector<std::string>* calls;
    void OnEvent() {
      calls->push_back("self");
      ZEventDispatcher::RemoveListener(id, this, &SelfRemover::OnEvent);
    }
  } self;
  // Set before the first send, since OnEvent uses it to find its own entry.
  self.id = id;
  self.calls = &calls_;
  ZEventDispatcher::AddListener(id, &self, &SelfRemover::OnEvent);
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnEvent);
  ZEventDispatcher::Send(id);
  ZEventDispatcher::Send(id);
  // The first send goes on to A after the handler has removed itself; the second finds only A.
  EXPECT_EQ(calls_, (std::vector<std::string>{"self", "A", "A"}));
}

TEST_F(ZEventDispatcherTest, AListenerDestroyedDuringASendIsSkipped) {
  int32_t id = NewId();
  auto doomed = std::make_unique<Listener>("B", &calls_);
  ZEventDispatcher::AddListener(id, ZEventHandler<>(&a_, [&] {
                                  calls_.push_back("A");
                                  // Destruction works at once, unlike removal, which lets the
                                  // current send finish. Calling B now would use a freed object.
                                  doomed.reset();
                                }));
  ZEventDispatcher::AddListener(id, doomed.get(), &Listener::OnEvent);
  ZEventDispatcher::Send(id);
  EXPECT_EQ(calls_, (std::vector<std::string>{"A"}));
}

// The allocator hands a freed object's address to the next one of its size; its listener must still join.
TEST_F(ZEventDispatcherTest, ANewListenerAtTheAddressOfAGoneOneIsAdded) {
  int32_t id = NewId();
  // Building both listeners in one buffer forces the reuse of the address, which an allocator
  // would give only by chance. The buffer needs Listener's alignment for that.
  alignas(Listener) unsigned char storage[sizeof(Listener)];
  auto* gone = new (storage) Listener("old", &calls_);
  ZEventDispatcher::AddListener(id, gone, &Listener::OnEvent);
  // Destroyed without RemoveListener, so a comparison by address and method alone would take
  // `fresh` for a repeat and refuse it.
  gone->~Listener();
  auto* fresh = new (storage) Listener("new", &calls_);
  EXPECT_TRUE(ZEventDispatcher::AddListener(id, fresh, &Listener::OnEvent));
  ZEventDispatcher::Send(id);
  EXPECT_EQ(calls_, (std::vector<std::string>{"new"}));
  ZEventDispatcher::RemoveListener(id, fresh, &Listener::OnEvent);
  // The buffer is plain bytes, so the destructor must be called by hand, after the handler has
  // been removed.
  fresh->~Listener();
}

TEST_F(ZEventDispatcherTest, NestedSendsFinishBeforeTheOuterGoesOn) {
  int32_t id = NewId();
  int depth = 0;
  ZEventDispatcher::AddListener(id, ZEventHandler<int32_t>(&a_, [&, id](int32_t n) {
                                  calls_.push_back("in" + std::to_string(n));
                                  // Each nested send runs the whole chain before it returns: 2
                                  // sends 1, and 1 sends 0. B therefore sees 0 first, then 1, then
                                  // 2 as the sends unwind. The depth limit keeps the recursion
                                  // bounded.
                                  if (n > 0 && ++depth < 3) ZEventDispatcher::Send(id, n - 1);
                                }));
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnValue);
  ZEventDispatcher::Send(id, int32_t{2});
  EXPECT_EQ(calls_, (std::vector<std::string>{"in2", "in1", "in0", "B0", "B1", "B2"}));
}

TEST_F(ZEventDispatcherTest, AThrowingHandlerEndsTheSend) {
  int32_t id = NewId();
  ZEventDispatcher::AddListener(id, ZEventHandler<>(&a_, [] { throw std::runtime_error("boom"); }));
  ZEventDispatcher::AddListener(id, &b_, &Listener::OnEvent);
  EXPECT_THROW(ZEventDispatcher::Send(id), std::runtime_error);
  // The exception leaves Send at once, so B, next in the chain, is not called.
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ZEventDispatcherTest, EditorModeMakesProgrammingErrorsFatal) {
  InstallRecordingLog(20, true);
  int32_t id = NewId();
  ZEventDispatcher::AddListener(id, &a_, &Listener::OnEvent);
  // The same repeated add that returns false with editor mode off throws here.
  EXPECT_THROW(ZEventDispatcher::AddListener(id, &a_, &Listener::OnEvent), ZFatalError);
  // The logger's settings are static, so editor mode is turned off again for tests that follow and
  // install no log themselves.
  InstallRecordingLog();
}

}  // namespace
}  // namespace LumoGame
