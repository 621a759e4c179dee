/*
 * Takes a picture from disk to the image server and passes the location it returns to HeadNetMgr.
 * The caller drives the steps: ReadPicture loads the bytes, Post sends them, and the callback's
 * result and text go to ParseUploadRespone. Nothing is kept between the steps.
 */
#include "GameLogic/social/head/HeadPhotoUpload.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "Engine/net/HttpClient.h"
#include "GameComponents/image/ImageLoaderMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kUploadWaitKey = 1000008;

void ShowFailed(const std::string& what) {
  UIManager::ShowTipMsg(G::R(TextDefine::ID_lABEL_HEAD_UPLOAD_FAILED_TIP, what));
}

}  // namespace

std::optional<std::vector<uint8_t>> HeadPhotoUpload::ReadPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives nullopt, while an empty file gives an empty vector, so the
  // two can be told apart.
  if (!in) return std::nullopt;
  // The extra parentheses round the first iterator keep this line from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string HeadPhotoUpload::MultipartBody(const std::string& fileName, const std::string& mime,
                                           const std::vector<uint8_t>& bytes) {
  // In the body the boundary gets two leading hyphens, and the closing one two more at its end;
  // the Content-Type header in Post names it without them. The blank line after the part's headers
  // marks where the picture starts.
  std::string body = "--" + std::string(kBoundary) + "\r\n";
  body += "Content-Disposition: form-data; name=\"upload_img\"; filename=\"" + fileName + "\"\r\n";
  body += "Content-Type: " + mime + "\r\n\r\n";
  // Appending by range keeps zero bytes inside the picture.
  body.append(bytes.begin(), bytes.end());
  body += "\r\n--" + std::string(kBoundary) + "--\r\n";
  return body;
}

std::string HeadPhotoUpload::UploadUrl(const std::string& address) {
  if (address.empty()) return address;
  HttpRequestUrl url(address);
  DataCenterSys::Instance().AddRoleLogin(url);
  return url.UrlFullPath();
}

void HeadPhotoUpload::Post(const std::string& path, const std::vector<uint8_t>& bytes, Done done) {
  engine::net::HttpRequest request;
  request.method = "POST";
  request.url = UploadUrl(PlatformConfigMgr::Instance().UploadImageUrlPath().value_or(""));
  request.timeoutSeconds = 0;
  request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + std::string(kBoundary));
  request.body =
      MultipartBody(ImageLoaderMgr::GetFileNameByPath(path), ImageLoaderMgr::GetImageMineByPath(path), bytes);
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kUploadWaitKey);
  engine::net::SendHttp(std::move(request), [done = std::move(done)](const engine::net::HttpResponse& response) {
    // Transport errors and statuses from 400 up become one result: 404 gives NetworkError, 200
    // gives NoError. The body is passed on in both cases.
    const bool failed = static_cast<bool>(response.error) || response.status >= 400;
    done(failed ? CSMsgResult::NetworkError : CSMsgResult::NoError, response.body);
  });
}

HeadPhotoUpload::Answer HeadPhotoUpload::ParseUploadRespone(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) {
    ShowFailed(std::string(CSMsgResultName(result)));
    return Answer::Failed;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is_object() rejects
  // along with arrays and bare numbers.
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (text.empty() || !answer.is_object()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_HEAD_JSON_ERROR_TIP);
    return Answer::Failed;
  }
  // A missing or non-integer "ret" counts as 0, which is accepted; {"ret":3} fails and shows 3 in
  // the tip.
  const auto ret = answer.find("ret");
  const int64_t code = ret != answer.end() && ret->is_number_integer() ? ret->get<int64_t>() : 0;
  if (code >= 1) {
    ShowFailed(std::to_string(code));
    return Answer::Failed;
  }
  const auto data = answer.find("data");
  if (data != answer.end() && data->is_object()) {
    const auto file = data->find("file");
    if (file != data->end() && file->is_string())
      HeadNetMgr::Instance().SendUploadPhotoReq(file->get<std::string>(), 0);
  }
  // Accepted speaks for the image server's answer alone; SendUploadPhotoReq checks the location
  // and shows its own tip.
  return Answer::Accepted;
}

}  // namespace LumoGame
