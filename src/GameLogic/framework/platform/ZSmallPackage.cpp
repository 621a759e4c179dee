/*
 * Writes, reads back and deletes one small JSON record whose folder is worked out on first use.
 * Anything unreadable counts as no record.
 */
#include "GameLogic/framework/platform/ZSmallPackage.h"

#include <nlohmann/json.hpp>

#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/resources/ZFileUtil.h"

namespace LumoGame {

const std::string& SmallPackageImp::InfoPath() {
  // Built at the first call and then kept, so a later change of the storage directory is not
  // noticed by this object.
  if (m_infoPath.empty()) m_infoPath = ReleaseUtil::GetExternStorageDir() + "/smallpkg";
  return m_infoPath;
}

void SmallPackageImp::RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) {
  const nlohmann::json record = {{"version", version}, {"assetUrl", assetUrl}};
  ZFileUtil::WriteToFile(InfoPath(), m_smallPkgGrayInfoName, record.dump());
}

void SmallPackageImp::RemoveSmallPkgGrayInfo() { ZFileUtil::DeleteFile(InfoPath() + "/" + m_smallPkgGrayInfoName); }

std::optional<SmallPkgGrayInfo> SmallPackageImp::GetSmallPkgGrayInfo() {
  std::optional<std::vector<uint8_t>> bytes = ZFileUtil::ReadFile(InfoPath() + "/" + m_smallPkgGrayInfoName);
  if (!bytes || bytes->empty()) return std::nullopt;
  // The last argument turns parse exceptions off: damaged text gives a discarded value, which
  // fails the object test below.
  nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // A missing key or a value that is not text reads as empty, so {"version":"1.2"} still gives a
  // record, with an empty `assetUrl`.
  auto text = [&](const char* key) {
    auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  return SmallPkgGrayInfo{text("version"), text("assetUrl")};
}

}  // namespace LumoGame
