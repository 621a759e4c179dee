#pragma once

// A web service that sends nothing: it records each address asked and keeps the last handler, so that the test
// answers as the service would.

#include <optional>
#include <string>
#include <vector>

#include "GameBase/transport/HttpRequest.h"

namespace LumoGame::testing {

struct RecordingHttp : IHttpRequest {
  void Request(const std::string& url, std::optional<HttpForm>, CallBack callback, float, bool) override {
    urls.push_back(url);
    last = std::move(callback);
  }
  std::vector<std::string> urls;
  CallBack last;
};

}  // namespace LumoGame::testing
