#pragma once

// The persistent object "ZavSdkListener", to which the platform SDK sends its answers: each message names one of
// the handlers below and carries one text.

#include <string>

#include "Engine/scene/Component.h"

namespace LumoGame {

class ZavSdkListener : public engine::Component {
 public:
  static constexpr const char* kName = "ZavSdkListener";

  // Creates the object once, keeps it across scene loads and tells the SDK its name.
  static void Init();
  // Runs one message as the SDK sent it; an unknown method is ignored.
  static void OnMessage(const std::string& method, const std::string& text);

  void Start() override;
  // The platform's messages, to this object and to the service objects, arrive between frames.
  void Update() override;
};

}  // namespace LumoGame
