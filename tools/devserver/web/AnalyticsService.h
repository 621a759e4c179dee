#pragma once

// The analytics collector: POST /sync_data with a form body of "appid" and "data" (the event's JSON text). Each
// event is kept as received, so that tests and developers can see what the client reports; the answer is "ok".

#include <mutex>
#include <string>
#include <vector>

#include "devserver/net/Router.h"

namespace devserver {

struct AnalyticsEvent {
  std::string appid;
  std::string data;
};

class AnalyticsService {
 public:
  static constexpr const char* kRoute = "/sync_data";

  void AddRoutes(Router& router) const {
    router.Add("POST", kRoute, [this](const Request& request) { return Collect(request); });
  }

  std::vector<AnalyticsEvent> Received() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  Response Collect(const Request& request) const {
    AnalyticsEvent event;
    if (!ParseForm(request.body, event)) return Response::Text(400, "bad form");
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    return Response::Text(200, "ok");
  }

  // "appid=..&data=..", url-encoded, where "+" is a space.
  static bool ParseForm(const std::string& body, AnalyticsEvent& event) {
    size_t start = 0;
    while (start <= body.size()) {
      size_t end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string field = body.substr(start, end - start);
      size_t equals = field.find('=');
      if (equals != std::string::npos) {
        std::string value = field.substr(equals + 1);
        for (char& c : value) c = c == '+' ? ' ' : c;
        std::string decoded;
        if (!PercentDecode(value, decoded)) return false;
        const std::string key = field.substr(0, equals);
        if (key == "appid") event.appid = decoded;
        if (key == "data") event.data = decoded;
      }
      start = end + 1;
    }
    return !event.data.empty();
  }

  mutable std::mutex mutex_;
  mutable std::vector<AnalyticsEvent> events_;
};

}  // namespace devserver
