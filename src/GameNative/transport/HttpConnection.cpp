/*
 * Runs each HTTP request as its own task on the persistent component's node and turns the outcome
 * into one result code and text for the callback. The text is empty unless the request succeeded.
 */
#include "GameNative/transport/HttpConnection.h"

#include "Engine/tasks/TaskHost.h"
#include "GameNative/transport/PersistentSingleton.h"
#include "GameNative/transport/WWWEx.h"

namespace {
constexpr float kDefaultTimeout = 10;
constexpr int kTries = 3;
}  // namespace

HttpConnection* HttpConnection::Instance() { return PersistentSingleton<HttpConnection>::Instance(); }

void HttpConnection::Request(const std::string& url, std::optional<HttpForm> form, CallBack callback, float timeout,
                             bool recordLog) {
  auto& host = GetNode().GetOrAddComponent<engine::TaskHost>();
  host.StartTask("ReuqestCort", ReuqestCort(url, std::move(form), std::move(callback), timeout, recordLog));
}

void HttpConnection::Request(const std::string& url, const HttpRequestParam* param, CallBack callback, float timeout,
                             bool recordLog) {
  if (!param) return Request(url, std::nullopt, std::move(callback), timeout, recordLog);
  Request(url + param->ToString(), param->Form(), std::move(callback), timeout, recordLog);
}

// "host/login?name=a" is logged as "host/login"; without a '?' find gives npos and the whole URL
// is kept.
std::string HttpConnection::LoggedUrl(const std::string& url) { return url.substr(0, url.find('?')); }

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first suspension.
engine::Task HttpConnection::ReuqestCort(std::string url, std::optional<HttpForm> form, CallBack callback,
                                         float timeout, bool recordLog) {
  if (recordLog) BLogger::Warning("http request: {0}", LoggedUrl(url));
  // A timeout below 0.1, zero and negatives included, becomes 10.
  auto www = WWWEx::Init(timeout < 0.1f ? kDefaultTimeout : timeout, kTries);
  co_await www->Request(url, std::move(form));
  // A missing result counts as a timeout, which also guards the reads of result below.
  if (www->isTimeOut || !www->result) {
    callback(CSMsgResult::PingTimeOut, std::string());
  } else if (www->result->error.empty()) {
    callback(CSMsgResult::NoError, www->result->text);
  } else {
    callback(CSMsgResult::NetworkError, std::string());
  }
}

void HttpRequestImp::Request(const std::string& url, std::optional<HttpForm> form, CallBack callback, float timeout,
                             bool recordLog) {
  // Without an instance the request is dropped and the callback is not called.
  if (auto* connection = HttpConnection::Instance())
    connection->Request(url, std::move(form), std::move(callback), timeout, recordLog);
}
