#include "devserver/web/PhotoService.h"

#include <openssl/evp.h>

#include <unistd.h>
#include <cctype>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/image/PictureFormat.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/DiskWrites.h"
#include "devserver/web/UploadLogin.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;

// A stored picture's name: the 32 hexadecimal digits of its digest, and nothing that could name another path.
bool IsDigestName(const std::string& name) {
  return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The pictures are files named by their digest, in a folder a role: of the data folder's "photos", or without one
// of a folder of the process's own, removed when it ends. Which roles keep each picture is known from the folders,
// read again when the store changes place.
struct PhotoStore {
  PhotoStore() { Use({}); }
  ~PhotoStore() {
    std::error_code error;
    if (own) fs::remove_all(folder, error);
  }
  // Answers the folder now in use.
  fs::path Use(const fs::path& dataFolder) {
    std::error_code error;
    if (own) fs::remove_all(folder, error);
    own = dataFolder.empty();
    folder = own ? fs::temp_directory_path() / ("lumo-devserver-photos-" + std::to_string(::getpid()))
                 : dataFolder / "photos";
    fs::create_directories(folder, error);
    ReadOwners();
    return folder;
  }
  fs::path FolderOf(uint64_t roleId) const { return folder / std::to_string(roleId); }
  // The pictures of a role's folder by name; what is no picture's name (a file left half written) is not counted.
  std::vector<std::string> NamesOf(uint64_t roleId) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(roleId), error)) {
      std::string name = entry.path().filename().string();
      if (entry.is_regular_file(error) && IsDigestName(name)) names.push_back(std::move(name));
    }
    return names;
  }
  // Answers why the picture could not be written whole, or nothing.
  std::optional<std::string> Keep(uint64_t roleId, const std::string& name, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(FolderOf(roleId), error);
    if (auto failure = WriteWhole(FolderOf(roleId) / name, bytes)) return failure;
    owners[name].insert(roleId);
    return std::nullopt;
  }
  void Remove(uint64_t roleId, const std::string& name) {
    std::error_code error;
    fs::remove(FolderOf(roleId) / name, error);
    auto found = owners.find(name);
    if (found == owners.end()) return;
    found->second.erase(roleId);
    if (found->second.empty()) owners.erase(found);
  }
  // Where a picture is read from: the folder of a role that keeps it.
  std::optional<fs::path> FileOf(const std::string& name) const {
    auto found = owners.find(name);
    if (found != owners.end() && !found->second.empty()) return FolderOf(*found->second.begin()) / name;
    // A data folder of an earlier server kept its pictures side by side; the photos registered then still show.
    std::error_code error;
    if (fs::is_regular_file(folder / name, error)) return folder / name;
    return std::nullopt;
  }

  std::mutex mutex;
  fs::path folder;
  bool own = false;
  std::map<std::string, std::set<uint64_t>> owners;

 private:
  void ReadOwners() {
    owners.clear();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      uint64_t roleId = 0;
      if (!entry.is_directory(error) || !ParseNumber(entry.path().filename().string(), roleId)) continue;
      for (const std::string& name : NamesOf(roleId)) owners[name].insert(roleId);
    }
  }
};

PhotoStore& Store() {
  static PhotoStore store;
  return store;
}

std::optional<std::string> ReadPicture(const std::string& name) {
  if (!IsDigestName(name)) return std::nullopt;
  const std::optional<fs::path> file = Store().FileOf(name);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The upload that the role has not registered as a photo yet is the one it just made: any earlier one goes.
void DropUnregistered(const StoredRole& role, const std::string& kept) {
  for (const std::string& name : Store().NamesOf(role.roleId)) {
    const bool registered = std::ranges::any_of(role.heads.photos, [&](const auto& p) { return p.file == name; });
    if (name != kept && !registered) Store().Remove(role.roleId, name);
  }
}

std::string Md5Hex(const std::string& bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[out[i] >> 4];
    text += kHex[out[i] & 15];
  }
  return text;
}

Response Refused(int ret, std::string_view reason) {
  return Response::Json(nlohmann::json{{"ret", ret}, {"msg", reason}}.dump());
}

// The header block of one part ends at the first empty line; its name is the field's.
bool IsUploadPart(std::string_view headers) { return headers.find("name=\"upload_img\"") != std::string_view::npos; }

struct Part {
  std::string headers;
  std::string bytes;
};

std::optional<Part> UploadPart(const std::string& body) {
  const size_t lineEnd = body.find("\r\n");
  if (!body.starts_with("--") || lineEnd == std::string::npos) return std::nullopt;
  const std::string delimiter = "\r\n" + body.substr(0, lineEnd);
  size_t part = lineEnd + 2;
  while (part < body.size()) {
    const size_t headersEnd = body.find("\r\n\r\n", part);
    if (headersEnd == std::string::npos) return std::nullopt;
    const size_t next = body.find(delimiter, headersEnd + 4);
    if (next == std::string::npos) return std::nullopt;
    if (IsUploadPart(std::string_view(body).substr(part, headersEnd - part))) {
      return Part{body.substr(part, headersEnd - part), body.substr(headersEnd + 4, next - headersEnd - 4)};
    }
    part = next + delimiter.size() + 2;
  }
  return std::nullopt;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The part's own Content-Type, lower case; empty without one.
std::string PartType(const std::string& headers) {
  const std::string lower = Lower(headers);
  const size_t at = lower.find("content-type:");
  if (at == std::string::npos) return {};
  const size_t start = lower.find_first_not_of(' ', at + 13);
  const size_t end = lower.find_first_of("\r;", start);
  return start == std::string::npos ? std::string() : lower.substr(start, end - start);
}

// Why the picture is refused, or nothing: its header must read and declare no more than a head shows, and a PNG
// must decode whole.
std::optional<std::string> PictureFault(const std::string& bytes) {
  const auto view = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const auto size = engine::DeclaredSize(view);
  if (!size) return "the picture's header does not read";
  // A picture of no pixels is no picture, whatever it declares.
  if (size->width == 0 || size->height == 0) return "the picture has no pixels";
  if (!engine::kHeadImageLimit.Allows(*size)) return "picture too large";
  if (engine::KindOfPicture(view) != engine::PictureKind::Png) return std::nullopt;
  auto decoded = engine::DecodePng(view, engine::kHeadImageLimit);
  if (auto* error = std::get_if<std::string>(&decoded)) return *error;
  return std::nullopt;
}

}  // namespace

void PhotoService::AddRoutes(Router& router) const {
  router.Add("POST", kUploadRoute, [this](const Request& request) { return Upload(request); });
  router.Add("GET", kImageRoute, &PhotoService::Image);
}

std::optional<std::string> PhotoService::UploadedFile(const std::string& body) {
  auto part = UploadPart(body);
  if (!part) return std::nullopt;
  return std::move(part->bytes);
}

std::optional<std::string> PhotoService::PictureType(const std::string& bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
  return std::nullopt;
}

Response PhotoService::Upload(const Request& request) const {
  const std::optional<StoredRole> role = UploaderRole(accounts_, request);
  if (!role) return Refused(kNotTheAccountsKey, kNoUploadLogin);
  std::optional<Part> part = UploadPart(request.body);
  if (!part || part->bytes.empty()) return Refused(kNoFile, "no upload_img file");
  std::string* file = &part->bytes;
  if (file->size() > kMostPhotoBytes) return Refused(kTooLarge, "picture too large");
  std::optional<std::string> type = PictureType(*file);
  if (!type) return Refused(kNotAPicture, "not a PNG or JPEG picture");
  if (PartType(part->headers) != *type)
    return Refused(kNotThePartsType, "the part's content type is not its picture's");
  if (auto fault = PictureFault(*file))
    return Refused(*fault == "picture too large" ? kTooLarge : kNotAPicture, *fault);
  const std::string name = Md5Hex(*file);
  std::lock_guard lock(Store().mutex);
  if (auto failure = Store().Keep(role->roleId, name, *file))
    return Refused(kNotStored, "the picture could not be stored: " + *failure);
  DropUnregistered(*role, name);
  return Response::Json(nlohmann::json{{"ret", 0}, {"data", {{"file", name}}}}.dump());
}

Response PhotoService::Image(const Request& request) {
  const std::string& path = request.path;
  const std::string name = path.substr(path.rfind('/') + 1);
  std::lock_guard lock(Store().mutex);
  std::optional<std::string> bytes = ReadPicture(name);
  std::optional<std::string> type = bytes ? PictureType(*bytes) : std::nullopt;
  if (!type) return Response::NotFound();
  return Response{200, *type, std::move(*bytes)};
}

bool PhotoService::IsStored(uint64_t roleId, const std::string& file) {
  std::lock_guard lock(Store().mutex);
  std::error_code error;
  return IsDigestName(file) && fs::is_regular_file(Store().FolderOf(roleId) / file, error);
}

void PhotoService::Remove(uint64_t roleId, const std::string& file) {
  if (!IsDigestName(file)) return;
  std::lock_guard lock(Store().mutex);
  Store().Remove(roleId, file);
}

fs::path PhotoService::FolderOf(uint64_t roleId) {
  std::lock_guard lock(Store().mutex);
  return Store().FolderOf(roleId);
}

PhotoService::PhotoService(const AccountStore& accounts, const std::filesystem::path& dataFolder)
    : accounts_(accounts) {
  std::lock_guard lock(Store().mutex);
  folder_ = Store().Use(dataFolder);
}

// A later service may have taken the store meanwhile; it is then left to that one.
PhotoService::~PhotoService() {
  std::lock_guard lock(Store().mutex);
  if (!Store().own && Store().folder == folder_) Store().Use({});
}

}  // namespace devserver
