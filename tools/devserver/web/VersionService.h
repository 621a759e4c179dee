#pragma once

// The version check: GET /version?channel=..&ver=..&script=..&stage=..&repairClient=..&pid=..&haveHotNativeLib=..
// answers with a JSON object {name, asseturl, version, update[, err]}.
//
// `ver` is the client's program version, a point and its content version ("1.0.3.57"), or the program version
// alone before any content is known. The published content version is the "ver" of the publish folder's
// "root.bytes", read at each check so that a new publish is seen at once. The answer's `update`:
//   0  the client has the published content, or nothing is published;
//   1  its content differs (or a repair was asked for): download from `asseturl`;
//   3  a program version other than the one served, or no version at all: `err` says why.

#include <filesystem>
#include <optional>
#include <string>

#include "devserver/net/Router.h"

namespace devserver {

enum class UpdateType : int { None = 0, Asset = 1, Program = 2, Error = 3, RepairClient = 4 };

struct VersionOptions {
  std::string name = "lumo-devserver";
  // The program version served; empty accepts any.
  std::string appVersion;
};

class VersionService {
 public:
  static constexpr const char* kRoute = "/version";

  VersionService(std::filesystem::path publishFolder, VersionOptions options);

  void AddRoutes(Router& router) const;
  Response Check(const Request& request) const;

  // The published content version, or nothing when the folder holds no readable "root.bytes" with a version.
  std::optional<std::string> PublishedVersion() const;

 private:
  std::filesystem::path folder_;
  VersionOptions options_;
};

}  // namespace devserver
