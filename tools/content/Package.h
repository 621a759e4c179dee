#pragma once

// Packing built content for the program and publishing it for download.
//
// A package holds what ships beside the program: the configuration Config.bytes, the start-up text tables under
// ResBin/, and under ab/ the bundles and bundle index that the content build packed, the start scene's bundle,
// the content index (root.bytes and its index files, every entry with its MD5, size and CRC-32), the cab list,
// the resident list, the fixed-point table and the build stamp asset_time.bytes.
//
// A publish folder holds one version as the version server offers it: root.bytes, its index files, and one 7z
// archive for each content file, each under its entry's path.

#include <filesystem>
#include <string>

namespace lumo::content {

struct PackageOptions {
  std::string contentVersion = "1";
  std::string appVersion = "1.0.0";
  std::string verUrl = "http://127.0.0.1:8090/version";
  std::string channel = "desktop";
};

// Writes the package from the built content folder; throws std::runtime_error on failure.
void WritePackage(const std::filesystem::path& built, const std::filesystem::path& package,
                  const PackageOptions& options);
// Publishes the package's content into `publish`, replacing what was there; throws on failure. An archive of the
// publish there was is taken over when its file's bytes are unchanged, by the digest its index lists; the others
// are written side by side.
void PublishPackage(const std::filesystem::path& package, const std::filesystem::path& publish);

}  // namespace lumo::content
