/*
 * Drives a MsgDispatcher directly, with hand-built packages and a clock the tests set, so no
 * connection or server takes part. Handlers are registered either for a command or for one
 * request's echo number and command; packages, failures, newer requests and the passing of time
 * then decide which of them run and with what result. Requests whose echo numbers differ by 256
 * share a slot, and several tests use such pairs to make them collide. The outcome is read from
 * the results a listener collected, in the order they came.
 */
#include "GameLogic/framework/session/MsgDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

constexpr int32_t kNoError = static_cast<int32_t>(CSMsgResult::NoError);
constexpr int32_t kTimeOut = static_cast<int32_t>(CSMsgResult::MsgTimeOut);

// Being Tracked lets a delegate built from a listener and a method notice that the listener is
// gone, which the test with the dead owner depends on.
struct Listener : lumo::Tracked {
  std::vector<int32_t> results;
  void OnMsg(int32_t result, net::CSPkg*) { results.push_back(result); }
  // The added 100 shows which of the two handlers ran: a time-out heard here is stored as 100 +
  // kTimeOut, one heard by OnMsg as kTimeOut.
  void OnOther(int32_t result, net::CSPkg*) { results.push_back(100 + result); }
};

// Only the head is filled, since the handlers here look at the result and never at a body. The
// head has to be created before its fields are written.
net::CSPkg Package(uint16_t cmd, uint32_t echo) {
  net::CSPkg pkg;
  pkg.Head.create();
  pkg.Head.Cmd = cmd;
  pkg.Head.Echo = echo;
  return pkg;
}

class MsgDispatcherTest : public ::testing::Test {
 protected:
  // The clock is static and outlives a test, so each one starts again from 100 whatever the one
  // before left there.
  void SetUp() override { GameTime::unscaledTime = 100; }
  MsgDispatcher dispatcher;
  Listener listener;
};

TEST_F(MsgDispatcherTest, AResponseNeedsTheEchoAndTheCommandAndReachesCommandHandlersFirst) {
  std::vector<std::string> order;
  dispatcher.RegCmdHandle(2002, [&](int32_t, net::CSPkg*) { order.push_back("command"); });
  dispatcher.RegSeqHandle(7, 2002, [&](int32_t, net::CSPkg*) { order.push_back("response"); });

  auto otherCmd = Package(2100, 7);
  dispatcher.NotifyMsg(otherCmd);
  // Echo 263 falls into slot 7 too (263 - 256), but it is not the echo waited for: the command
  // handler runs and the request goes on waiting.
  auto otherEcho = Package(2002, 7 + 256);
  dispatcher.NotifyMsg(otherEcho);
  EXPECT_TRUE(dispatcher.IsWaiting(7));
  EXPECT_EQ(order, (std::vector<std::string>{"command"}));

  auto match = Package(2002, 7);
  dispatcher.NotifyMsg(match);
  EXPECT_EQ(order, (std::vector<std::string>{"command", "command", "response"}));
  EXPECT_FALSE(dispatcher.IsWaiting(7));
}

TEST_F(MsgDispatcherTest, ANewerRequestInTheSameSlotEndsTheOlderWithATimeOut) {
  dispatcher.RegSeqHandle(1, 2002, {&listener, &Listener::OnMsg});
  dispatcher.RegSeqHandle(257, 2002, {&listener, &Listener::OnOther});
  // The older request hears its time-out from within the second registration: neither the clock
  // nor Update moved.
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kTimeOut}));
  EXPECT_TRUE(dispatcher.IsWaiting(257));
}

TEST_F(MsgDispatcherTest, TheScanTimesOutAfterTheTimeOutAndWithinItsRound) {
  dispatcher.SetTimeout(5);
  dispatcher.RegSeqHandle(3, 2002, {&listener, &Listener::OnMsg});
  GameTime::unscaledTime = 105;  // exactly the time-out: not yet
  // 26 updates are enough for the scan to reach the slot, so an empty result means the request was
  // looked at and left waiting, as 105 - 100 is not more than 5.
  for (int frame = 0; frame < 26; ++frame) dispatcher.Update();
  EXPECT_TRUE(listener.results.empty());
  GameTime::unscaledTime = 105.1f;
  for (int frame = 0; frame < 26; ++frame) dispatcher.Update();
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kTimeOut}));
}

// The server may have done what a request given up asked: a handler that hears late answers gets the answer that
// comes after its time-out, once, and only the answer of its own echo and command.
TEST_F(MsgDispatcherTest, AnAnswerAfterItsRequestWasGivenUpReachesAHandlerThatHearsLateAnswers) {
  dispatcher.SetTimeout(5);
  dispatcher.RegSeqHandle(3, 2002, {&listener, &Listener::OnMsg}, true);
  dispatcher.RegSeqHandle(4, 2002, {&listener, &Listener::OnOther});  // hears no late answer: dropped at its time-out
  GameTime::unscaledTime = 106;
  for (int frame = 0; frame < 26; ++frame) dispatcher.Update();
  ASSERT_EQ(listener.results, (std::vector<int32_t>{kTimeOut, 100 + kTimeOut}));
  EXPECT_TRUE(dispatcher.KeepsForLateAnswer(3));
  EXPECT_FALSE(dispatcher.KeepsForLateAnswer(4));

  // None of these three may reach a handler: the first has the kept echo but another command, the
  // second the same slot but echo 259, and the third answers the request that kept nothing.
  auto otherCmd = Package(2100, 3);
  dispatcher.NotifyMsg(otherCmd);
  auto otherEcho = Package(2002, 3 + 256);
  dispatcher.NotifyMsg(otherEcho);
  auto notHeard = Package(2002, 4);
  dispatcher.NotifyMsg(notHeard);
  EXPECT_EQ(listener.results.size(), 2u);

  auto late = Package(2002, 3);
  dispatcher.NotifyMsg(late);
  // The first delivery used up the kept handler, so the same package again adds no second
  // kNoError.
  dispatcher.NotifyMsg(late);
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kTimeOut, 100 + kTimeOut, kNoError}));
  EXPECT_FALSE(dispatcher.KeepsForLateAnswer(3));
}

TEST_F(MsgDispatcherTest, ARequestWhoseSlotANewerOneTookHearsItsLateAnswerUnlessForgotten) {
  dispatcher.RegSeqHandle(1, 2002, {&listener, &Listener::OnMsg}, true);
  dispatcher.RegSeqHandle(257, 2004, {&listener, &Listener::OnOther}, true);
  auto late = Package(2002, 1);
  dispatcher.NotifyMsg(late);
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kTimeOut, kNoError}));
  EXPECT_TRUE(dispatcher.IsWaiting(257)) << "the newer request still waits";

  // 513 is 1 + 2 * 256, the same slot again. The 100 + kTimeOut expected at the end comes from
  // this line; the answer sent afterwards adds nothing.
  dispatcher.RegSeqHandle(513, 2006, {&listener, &Listener::OnMsg}, true);  // gives 257 up
  dispatcher.ForgetLateAnswers();                                           // its connection is gone
  auto lost = Package(2004, 257);
  dispatcher.NotifyMsg(lost);
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kTimeOut, kNoError, 100 + kTimeOut}));
}

TEST_F(MsgDispatcherTest, RemovalsInsideTheLoopWaitForItsEnd) {
  Listener second;
  CSMsgDelegate first(&listener, &Listener::OnMsg);
  CSMsgDelegate other(&second, &Listener::OnMsg);
  // The removal is asked for while the loop over the handlers of 2028 is running, so the other
  // handler still gets this package and is gone by the next.
  dispatcher.RegCmdHandle(2028, [&](int32_t, net::CSPkg*) { dispatcher.RmvCmdHandle(2028, other); });
  dispatcher.RegCmdHandle(2028, other);
  auto pkg = Package(2028, 0);
  dispatcher.NotifyMsg(pkg);
  dispatcher.NotifyMsg(pkg);
  EXPECT_EQ(second.results, (std::vector<int32_t>{kNoError}));  // ran for the first package only
  (void)first;
}

// A handler that throws ends its loop all the same: the removals after it take effect at once.
TEST_F(MsgDispatcherTest, AHandlerThatThrowsLeavesLaterRemovalsWorking) {
  dispatcher.RegCmdHandle(2028, [](int32_t, net::CSPkg*) { throw std::runtime_error("broken handler"); });
  auto pkg = Package(2028, 0);
  EXPECT_THROW(dispatcher.NotifyMsg(pkg), std::runtime_error);
  CSMsgDelegate later(&listener, &Listener::OnMsg);
  dispatcher.RegCmdHandle(2030, later);
  // Were the loop still counted as running after the exception, this removal would be put off and
  // the handler would hear the package below.
  dispatcher.RmvCmdHandle(2030, later);
  auto other = Package(2030, 0);
  dispatcher.NotifyMsg(other);
  EXPECT_TRUE(listener.results.empty()) << "a removed handler still ran";
}

// A handler whose request fails to send runs the failure's handlers inside its own loop.
TEST_F(MsgDispatcherTest, AFailedSendInsideAHandlerKeepsThePendingRemovals) {
  Listener second;
  CSMsgDelegate other(&second, &Listener::OnMsg);
  dispatcher.RegCmdHandle(2028, [&](int32_t, net::CSPkg*) {
    dispatcher.RmvCmdHandle(2028, other);
    // This runs a second loop inside the one for 2028. Its end must neither lose the removal asked
    // for just before nor carry it out early: the other handler still hears the first package, and
    // only that one.
    dispatcher.NotifyCmdError(2049, static_cast<int32_t>(CSMsgResult::InternalError));
  });
  dispatcher.RegCmdHandle(2049, {&listener, &Listener::OnMsg});
  dispatcher.RegCmdHandle(2028, other);
  auto pkg = Package(2028, 0);
  dispatcher.NotifyMsg(pkg);
  dispatcher.NotifyMsg(pkg);
  EXPECT_EQ(second.results, (std::vector<int32_t>{kNoError}));
  // One failure for each of the two packages.
  EXPECT_EQ(listener.results.size(), 2u);
}

// Echo 261 takes slot 5 while the answer to echo 5 is still being handled. If the slot were
// cleared after the handler returned, the new request would be lost with it.
TEST_F(MsgDispatcherTest, ARequestMadeInsideAResponseHandlerKeepsItsSlot) {
  dispatcher.RegSeqHandle(
      5, 2002, [&](int32_t, net::CSPkg*) { dispatcher.RegSeqHandle(5 + 256, 2006, {&listener, &Listener::OnMsg}); });
  auto pkg = Package(2002, 5);
  dispatcher.NotifyMsg(pkg);
  EXPECT_TRUE(dispatcher.IsWaiting(5 + 256));
  auto answer = Package(2006, 5 + 256);
  dispatcher.NotifyMsg(answer);
  EXPECT_EQ(listener.results, (std::vector<int32_t>{kNoError}));
}

TEST_F(MsgDispatcherTest, AReplyToADeadOwnerIsDropped) {
  auto owner = std::make_unique<Listener>();
  dispatcher.RegSeqHandle(9, 2002, {owner.get(), &Listener::OnMsg});
  dispatcher.RegCmdHandle(2002, {owner.get(), &Listener::OnOther});
  // Both registrations outlive their owner here; the slot must still be freed by the answer,
  // though nobody hears it.
  owner.reset();
  auto pkg = Package(2002, 9);
  dispatcher.NotifyMsg(pkg);  // must not touch the freed owner
  EXPECT_FALSE(dispatcher.IsWaiting(9));
}

TEST_F(MsgDispatcherTest, DoubledRegistrationsRunTwiceAndOneRemovalLeavesOne) {
  CSMsgDelegate handler(&listener, &Listener::OnMsg);
  dispatcher.RegCmdHandle(2010, handler);
  dispatcher.RegCmdHandle(2010, handler);
  auto pkg = Package(2010, 0);
  dispatcher.NotifyMsg(pkg);
  dispatcher.RmvCmdHandle(2010, handler);
  dispatcher.NotifyMsg(pkg);
  // Two runs for the first package and one for the second, as the removal took away a single
  // registration.
  EXPECT_EQ(listener.results.size(), 3u);
}

}  // namespace
}  // namespace LumoGame
