#pragma once

// The photo upload shared by the gallery path and the desktop photo chooser: the picture goes to the platform's
// image upload address as the file field "upload_img" of a multipart form, and the location in the answer is
// registered as a photo head with the upload request. The upload carries the role's login, as every upload of the
// role's files does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "Support/Callback.h"

namespace LumoGame {

class HeadPhotoUpload {
 public:
  // The answer's outcome, as the calling window acts on it.
  enum class Answer { Failed, Accepted };
  using Done = lumo::Callback<void(CSMsgResult result, const std::string& text)>;

  // The multipart body of one file field, and the boundary its content type names.
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::vector<uint8_t>> ReadPicture(const std::string& path);
  static constexpr std::string_view kBoundary = "----LumoPhotoBoundary7d9a";
  static std::string MultipartBody(const std::string& fileName, const std::string& mime,
                                   const std::vector<uint8_t>& bytes);
  // The image upload address with the role's login, which the image server keeps the role's photos by; empty
  // without an address.
  static std::string UploadUrl(const std::string& address);
  // Posts the picture read from `path` (its name and type taken from the path) with the waiting indicator up.
  static void Post(const std::string& path, const std::vector<uint8_t>& bytes, Done done);
  // Reads the answer: a failure shows its tip (20340002 or 20340003); an accepted answer with a file location
  // sends the upload request, one without sends nothing.
  static Answer ParseUploadRespone(CSMsgResult result, const std::string& text);
};

}  // namespace LumoGame
