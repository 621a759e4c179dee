#pragma once

// Photo heads: POST /upload takes a multipart form whose file field "upload_img" holds a PNG or JPEG picture
// under kMostPhotoBytes, of the part's content type, whose header reads and declares no more than a head shows
// (a PNG must decode whole), stores it under the MD5 digest of its bytes (never under the name it was sent with) and
// answers {"ret":0,"data":{"file":"<digest>"}}; a refused upload answers a positive "ret". GET /photo/image/A/B/
// <digest> gives a stored picture back, at the folders where the client looks for it (PlatformConfigMgr's
// ConvertImagePath). The pictures are files in the data folder's "photos" (without a data folder, in a folder of
// the process's own), named by content and read when asked, so the game connection can check that a photo it is
// asked to register was uploaded.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class PhotoService {
 public:
  // Keeps the pictures under the data folder; an empty one keeps them for the life of the process. Once the
  // service ends, the pictures are kept in the process's own folder again: a data folder may go with its server.
  explicit PhotoService(const std::filesystem::path& dataFolder = {});
  ~PhotoService();
  PhotoService(const PhotoService&) = delete;
  PhotoService& operator=(const PhotoService&) = delete;

  static constexpr const char* kUploadRoute = "/upload";
  static constexpr const char* kImageRoute = "/photo/image/";
  static constexpr size_t kMostPhotoBytes = 512 * 1024;

  void AddRoutes(Router& router) const;
  static Response Upload(const Request& request);
  static Response Image(const Request& request);

  // The bytes of the "upload_img" part of a multipart body, or nothing for a body without one.
  static std::optional<std::string> UploadedFile(const std::string& body);
  // "image/png" or "image/jpeg" by the picture's own signature, or nothing for any other bytes.
  static std::optional<std::string> PictureType(const std::string& bytes);
  // Whether a file location names an uploaded picture.
  static bool IsStored(const std::string& file);

 private:
  std::filesystem::path folder_;  // where this service keeps the pictures
};

}  // namespace devserver
