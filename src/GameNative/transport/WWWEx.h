#pragma once

// A web request with a time-out per try and a bounded number of tries. Only tries that time out are repeated: one
// that finishes, with or without an error, ends the request. One instance serves one request.

#include <memory>
#include <optional>
#include <string>

#include "Engine/tasks/Task.h"
#include "GameBase/transport/HttpRequest.h"

struct WWWResult {
  std::string error;  // empty when the request succeeded
  std::string text;   // the response body
  int status = 0;
};

class WWWEx : public std::enable_shared_from_this<WWWEx> {
 public:
  static std::shared_ptr<WWWEx> Init(float timeOut, int retryCnt);

  // A GET, or a POST of the form; waits in engine real time.
  engine::Task Request(std::string url, std::optional<HttpForm> form);

  bool isTimeOut = false;
  std::optional<WWWResult> result;

 private:
  WWWEx(float timeOut, int retryCnt) : m_timeOut(timeOut), m_retryCnt(retryCnt) {}
  static engine::Task Run(std::shared_ptr<WWWEx> self, std::string url, std::optional<HttpForm> form);

  float m_timeOut;
  int m_retryCnt;
  int m_timedOut = 0;  // never reset
};
