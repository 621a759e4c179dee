/*
 * Runs the HTTP request service against a loopback server and checks what its callback receives.
 * Each test passes a callback that writes into a local record, then steps the world until that
 * record shows a call. The server counts the requests it has read, which makes retries visible.
 * The last test needs no server and checks how query text is built.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameNative/transport/HttpConnection.h"
#include "WebServers.h"

using namespace transport_test;

namespace {

// The result starts as InternalError, so a test that expects NoError cannot pass on a value the
// handler did not write.
struct Answer {
  int calls = 0;
  CSMsgResult result = CSMsgResult::InternalError;
  std::string text;
};

class Lines : public BIZLogHandler {
 public:
  void Log(const BLogEvent& event) override { lines.push_back(event.Message); }
  std::vector<std::string> lines;
};

class HttpRequests : public ::testing::Test {
 protected:
  void SetUp() override { ZHttpRequest::RegistImp(std::make_shared<HttpRequestImp>()); }
  void TearDown() override { ZHttpRequest::RegistImp(nullptr); }

  // The callback keeps a reference, so the Answer must outlive the request; the tests hold it in a
  // local and wait before returning.
  ZHttpRequest::CallBack Into(Answer& answer) {
    return [&answer](CSMsgResult result, const std::string& text) {
      ++answer.calls;
      answer.result = result;
      answer.text = text;
    };
  }
  // Runs frames on the stepped clock until the handler ran, which the tries' deadlines in real time bring however
  // loaded the machine.
  bool StepUntilAnswered(const Answer& answer) {
    while (answer.calls == 0) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    world.Step(3);  // a second call would come now
    // False if the handler ran again during the three extra frames, so each wait also checks that
    // a request is answered once.
    return answer.calls == 1;
  }

  engine::World world;
  engine::net::NetPump pump{world};
  HttpTestServer server;
};

TEST_F(HttpRequests, AGetGivesTheBodyAndAPostSendsItsForm) {
  Answer get, post;
  ZHttpRequest::Request(server.Url("/hello"), Into(get), 0, false);
  ZHttpRequest::Request(server.Url("/echo"), HttpForm{{"a", "1"}, {"b", "x y"}}, Into(post), 0, false);
  ASSERT_TRUE(StepUntilAnswered(get));
  // The second request may have been answered during the first wait. The loop is then skipped and
  // the count is still checked.
  ASSERT_TRUE(StepUntilAnswered(post));
  EXPECT_EQ(get.result, CSMsgResult::NoError);
  EXPECT_EQ(get.text, "hello");
  EXPECT_EQ(post.result, CSMsgResult::NoError);
  // The server echoes the request's body, so this is the encoded form itself: pairs joined with &
  // and the space in "x y" written as %20.
  EXPECT_EQ(post.text, "a=1&b=x%20y");
}

TEST_F(HttpRequests, AnErrorAnswerIsANetworkErrorWithoutAnotherTry) {
  Answer answer;
  ZHttpRequest::Request(server.Url("/error"), Into(answer), 0, false);
  ASSERT_TRUE(StepUntilAnswered(answer));
  EXPECT_EQ(answer.result, CSMsgResult::NetworkError);
  EXPECT_EQ(answer.text, "");
  // One request read by the server means that a 500 answer, unlike a time-out, is not tried again.
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(HttpRequests, EveryTryTimingOutGivesPingTimeOutAfterThreeTries) {
  Answer answer;
  ZHttpRequest::Request(server.Url("/slow"), Into(answer), 0.1f, false);  // 0.1 s is used as it is
  // The server holds /slow open without answering, so each try ends by its own deadline; the
  // handler still hears of them in a single call.
  ASSERT_TRUE(StepUntilAnswered(answer));
  EXPECT_EQ(answer.result, CSMsgResult::PingTimeOut);
  // The server's threads read the last try's request when the machine gets to them, which on a loaded one is after
  // the try has run out: the count is awaited, as long as an answer is.
  while (server.Requests() < 3) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(server.Requests(), 3);
}

TEST_F(HttpRequests, TheLoggedUrlLeavesOutItsQuery) {
  auto lines = std::make_shared<Lines>();
  BLogger::SetLogHandler(lines);
  BLogger::SetLevel(static_cast<uint32_t>(BLogLevel::WARNING));
  Answer answer;
  ZHttpRequest::Request(server.Url("/hello?user=ann&password=secret"), Into(answer), 0, true);
  // The level is put back before any frame is stepped, so the expected line has to be logged
  // within the Request call itself.
  BLogger::SetLevel(0);
  ASSERT_TRUE(StepUntilAnswered(answer));
  const std::string want = "|http request: " + server.Url("/hello");
  int logged = 0;
  for (const auto& line : lines->lines) {
    if (line.find("http request") == std::string::npos) continue;
    ++logged;
    // The line must end right after the path. Had the query been kept, "?user=ann&password=secret"
    // would follow and the match would fail.
    EXPECT_TRUE(line.ends_with(want)) << line;
  }
  EXPECT_EQ(logged, 1);
}

TEST_F(HttpRequests, WithoutAServiceNothingIsSent) {
  ZHttpRequest::RegistImp(nullptr);
  Answer answer;
  ZHttpRequest::Request(server.Url("/hello"), Into(answer), 0, false);
  // Twenty frames give a request that was sent by mistake time to show up at the server or in the
  // handler.
  world.Step(20);
  EXPECT_EQ(answer.calls, 0);
  EXPECT_EQ(server.Requests(), 0);
}

TEST(HttpRequestParamTest, QueryTextInTheMapsOrder) {
  HttpRequestParam param;
  EXPECT_EQ(param.ToString(), "");
  param.m_mapParam.Set("name", "a b");
  param.m_mapParam.Set("id", "7");
  // "name" comes before "id" because it was set first; sorted keys would give the reverse.
  EXPECT_EQ(param.ToString(), "?name=a%20b&id=7");
  param.sethasParamSign(false);
  // The flag picks the leading character: "?" starts a query and "&" continues one. With no
  // parameters the text is empty, without a lone "?".
  EXPECT_EQ(param.ToString(), "&name=a%20b&id=7");
}

}  // namespace
