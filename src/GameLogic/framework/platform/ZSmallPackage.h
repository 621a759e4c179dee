#pragma once

// Remembers between runs the gray-release version and content address that the small package was offered.

#include <memory>
#include <optional>
#include <string>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

struct SmallPkgGrayInfo {
  std::string version;
  std::string assetUrl;
};

class ISmallPackage {
 public:
  virtual ~ISmallPackage() = default;
  virtual void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) = 0;
  virtual void RemoveSmallPkgGrayInfo() = 0;
  // None when nothing usable is recorded.
  virtual std::optional<SmallPkgGrayInfo> GetSmallPkgGrayInfo() = 0;
};

class ZSmallPackage : public BaseClsTemplate<ISmallPackage> {
 public:
  static void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) {
    if (m_imp) m_imp->RecordSmallPkgGrayInfo(version, assetUrl);
  }
  static void RemoveSmallPkgGrayInfo() {
    if (m_imp) m_imp->RemoveSmallPkgGrayInfo();
  }
  static std::optional<SmallPkgGrayInfo> GetSmallPkgGrayInfo() {
    return m_imp ? m_imp->GetSmallPkgGrayInfo() : std::nullopt;
  }
};

// The record is the file "gray_info.bytes" under the external storage directory's "smallpkg" folder: a JSON
// object with the texts "version" and "assetUrl".
class SmallPackageImp : public ISmallPackage {
 public:
  static constexpr const char* m_smallPkgGrayInfoName = "gray_info.bytes";
  void RecordSmallPkgGrayInfo(const std::string& version, const std::string& assetUrl) override;
  void RemoveSmallPkgGrayInfo() override;
  std::optional<SmallPkgGrayInfo> GetSmallPkgGrayInfo() override;

 private:
  const std::string& InfoPath();
  std::string m_infoPath;
};

}  // namespace LumoGame
