#pragma once

// Photo heads: POST /upload?uin=U&worldid=W&loginkey=K takes, for the role of account U on world W whose login key
// from /auth is K, a multipart form whose file field "upload_img" holds a PNG or JPEG picture under kMostPhotoBytes,
// of the part's content type, whose header reads and declares no more than a head shows (a PNG must decode whole),
// stores it under the MD5 digest of its bytes (never under the name it was sent with) and answers
// {"ret":0,"data":{"file":"<digest>"}}; a refused upload answers a positive "ret" (Refusal) with its reason as
// "msg". GET /photo/image/A/B/<digest> gives a stored picture back, at the folders where the client looks for it
// (PlatformConfigMgr's ConvertImagePath).
//
// The pictures are files of the data folder's "photos", a folder a role (without a data folder, of a folder of the
// process's own), read when asked, so the game connection can check that a photo it is asked to register is one the
// role uploaded. A role keeps the photos it registered, at most kMostPhotos, and the one upload it has not
// registered yet: a newer upload replaces that one, and a photo the role deletes goes from the disk.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "devserver/net/Router.h"

namespace devserver {

class AccountStore;

class PhotoService {
 public:
  // Keeps the pictures under the data folder; an empty one keeps them for the life of the process. Once the
  // service ends, the pictures are kept in the process's own folder again: a data folder may go with its server.
  explicit PhotoService(const AccountStore& accounts, const std::filesystem::path& dataFolder = {});
  ~PhotoService();
  PhotoService(const PhotoService&) = delete;
  PhotoService& operator=(const PhotoService&) = delete;

  static constexpr const char* kUploadRoute = "/upload";
  static constexpr const char* kImageRoute = "/photo/image/";
  static constexpr size_t kMostPhotoBytes = 512 * 1024;
  // The photos a role holds at most, its head among them.
  static constexpr size_t kMostPhotos = 5;
  enum Refusal : int { kNoFile = 1, kTooLarge, kNotAPicture, kNotThePartsType, kNotStored, kNotTheAccountsKey };

  void AddRoutes(Router& router) const;
  Response Upload(const Request& request) const;
  static Response Image(const Request& request);

  // The bytes of the "upload_img" part of a multipart body, or nothing for a body without one.
  static std::optional<std::string> UploadedFile(const std::string& body);
  // "image/png" or "image/jpeg" by the picture's own signature, or nothing for any other bytes.
  static std::optional<std::string> PictureType(const std::string& bytes);
  // Whether a file location names a picture that the role uploaded.
  static bool IsStored(uint64_t roleId, const std::string& file);
  // Removes a photo the role no longer holds.
  static void Remove(uint64_t roleId, const std::string& file);
  // The folder a role's pictures are kept in.
  static std::filesystem::path FolderOf(uint64_t roleId);

 private:
  const AccountStore& accounts_;
  std::filesystem::path folder_;  // where this service keeps the pictures
};

}  // namespace devserver
