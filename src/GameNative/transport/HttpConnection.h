#pragma once

// The request service behind `ZHttpRequest`: each request is a task on one persistent component, and any number
// run at once; their handlers are called in the order in which they finish.

#include <optional>
#include <string>

#include "Engine/scene/Component.h"
#include "Engine/tasks/Task.h"
#include "GameBase/transport/HttpRequest.h"

class HttpConnection : public engine::Component {
 public:
  using CallBack = IHttpRequest::CallBack;

  // The single instance, on a persistent node "_HttpConnection"; null without a world.
  static HttpConnection* Instance();

  void Request(const std::string& url, std::optional<HttpForm> form, CallBack callback, float timeout, bool recordLog);
  // The parameters' query text is appended to the URL, and their form is sent.
  void Request(const std::string& url, const HttpRequestParam* param, CallBack callback, float timeout, bool recordLog);

  // The URL as it may be logged: without its query, which can carry a password or a token.
  static std::string LoggedUrl(const std::string& url);

 private:
  static engine::Task ReuqestCort(std::string url, std::optional<HttpForm> form, CallBack callback, float timeout,
                                  bool recordLog);
};

class HttpRequestImp : public IHttpRequest {
 public:
  void Request(const std::string& url, std::optional<HttpForm> form, CallBack callback, float timeout,
               bool recordLog) override;
};
