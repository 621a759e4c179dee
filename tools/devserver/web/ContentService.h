#pragma once

// Content downloads: GET /content/<path> gives the file of that path in the publish folder, which holds a
// published version as the client fetches it: "root.bytes", the index files it lists, and one archive for each
// content file those list, each under its entry's path.
//
// Only files inside the publish folder are served: a path with ".." or "." segments, an absolute path, or one
// that leads through a symbolic link out of the folder is answered with 404, like a missing file.

#include <filesystem>
#include <optional>

#include "devserver/net/Router.h"

namespace devserver {

class ContentService {
 public:
  static constexpr const char* kRoute = "/content/";

  // Throws when the folder does not exist.
  explicit ContentService(const std::filesystem::path& publishFolder);

  void AddRoutes(Router& router) const;
  Response Get(const Request& request) const;

  // The file a path below the route names, or nothing when it is not a file inside the folder.
  std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

 private:
  std::filesystem::path root_;  // canonical
};

}  // namespace devserver
