/*
 * Compares the version a client reports with the one in the publish folder and answers which kind
 * of update it needs. Check reads the published version afresh, splits the client's version with
 * ClientContentVersion when a program version is configured, and then takes the first case that
 * applies. No state changes between requests.
 */
#include "devserver/web/VersionService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/web/ContentService.h"

namespace devserver {
using nlohmann::json;

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string QueryValue(const Request& request, const std::string& key) {
  auto found = request.query.find(key);
  return found == request.query.end() ? std::string() : found->second;
}

// The content version inside the client's `ver`, or nothing when the program version is not the one served.
std::optional<std::string> ClientContentVersion(const std::string& ver, const std::string& appVersion) {
  if (ver == appVersion) {
    return std::string();
  }
  if (ver.size() > appVersion.size() + 1 && ver.compare(0, appVersion.size(), appVersion) == 0 &&
      ver[appVersion.size()] == '.') {
    return ver.substr(appVersion.size() + 1);
  }
  return std::nullopt;
}

}  // namespace

VersionService::VersionService(std::filesystem::path publishFolder, VersionOptions options)
    : folder_(std::move(publishFolder)), options_(std::move(options)) {}

void VersionService::AddRoutes(Router& router) const {
  router.Add("GET", kRoute, [this](const Request& request) { return Check(request); });
}

std::optional<std::string> VersionService::PublishedVersion() const {
  std::ifstream in(folder_ / "root.bytes", std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Parsing without exceptions turns malformed text into a discarded value, which is no object and
  // so counts as nothing published.
  json root = json::parse(text.str(), nullptr, false);
  if (!root.is_object() || !root.contains("ver") || !root["ver"].is_string() ||
      root["ver"].get<std::string>().empty()) {
    return std::nullopt;
  }
  return root["ver"].get<std::string>();
}

Response VersionService::Check(const Request& request) const {
  std::string assetUrl = request.baseUrl + std::string(ContentService::kRoute);
  assetUrl.pop_back();  // the client puts "/" before each path
  std::optional<std::string> published = PublishedVersion();
  json reply{{"name", options_.name}, {"asseturl", assetUrl}, {"version", published.value_or("")}};

  std::string ver = QueryValue(request, "ver");
  std::optional<std::string> clientContent;
  if (!options_.appVersion.empty()) {
    clientContent = ClientContentVersion(ver, options_.appVersion);
  }
  if (ver.empty()) {
    reply["update"] = static_cast<int>(UpdateType::Error);
    reply["err"] = "The version check needs the client's version.";
  } else if (!options_.appVersion.empty() && !clientContent) {
    // Tested before the published content, so a foreign program version is an error even when
    // nothing is published.
    reply["update"] = static_cast<int>(UpdateType::Error);
    reply["err"] = "Version " + ver + " is not served here: this server serves version " + options_.appVersion + ".";
  } else if (!published) {
    reply["update"] = static_cast<int>(UpdateType::None);
  } else {
    // A bare program version yields empty content, which never equals a published version, so that
    // client is sent to download. Without a configured program version only the tail is compared;
    // the point keeps "1.0.157" from matching "57".
    bool current = clientContent ? *clientContent == *published : EndsWith(ver, "." + *published);
    bool repair = QueryValue(request, "repairClient") == "1";
    reply["update"] = static_cast<int>(current && !repair ? UpdateType::None : UpdateType::Asset);
  }
  return Response::Json(reply.dump());
}

}  // namespace devserver
