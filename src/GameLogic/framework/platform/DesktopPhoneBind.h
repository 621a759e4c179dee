#pragma once

// Phone binding on a desktop, which has no platform SDK to send a code or to bind a number: the platform
// configuration's phone service stands in for both. Its bind answer is the SDK's own JSON ("ret", "info"), handed
// to the same listeners as the SDK's "BindIphoneSuccess" message.

#include <string>

#include "Support/Ref.h"

enum class CSMsgResult;  // the HTTP outcome

namespace LumoGame {

class DesktopPhoneBind : public lumo::Tracked {
 public:
  static DesktopPhoneBind& Instance();

  void SendCode(const std::string& mobile);
  void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                 const std::string& roleId, const std::string& uin);

 private:
  void OnSendCode(CSMsgResult result, const std::string& text);
  void OnBindPhone(CSMsgResult result, const std::string& text);
};

}  // namespace LumoGame
