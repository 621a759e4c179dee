/*
 * Runs an HTTP request as a coroutine that polls for its answer. Each try has its own record,
 * filled by the response callback and watched by the loop until it is done or the deadline passes.
 * A caller reads `result` and `isTimeOut` once the task ends.
 */
#include "GameNative/transport/WWWEx.h"

#include "Engine/core/Time.h"
#include "Engine/net/HttpClient.h"
#include "Support/Format.h"

namespace {

struct Attempt {
  bool done = false;
  engine::net::HttpResponse response;
};

engine::net::HttpRequest MakeRequest(const std::string& url, const std::optional<HttpForm>& form) {
  engine::net::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = 0;  // the tries keep their own deadline
  if (form) {
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = engine::net::EncodeForm(*form);
  }
  return request;
}

WWWResult ResultOf(const engine::net::HttpResponse& r) {
  WWWResult result{{}, r.body, r.status};
  // An empty error means success, so a failure without a message gets a fallback text. Body and
  // status are kept either way.
  if (r.error)
    result.error = r.error.message.empty() ? "network error" : r.error.message;
  else if (r.status >= 400)
    result.error = lumo::Format("HTTP error {0}", r.status);
  return result;
}

}  // namespace

std::shared_ptr<WWWEx> WWWEx::Init(float timeOut, int retryCnt) {
  return std::shared_ptr<WWWEx>(new WWWEx(timeOut, retryCnt));
}

engine::Task WWWEx::Request(std::string url, std::optional<HttpForm> form) {
  return Run(shared_from_this(), std::move(url), std::move(form));
}

engine::Task WWWEx::Run(std::shared_ptr<WWWEx> self, std::string url, std::optional<HttpForm> form) {
  // With a retry count of 3, the third late try ends the loop with `isTimeOut` true and no result.
  while (self->m_timedOut < self->m_retryCnt) {
    auto attempt = std::make_shared<Attempt>();
    const auto id = engine::net::SendHttp(MakeRequest(url, form), [attempt](const engine::net::HttpResponse& r) {
      attempt->response = r;
      attempt->done = true;
    });
    const double deadline = engine::Time::RealtimeSinceStartup() + self->m_timeOut;
    auto answeredOrLate = [attempt, deadline] {
      return attempt->done || engine::Time::RealtimeSinceStartup() >= deadline;
    };
    co_await engine::WaitUntil(answeredOrLate);
    // Tested before the time, so an answer seen in the same poll as the deadline still counts.
    if (attempt->done) {
      self->isTimeOut = false;
      self->result = ResultOf(attempt->response);
      co_return;
    }
    engine::net::CancelHttp(id);
    self->result.reset();
    self->isTimeOut = true;
    ++self->m_timedOut;
  }
}
