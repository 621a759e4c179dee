/*
 * Serves files from one folder over HTTP. A request's path loses the route prefix, is checked as
 * text, is resolved on disk and is checked again for lying inside the folder before the file is
 * read whole into memory. Every refusal by `Resolve` becomes the same 404, while a file that
 * resolves but cannot be opened gives 500.
 */
#include "devserver/web/ContentService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace devserver {
namespace fs = std::filesystem;

namespace {

// Plain segments only: "a/b.bytes" is fine, "", ".", ".." and empty segments ("a//b", "/a", "a/") are not.
bool PlainRelativePath(const std::string& path) {
  // System calls end a path at a NUL, so the text checked here and the file opened could otherwise
  // differ.
  if (path.empty() || path.find('\0') != std::string::npos) {
    return false;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find('/', start);
    std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment.empty() || segment == "." || segment == "..") {
      return false;
    }
    if (end == std::string::npos) {
      return true;
    }
    // For "a/" this moves `start` to 2, the end of the string, where the next segment is empty and
    // the path is refused.
    start = end + 1;
  }
}

bool Inside(const fs::path& root, const fs::path& path) {
  auto rootEnd = root.end();
  // Compares whole path components, so "/srv/pub" does not count as holding "/srv/public/x", as a
  // text prefix would. Both paths must be canonical.
  auto [mismatch, _] = std::mismatch(root.begin(), rootEnd, path.begin(), path.end());
  return mismatch == rootEnd && path != root;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets the fail bit on `bytes`, which is not tested, so it yields an empty string
  // and not a failure.
  bytes << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes.str();
}

}  // namespace

ContentService::ContentService(const fs::path& publishFolder) {
  std::error_code error;
  root_ = fs::canonical(publishFolder, error);
  if (error || !fs::is_directory(root_)) {
    throw std::runtime_error("the publish folder " + publishFolder.string() + " does not exist");
  }
}

void ContentService::AddRoutes(Router& router) const {
  router.Add("GET", kRoute, [this](const Request& request) { return Get(request); });
}

std::optional<fs::path> ContentService::Resolve(const std::string& relative) const {
  if (!PlainRelativePath(relative)) {
    return std::nullopt;
  }
  std::error_code error;
  // Links are followed here, so `Inside` has to test this result and not the joined path. A
  // missing file sets `error`.
  fs::path file = fs::canonical(root_ / relative, error);
  if (error || !Inside(root_, file) || !fs::is_regular_file(file, error)) {
    return std::nullopt;
  }
  return file;
}

Response ContentService::Get(const Request& request) const {
  auto file = Resolve(request.path.substr(std::string(kRoute).size()));
  if (!file) {
    return Response::NotFound();
  }
  auto bytes = ReadWhole(*file);
  if (!bytes) {
    return Response::Text(500, "cannot read the file");
  }
  return Response{200, "application/octet-stream", std::move(*bytes)};
}

}  // namespace devserver
