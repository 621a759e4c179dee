/*
 * Carries the platform avatar over to the game's own photo storage in a chain of callbacks: user
 * info, download, decoding, PNG encoding, form upload, and finally a request that gives the game
 * server the stored file's name. Each step starts the next only on success. A failure ends the
 * chain without a message, except that an empty upload answer shows a tip.
 */
#include "GameLogic/social/head/WXHeadImageMgr.h"

#include <nlohmann/json.hpp>

#include <span>
#include <variant>

#include "Engine/image/Image.h"
#include "Engine/net/HttpClient.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameLogic/social/head/HeadPhotoUpload.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

WXHeadImageMgr& WXHeadImageMgr::Instance() {
  static WXHeadImageMgr instance;
  return instance;
}

void WXHeadImageMgr::FetchAvatar() {
  // Cleared before the request goes out, so a failure later in the chain does not set it again.
  NeedUploadHead = false;
  MiniGameLib::GetUserInfo({this, &WXHeadImageMgr::OnUserInfo});
}

void WXHeadImageMgr::OnUserInfo(const std::string&, const std::string& avatar) { DisposeWXHeadImage(avatar); }

// A failed download ends quietly.
void WXHeadImageMgr::DisposeWXHeadImage(const std::string& location) {
  // No avatar address came with the user info, so there is nothing to fetch.
  if (location.empty()) return;
  engine::net::HttpRequest request;
  request.url = location;
  // The address is captured by value, because the answer comes after this call's argument may be
  // gone.
  engine::net::SendHttp(std::move(request), {this, [this, location](const engine::net::HttpResponse& response) {
                                               OnDownloaded(location, response);
                                             }});
}

void WXHeadImageMgr::OnDownloaded(const std::string& location, const engine::net::HttpResponse& response) {
  // An error page also has a body, so the status is checked before the bytes are decoded.
  if (static_cast<bool>(response.error) || response.status >= 400) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
  // Decoding proves that the body is a picture within the head image limit. Encoding it again
  // gives the upload one format, whatever the avatar's own was.
  auto texture =
      engine::DecodeImage(std::span<const uint8_t>(bytes, response.body.size()), location, engine::kHeadImageLimit);
  if (!std::holds_alternative<std::shared_ptr<engine::Texture>>(texture)) return;
  auto png = engine::EncodePng(*std::get<std::shared_ptr<engine::Texture>>(texture));
  if (!std::holds_alternative<std::vector<uint8_t>>(png)) return;
  WXImageUpload(location, std::get<std::vector<uint8_t>>(png));
}

void WXHeadImageMgr::WXImageUpload(const std::string&, const std::vector<uint8_t>& png) {
  const std::string address = PlatformConfigMgr::Instance().WXUploadImageUrlPath();
  // Without a configured upload address the avatar is dropped here.
  if (address.empty()) return;
  engine::net::HttpRequest request;
  request.method = "POST";
  request.url = address;
  request.timeoutSeconds = 0;
  // The boundary named here must be the one MultipartBody writes between the parts, or the
  // receiver cannot split the body.
  request.headers.emplace_back("Content-Type",
                               "multipart/form-data; boundary=" + std::string(HeadPhotoUpload::kBoundary));
  request.body = HeadPhotoUpload::MultipartBody("avatar.png", "image/png", png);
  engine::net::SendHttp(std::move(request),
                        {this, [](const engine::net::HttpResponse& response) {
                           const bool failed = static_cast<bool>(response.error) || response.status >= 400;
                           // Transport errors and statuses from 400 up are folded into
                           // NetworkError, so the parser sees the body of a successful answer
                           // only.
                           ParseUploadRespone(failed ? CSMsgResult::NetworkError : CSMsgResult::NoError, response.body);
                         }});
}

void WXHeadImageMgr::ParseUploadRespone(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) return;
  if (text.empty()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_HEAD_JSON_ERROR_TIP);
    return;
  }
  // Parsing without exceptions turns bad JSON into a discarded value, which the object test below
  // rejects.
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object()) return;
  const auto ret = answer.find("ret");
  // A whole-number "ret" of 1 or more is a refusal; 0, a negative number or a missing "ret"
  // passes. So {"ret":0,"data":{"file":"a.png"}} sends "a.png" on.
  if (ret != answer.end() && ret->is_number_integer() && ret->get<int64_t>() >= 1) return;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_object()) return;
  const auto file = data->find("file");
  // The type is checked first because get would throw on a value that is not a string.
  if (file != data->end() && file->is_string()) HeadNetMgr::Instance().SendUploadPhotoReq(file->get<std::string>(), 1);
}

}  // namespace LumoGame
