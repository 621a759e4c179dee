#include "devserver/PhotoService.h"

#include <openssl/evp.h>

#include <unistd.h>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <span>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "Engine/image/PictureFormat.h"
#include "devserver/DiskWrites.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;

// The pictures are files named by their digest in one folder, read when asked: the data folder's "photos", or
// without one a folder of the process's own, removed when it ends.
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
    return folder;
  }
  std::mutex mutex;
  fs::path folder;
  bool own = false;
};

PhotoStore& Store() {
  static PhotoStore store;
  return store;
}

// A stored picture's name: the 32 hexadecimal digits of its digest, and nothing that could name another path.
bool IsDigestName(const std::string& name) {
  return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<std::string> ReadPicture(const std::string& name) {
  if (!IsDigestName(name)) return std::nullopt;
  std::ifstream in(Store().folder / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written whole, so that a picture is never read half written; answers why it could not be, or nothing.
std::optional<std::string> WritePicture(const std::string& name, const std::string& bytes) {
  return WriteWhole(Store().folder / name, bytes);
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
  router.Add("POST", kUploadRoute, &PhotoService::Upload);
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

Response PhotoService::Upload(const Request& request) {
  std::optional<Part> part = UploadPart(request.body);
  if (!part || part->bytes.empty()) return Refused(1, "no upload_img file");
  std::string* file = &part->bytes;
  if (file->size() > kMostPhotoBytes) return Refused(2, "picture too large");
  std::optional<std::string> type = PictureType(*file);
  if (!type) return Refused(3, "not a PNG or JPEG picture");
  if (PartType(part->headers) != *type) return Refused(4, "the part's content type is not its picture's");
  if (auto fault = PictureFault(*file)) return Refused(*fault == "picture too large" ? 2 : 3, *fault);
  const std::string name = Md5Hex(*file);
  {
    std::lock_guard lock(Store().mutex);
    if (auto failure = WritePicture(name, *file)) return Refused(5, "the picture could not be stored: " + *failure);
  }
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

bool PhotoService::IsStored(const std::string& file) {
  std::lock_guard lock(Store().mutex);
  std::error_code error;
  return IsDigestName(file) && fs::is_regular_file(Store().folder / file, error);
}

PhotoService::PhotoService(const std::filesystem::path& dataFolder) {
  std::lock_guard lock(Store().mutex);
  folder_ = Store().Use(dataFolder);
}

// A later service may have taken the store meanwhile; it is then left to that one.
PhotoService::~PhotoService() {
  std::lock_guard lock(Store().mutex);
  if (!Store().own && Store().folder == folder_) Store().Use({});
}

}  // namespace devserver
