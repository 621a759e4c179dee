/*
 * Runs the HTTP client against servers on the loopback address and checks bodies, errors, limits
 * and callback rules. Sending returns before the answer is there; callbacks run on the thread that
 * polls, so each test has to poll until its condition holds. Failures arrive as an error kind
 * inside the response, not as exceptions. The extra CA file is shared state that the fixture sets
 * and clears around each test, and no request may still be in flight when a test ends.
 */
#include "Engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Engine/net/LoopbackServers.h"
#include "Engine/net/Poll.h"
#include "Support/Ref.h"

namespace engine::net {
namespace {

using testing::HttpTestServer;
using testing::PollUntil;
using testing::TestCertificate;

// Sends one request and polls until its callback has run; checks that it ran on this thread.
std::optional<HttpResponse> Fetch(HttpRequest request) {
  // Stays empty until the callback has run, so callers assert that it holds a value before they
  // read the response. The callback writes to this local by reference, which is why the function
  // polls before it returns.
  std::optional<HttpResponse> result;
  std::thread::id caller = std::this_thread::get_id();
  SendHttp(std::move(request), [&](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    result = response;
  });
  PollUntil([&] { return result.has_value(); });
  return result;
}

HttpRequest Get(const std::string& url) {
  HttpRequest request;
  request.url = url;
  return request;
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Makes the test server's certificate trusted; without it the HTTPS requests would fail with a
  // TLS error.
  void SetUp() override { SetExtraCaFile(TestCertificate::Get().certFile.string()); }
  void TearDown() override {
    SetExtraCaFile("");
    // Also covers cancelled requests and those whose callbacks threw: none may stay in the count.
    EXPECT_EQ(HttpRequestsInFlight(), 0u);
  }
};

TEST_F(HttpClientTest, GetsOverHttpAndHttps) {
  for (bool tls : {false, true}) {
    HttpTestServer server(tls);
    auto response = Fetch(Get(server.Url("/hello")));
    ASSERT_TRUE(response) << tls;
    EXPECT_FALSE(response->error) << response->error.message;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "hello");
    EXPECT_NE(std::find(response->headers.begin(), response->headers.end(),
                        std::pair<std::string, std::string>("Content-Type", "text/plain")),
              response->headers.end());
  }
}

TEST_F(HttpClientTest, PostsTheBodyAndHeaders) {
  HttpTestServer server(false);
  HttpRequest request = Get(server.Url("/echo"));
  request.method = "POST";
  request.headers = {{"X-Test", "yes"}, {"Content-Type", "application/x-www-form-urlencoded"}};
  request.body = EncodeForm({{"name", "a b"}, {"x", "1&2"}});
  auto response = Fetch(request);
  ASSERT_TRUE(response);
  // The echo joins method, X-Test header and body. The space is sent as %20 and the & inside a
  // value as %26, so "1&2" becomes 1%262 and cannot be taken for a separator.
  EXPECT_EQ(response->body, "POST|yes|name=a%20b&x=1%262");
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
  HttpTestServer server(false);
  auto followed = Fetch(Get(server.Url("/redirect/3")));
  ASSERT_TRUE(followed);
  EXPECT_EQ(followed->body, "arrived");
  // Three hops lead from /redirect/3 to /redirect/0, and the final URL is the last one, not the
  // one asked for.
  EXPECT_EQ(followed->finalUrl, server.Url("/redirect/0"));

  HttpRequest tooMany = Get(server.Url("/redirect/3"));
  // One less than the three hops needed.
  tooMany.maxRedirects = 2;
  auto stopped = Fetch(tooMany);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->error.kind, NetErrorKind::TooManyRedirects);
}

TEST_F(HttpClientTest, RefusesOtherSchemesAlsoThroughRedirects) {
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://h/", "no url"}) {
    auto response = Fetch(Get(url));
    ASSERT_TRUE(response);
    // A bad URL is also reported through the callback, so callers have a single path for errors.
    EXPECT_EQ(response->error.kind, NetErrorKind::BadUrl) << url;
    EXPECT_FALSE(response->error.message.empty());
  }
  HttpTestServer server(false);
  auto redirected = Fetch(Get(server.Url("/to-scheme")));
  ASSERT_TRUE(redirected);
  // Only the presence of an error is checked here, not its kind.
  EXPECT_TRUE(redirected->error);
  EXPECT_TRUE(redirected->body.empty());
}

TEST_F(HttpClientTest, TimesOutAsTheCallerSets) {
  HttpTestServer server(false);
  HttpRequest request = Get(server.Url("/slow"));
  request.timeoutSeconds = 0.3;
  auto response = Fetch(request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->error.kind, NetErrorKind::TimedOut);

  // Without a limit on the whole transfer, one that receives nothing for its idle time ends too.
  request.timeoutSeconds = 0;
  // With the total limit at 0, this is the only limit set here that can end the silent transfer.
  request.idleTimeoutSeconds = 1;
  response = Fetch(request);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->error.kind, NetErrorKind::TimedOut);
}

TEST_F(HttpClientTest, CapsTheResponseSizeWithOrWithoutALengthAhead) {
  HttpTestServer server(false);
  // The first path announces its length; the second sends chunks, so its size is known only as
  // bytes arrive and the cap must be applied while reading.
  for (const char* path : {"/big/100000", "/chunked/100000"}) {
    HttpRequest request = Get(server.Url(path));
    request.maxResponseBytes = 1000;
    auto capped = Fetch(request);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->error.kind, NetErrorKind::TooLarge) << path << ": " << capped->error.message;
    // The part received before the cap was hit is not handed over.
    EXPECT_TRUE(capped->body.empty());

    // The cap is inclusive: a body of exactly 100000 bytes passes.
    request.maxResponseBytes = 100000;
    auto exact = Fetch(request);
    ASSERT_TRUE(exact);
    EXPECT_FALSE(exact->error) << path << ": " << exact->error.message;
    EXPECT_EQ(exact->body.size(), 100000u);
  }
}

TEST_F(HttpClientTest, RejectsAnUntrustedCertificate) {
  // Undoes the trust set up by the fixture, and must come before the request is sent.
  SetExtraCaFile("");
  HttpTestServer server(true);
  auto response = Fetch(Get(server.Url("/hello")));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->error.kind, NetErrorKind::Tls) << response->error.message;
  EXPECT_TRUE(response->body.empty());
}

TEST_F(HttpClientTest, ReportsARefusedConnection) {
  auto response = Fetch(Get("http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/"));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->error.kind, NetErrorKind::Refused);
}

// Gives a callback a tracked owner whose destruction the client can notice.
struct Owner : lumo::Tracked {};

TEST_F(HttpClientTest, SkipsCallbacksOfGoneOwnersAndCancelledRequests) {
  HttpTestServer server(false);
  int calls = 0;
  auto owner = std::make_unique<Owner>();
  SendHttp(Get(server.Url("/hello")), {owner.get(), [&](const HttpResponse&) { ++calls; }});
  HttpRequestId cancelled = SendHttp(Get(server.Url("/hello")), [&](const HttpResponse&) { ++calls; });
  // The owner goes and the other request is cancelled before the first poll, so neither callback
  // has had a chance to run.
  owner.reset();
  CancelHttp(cancelled);
  // Cancelling its own finished request from inside the callback is harmless.
  std::shared_ptr<HttpRequestId> self = std::make_shared<HttpRequestId>();
  *self = SendHttp(Get(server.Url("/hello")), [&, self](const HttpResponse&) { CancelHttp(*self); });
  bool last = false;
  SendHttp(Get(server.Url("/hello")), [&](const HttpResponse&) { last = true; });
  // Waiting for the count to reach zero as well as for the last callback gives a wrongly kept
  // callback time to show up in the call count.
  PollUntil([&] { return last && HttpRequestsInFlight() == 0; });
  EXPECT_TRUE(last);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ACallbackMayStartAnotherRequest) {
  HttpTestServer server(false);
  std::string second;
  SendHttp(Get(server.Url("/hello")), [&](const HttpResponse&) {
    // The outer callback has returned by the time this one runs, but the captured string belongs
    // to the test body, which is still polling.
    SendHttp(Get(server.Url("/redirect/0")), [&](const HttpResponse& response) { second = response.body; });
  });
  PollUntil([&] { return !second.empty(); });
  EXPECT_EQ(second, "arrived");
}

TEST_F(HttpClientTest, AThrowingCallbackDoesNotLoseTheOthers) {
  HttpTestServer server(false);
  int reported = 0;
  for (int i = 0; i < 3; ++i) {
    SendHttp(Get(server.Url("/hello")), [&](const HttpResponse&) {
      // Counted before the throw, so the loop below ends once all three callbacks have run.
      ++reported;
      throw std::runtime_error("handler failed");
    });
  }
  int thrown = 0;
  // Each exception leaves the poll that ran its callback, so polling must go on afterwards. Three
  // exceptions for three callbacks show that none was swallowed and no waiting callback was
  // dropped.
  while (reported < 3) {
    try {
      Poll();
    } catch (const std::runtime_error&) {
      ++thrown;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(reported, 3);
  EXPECT_EQ(thrown, 3);
}

}  // namespace
}  // namespace engine::net
