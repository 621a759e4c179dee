#pragma once

// Requests to web endpoints outside the game connection: a GET, or a form POST, with a time-out per try. The
// handler is called once, with a result code and, on success, the response body.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/Callback.h"
#include "Support/OrderedMap.h"
#include "ZavProtoBase/BLogger.h"

// The outcome handed first to response and HTTP handlers.
enum class CSMsgResult { NoError = 0, NetworkError = 1, InternalError = 2, MsgTimeOut = 3, PingTimeOut = 4 };

// The outcome's name, as tips and logs show it.
inline std::string_view CSMsgResultName(CSMsgResult result) {
  switch (result) {
    case CSMsgResult::NoError:
      return "NoError";
    case CSMsgResult::NetworkError:
      return "NetworkError";
    case CSMsgResult::InternalError:
      return "InternalError";
    case CSMsgResult::MsgTimeOut:
      return "MsgTimeOut";
    case CSMsgResult::PingTimeOut:
      return "PingTimeOut";
  }
  return "Unknown";
}

// Named text fields, sent url-encoded as the body of a POST.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

class IHttpRequest {
 public:
  using CallBack = lumo::Callback<void(CSMsgResult result, const std::string& text)>;
  virtual ~IHttpRequest() = default;
  virtual void Request(const std::string& url, std::optional<HttpForm> form, CallBack callback, float timeout,
                       bool recordLog) = 0;
};

// Forwards to the installed service; without one nothing is sent and the handler is never called.
class ZHttpRequest : public BaseClsTemplate<IHttpRequest> {
 public:
  using CallBack = IHttpRequest::CallBack;

  static void Request(const std::string& url, CallBack callback, float timeout, bool recordLog) {
    if (Imp()) Imp()->Request(url, std::nullopt, std::move(callback), timeout, recordLog);
  }
  static void Request(const std::string& url, HttpForm form, CallBack callback, float timeout, bool recordLog) {
    if (Imp()) Imp()->Request(url, std::move(form), std::move(callback), timeout, recordLog);
  }
};

// Query parameters and POST fields of an analytics request.
class HttpRequestParam {
 public:
  lumo::OrderedMap<std::string, std::string> m_mapParam;

  // Creates the form the first time and keeps it afterwards.
  HttpForm& InitForm() {
    if (!m_form) m_form.emplace();
    return *m_form;
  }
  const std::optional<HttpForm>& Form() const { return m_form; }
  bool hasParamSign() const { return m_hasParamSign; }
  void sethasParamSign(bool sign) { m_hasParamSign = sign; }
  // "?a=1&b=x%20y" in the map's order; "&..." without the sign; empty without parameters.
  std::string ToString() const;

 private:
  std::optional<HttpForm> m_form;
  bool m_hasParamSign = true;
};
