/*
 * Routes named text messages from the platform SDK to `SDKCallback` and the ad library. `Init`
 * sets up the node and the registration, the component's `Update` has the messages delivered, and
 * `OnMessage` picks the handler by name. The component keeps no state of its own.
 */
#include "GameLogic/framework/platform/ZavSdkListener.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "Engine/scene/World.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/ZavADLib.h"
#include "GameNative/platform/NativeBridge.h"

namespace LumoGame {

namespace {

// The integer member of a JSON object text; none when the text is no object or the member no integer.
std::optional<int64_t> IntMember(const std::string& text, const char* member) {
  // With exceptions off, malformed text parses to a discarded value, which the object test below
  // rejects.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto found = json.find(member);
  // Strict on type: `true`, `"1"` and `1.0` all count as no integer.
  if (found == json.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<int64_t>();
}

}  // namespace

void ZavSdkListener::Init() {
  engine::World& world = engine::World::Current();
  engine::Node* node = world.Find(kName);
  // A repeated call finds the node and adds no second component.
  if (!node) {
    node = &world.CreateNode(kName);
    node->AddComponent<ZavSdkListener>();
  }
  world.MarkPersistent(*node);
  // Listening starts before the SDK learns the name, so a message sent at once already has a
  // handler.
  NativeMessages::Listen(kName, [](const std::string& method, const std::string& text) { OnMessage(method, text); });
  SDKLib::SetListener(kName);
}

void ZavSdkListener::Start() { engine::World::Current().MarkPersistent(GetNode()); }

void ZavSdkListener::Update() { NativeMessages::Deliver(); }

void ZavSdkListener::OnMessage(const std::string& method, const std::string& text) {
  if (method == "LoginSuccess") {
    SDKCallback::OnLoginSuccess(text);
  } else if (method == "LoginCancel") {
    SDKCallback::OnLoginCancel(text);
  } else if (method == "PlatformToGameLogout") {
    SDKCallback::PlatformToGameLogout(text);
  } else if (method == "OnPlatformExit") {
    // A missing value is not a false one: `{"showGameExit":0}` calls `OnExit(false)`, while `{}`
    // calls nothing.
    if (auto value = IntMember(text, "showGameExit")) SDKCallback::OnExit(*value == 1);
  } else if (method == "OnBindAccountSuccess") {
    SDKCallback::OnBindAccountSuccess();
  } else if (method == "OnFBShareAndThumbUp") {
    SDKCallback::OnFBShareAndThumbUp(text);
  } else if (method == "ShowAct") {
    if (auto value = IntMember(text, "show")) SDKCallback::OnIsShowActEntranceAction(*value == 1);
  } else if (method == "BindIphoneSuccess") {
    SDKCallback::IphoneSuccessAction.Raise(text);
  } else if (method == "ShowVideoAdSuccess") {
    // Without an ad library instance the message is dropped.
    if (ZavADLib* ads = ZavADLib::Instance()) ads->OnMessage(text);
  }
}

}  // namespace LumoGame
