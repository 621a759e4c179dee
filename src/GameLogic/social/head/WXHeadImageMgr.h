#pragma once

// The mini-game edition's avatar as the role's photo head: the home role bar asks for it (`NeedUploadHead`),
// the head replies fetch the host's avatar, which is downloaded, encoded as PNG, posted to the mini-game's image
// upload address as "upload_img" and registered as a photo. Outside the mini-game the host answers nothing and
// the upload address is empty, so nothing happens.

#include <cstdint>
#include <string>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "Support/Ref.h"

namespace engine::net {
struct HttpResponse;
}

namespace LumoGame {

class WXHeadImageMgr : public lumo::Tracked {
 public:
  static WXHeadImageMgr& Instance();

  bool AuthorizeUserInfoState() const { return m_authorizeUserInfoState; }
  bool NeedUploadHead = false;

  // Clears the pending upload and asks the host for the user's avatar, which then is uploaded.
  void FetchAvatar();
  void DisposeWXHeadImage(const std::string& location);
  void WXImageUpload(const std::string& location, const std::vector<uint8_t>& png);
  // A silent failure except an empty answer (tip 20340003); an accepted file is registered as the avatar photo.
  static void ParseUploadRespone(CSMsgResult result, const std::string& text);

 private:
  void OnUserInfo(const std::string& name, const std::string& avatar);
  void OnDownloaded(const std::string& location, const engine::net::HttpResponse& response);

  bool m_authorizeUserInfoState = false;  // nothing sets it
};

}  // namespace LumoGame
