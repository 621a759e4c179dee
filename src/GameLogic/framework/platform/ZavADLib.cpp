/*
 * Carries video ad and share requests to a platform service object and turns its text answers into
 * calls on a callback interface. Init keeps the callback weakly, then has SetUpService hand the
 * component's node name to the service; ListeningInstance listens under that same name, so answers
 * arrive at OnMessage. OnMessage parses the text, reports it when malformed, and otherwise picks
 * the callback method by the code. Requests made before a successful Init do nothing, because the
 * service handle is still empty.
 */
#include "GameLogic/framework/platform/ZavADLib.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "GameNative/transport/PersistentSingleton.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using B = NativeBridge;

struct ServiceAnswer {
  int code = 0;
  std::optional<std::string> msg;
};

// "ret" must be a text holding a decimal integer; "msg", when present, a text. Throws with the reason otherwise.
ServiceAnswer ParseAnswer(const std::string& text) {
  // With the last argument false, malformed text gives a discarded value instead of an exception;
  // that value is not an object, so it fails the next test like any other wrong shape.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("not a JSON object");
  auto ret = json.find("ret");
  if (ret == json.end() || !ret->is_string()) throw std::runtime_error("\"ret\" is missing or not a text");
  const std::string& digits = ret->get_ref<const std::string&>();
  ServiceAnswer answer;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), answer.code);
  // The end check rejects trailing characters: "12a" parses as 12 but stops at the a, so it
  // throws. A number too large for int fails through the error code.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    throw std::runtime_error("\"ret\" is not a decimal integer: " + digits);
  }
  auto msg = json.find("msg");
  if (msg != json.end()) {
    if (!msg->is_string()) throw std::runtime_error("\"msg\" is not a text");
    answer.msg = msg->get<std::string>();
  }
  return answer;
}

void ReportParseFailure(const char* name, const std::string& msg, const std::exception& error) {
  ZCrashReport::ReportException(name, lumo::Format("msg:{0}, err:{1}", msg, error.what()), "");
}

// The platform's service object, set up for answers addressed to `objectName`; none on any error.
NativeObject SetUpService(const char* helperClass, const std::string& objectName) {
  try {
    NativeObject activity = ZavLib::CurrentActivity();
    if (!activity || !B::HasClass(helperClass)) return {};
    NativeObject service = B::As<NativeObject>(B::CallStatic(helperClass, "getInstance"));
    if (service) B::Call(service, "Init", {activity, objectName});
    return service;
  } catch (const NativeError&) {
    return {};
  }
}

template <class T>
T* ListeningInstance() {
  T* instance = PersistentSingleton<T>::Instance();
  if (instance) {
    lumo::Ref<T> self(instance);
    NativeMessages::Listen(instance->GetNode().Name(), [self](const std::string& method, const std::string& text) {
      if (self && method == "OnMessage") self->OnMessage(text);
    });
  }
  return instance;
}

}  // namespace

// ---- advertising

ZavADLib* ZavADLib::Instance() { return ListeningInstance<ZavADLib>(); }

void ZavADLib::Init(std::weak_ptr<ADCallbackInterface> cb) {
  callback = std::move(cb);
  InitAndroid();
}

void ZavADLib::InitAndroid() {
  NativeObject service = SetUpService(kHelperClass, GetNode().Name());
  if (!service) return;
  // Handle and flag are only set here and never cleared, so a later failed setup keeps the earlier
  // service.
  m_adJo = service;
  m_haveAdLib = true;
}

void ZavADLib::ShowVideoAD(const std::string& param) {
  if (m_adJo) B::Call(m_adJo, "ShowVideoAD", {param});
}

// An error from the platform is dropped here, while ShowVideoAD lets a NativeError reach its
// caller.
void ZavADLib::LoadAdReadyEvent(const std::string& param) {
  try {
    if (m_adJo) B::Call(m_adJo, "LoadAdReadyEvent", {param});
  } catch (const NativeError&) {
  }
}

void ZavADLib::OnMessage(const std::string& msg) {
  ServiceAnswer answer;
  try {
    answer = ParseAnswer(msg);
  } catch (const std::exception& error) {
    ReportParseFailure("Parse Ad Call back failed", msg, error);
    return;
  }
  // Locking keeps the receiver alive for the whole call; when its owner has already released it,
  // the answer is dropped.
  std::shared_ptr<ADCallbackInterface> target = callback.lock();
  if (!target) return;
  // The two special codes must be tested before the general nonzero case, or they would end in
  // OnError. So {"ret":"-6"} calls OnCloseAd, while {"ret":"3"} calls OnError(3, "").
  if (answer.code == -6) {
    target->OnCloseAd();
  } else if (answer.code == -5) {
    target->OnClickAd();
  } else if (answer.code != 0) {
    target->OnError(answer.code, answer.msg.value_or(""));
  } else {
    target->OnSuccess(msg);
  }
}

// ---- sharing

ZavShareLib* ZavShareLib::Instance() { return ListeningInstance<ZavShareLib>(); }

void ZavShareLib::Init(std::weak_ptr<ShareCallbackInterface> cb) {
  callback = std::move(cb);
  InitAndroid();
}

void ZavShareLib::InitAndroid() {
  NativeObject service = SetUpService(kHelperClass, GetNode().Name());
  if (!service) return;
  m_ShareJo = service;
  m_haveShareLib = true;
}

void ZavShareLib::ShowShare(const std::string& param) {
  if (m_ShareJo) B::Call(m_ShareJo, "ShowShare", {param});
}

void ZavShareLib::OnMessage(const std::string& msg) {
  ServiceAnswer answer;
  try {
    answer = ParseAnswer(msg);
  } catch (const std::exception& error) {
    ReportParseFailure("Parse Share Call back failed", msg, error);
    return;
  }
  std::shared_ptr<ShareCallbackInterface> target = callback.lock();
  if (!target) return;
  // Only zero is singled out for sharing: a -6 goes to OnError here, and OnSuccess is given no
  // text.
  if (answer.code == 0) {
    target->OnSuccess();
  } else {
    target->OnError(answer.code, answer.msg.value_or(""));
  }
}

}  // namespace LumoGame
