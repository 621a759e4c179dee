#include "Package.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "GameLogic/framework/boot/FixedLut.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavProtoBase/Crc32.h"
#include "steps/PhotoStep.h"

namespace lumo::content {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFixLut = "assets_resources_config_fixlibdata_fix64lutdata.bytes.ab";
constexpr const char* kBundleIndex = "index_bundles.bytes";
constexpr const char* kConfigIndex = "index_config.bytes";

// Read in one call by the file's size: a byte at a time through a stream iterator took most of packing's time.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + path.generic_string());
  const std::streamoff size = in.tellg();
  if (size < 0) throw std::runtime_error("cannot read " + path.generic_string());
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + path.generic_string());
  return bytes;
}

void WriteAll(const fs::path& path, std::span<const uint8_t> bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.generic_string());
}

void WriteText(const fs::path& path, const std::string& text) {
  WriteAll(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The files of a folder, by path relative to it, in a fixed order.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The bundles and the bundle index that the content build packed into <built>/bundles, and the start scene's
// bundle: the scene itself is built by the compiled-in logic, so its bundle only marks it as content that the
// boot loads and that an update can replace.
void CopyBundles(const fs::path& built, const fs::path& abDir, std::vector<std::string>& bundleFiles,
                 std::vector<std::string>& indexFiles) {
  const fs::path bundles = built / "bundles";
  if (!fs::is_directory(bundles)) throw std::runtime_error("no bundles in " + bundles.generic_string());
  for (const std::string& file : FilesUnder(bundles)) {
    if (!ZavGame::AssetBundleUtil::IsPlainFileName(file)) continue;
    WriteAll(abDir / file, ReadAll(bundles / file));
    (file.ends_with(".ab") ? bundleFiles : indexFiles).push_back(file);
  }
  ZavGame::BundleArchiveWriter scene;
  const std::string sceneText = "SceneMain";
  scene.Add("SceneMain", "Scene", std::span(reinterpret_cast<const uint8_t*>(sceneText.data()), sceneText.size()));
  const std::string sceneFile = ZavGame::AssetBundleUtil::GetAssetBundleFileName(
      ZavGame::AssetBundleUtil::GetPathHash(ZavGame::AssetBundleUtil::NormalScenePath("SceneMain")));
  WriteAll(abDir / sceneFile, scene.Finish());
  bundleFiles.push_back(sceneFile);
}

json Entry(const fs::path& abDir, const std::string& path) {
  std::vector<uint8_t> bytes = ReadAll(abDir / path);
  return json{{"path", path},
              {"md5", ZavGame::AssetBundleUtil::Md5Sum(std::span<const uint8_t>(bytes))},
              {"size", bytes.size()},
              {"crc", Crc32::ComputeChecksum(bytes)},
              {"com", 0},
              {"down", 1}};
}

void WriteIndex(const fs::path& abDir, const std::string& name, const std::vector<std::string>& files) {
  json list = json::array();
  for (const std::string& file : files) list.push_back(Entry(abDir, file));
  WriteText(abDir / name, json{{"list", list}}.dump(1));
}

void CopyStartupTables(const fs::path& built, const fs::path& package) {
  const fs::path tables = built / "tables" / "ResBin";
  std::vector<uint8_t> texts = ReadAll(tables / "BootTextConfig.bytes");
  WriteAll(package / "ResBin" / "StartupTextConfig.bytes", texts);
  WriteAll(package / "ResBin" / "BootTextConfig.bytes", texts);
  WriteAll(package / "ResBin" / "BootColorConfig.bytes", ReadAll(tables / "BootColorConfig.bytes"));
}

// The sample photos of every group, for the desktop photo chooser, which lists the package folder's own files.
void CopyPhotos(const fs::path& built, const fs::path& package) {
  for (const auto& group : fs::directory_iterator(built)) {
    const fs::path photos = group.path() / PhotoStep::kFolder;
    if (!fs::is_directory(photos)) continue;
    for (const auto& photo : fs::directory_iterator(photos)) {
      if (photo.is_regular_file()) WriteAll(package / photo.path().filename(), ReadAll(photo.path()));
    }
  }
}

void WriteConfig(const fs::path& package, const PackageOptions& options) {
  json config{{"channel", options.channel},
              {"verurl", options.verUrl},
              {"version", options.appVersion},
              {"stage", 0},
              {"hide_fps", 1},
              {"local_area_name", "US"}};
  WriteText(package / "Config.bytes", config.dump(1));
}

}  // namespace

void WritePackage(const fs::path& built, const fs::path& package, const PackageOptions& options) {
  if (!ZavGame::AssetBundleUtil::IsPlainFileName(options.contentVersion))
    throw std::runtime_error("bad content version " + options.contentVersion);
  fs::remove_all(package);
  const fs::path abDir = package / "ab";
  std::vector<std::string> contentFiles;
  std::vector<std::string> configFiles;
  // The start scene's key as the boot names it, with MD5 keys off.
  const bool md5Keys = std::exchange(ZavGame::AssetBundleUtil::m_abHashMd5, false);
  CopyBundles(built, abDir, contentFiles, configFiles);
  ZavGame::AssetBundleUtil::m_abHashMd5 = md5Keys;
  WriteText(abDir / "need_persist_assetbundle.bytes", "ui\n");
  configFiles.push_back("need_persist_assetbundle.bytes");
  WriteText(abDir / "cab_list.bytes", "");
  WriteAll(abDir / kFixLut, LumoGame::FixedLut::Serialize());
  configFiles.push_back(kFixLut);
  WriteIndex(abDir, kBundleIndex, contentFiles);
  WriteIndex(abDir, kConfigIndex, configFiles);
  json rootList = json::array({Entry(abDir, kBundleIndex), Entry(abDir, kConfigIndex)});
  json root{{"ver", options.contentVersion}, {"plat", options.channel}, {"script", 0}, {"list", rootList}};
  const std::string rootText = root.dump(1);
  WriteText(abDir / "root.bytes", rootText);
  WriteText(abDir / "asset_time.bytes", ZavGame::AssetBundleUtil::Md5Sum(std::string_view(rootText)));
  CopyStartupTables(built, package);
  CopyPhotos(built, package);
  WriteConfig(package, options);
}

namespace {

struct WriterFree {
  void operator()(archive* a) const { archive_write_free(a); }
};

// One 7z archive holding the file under its name.
void Write7z(const fs::path& source, const std::string& name, const fs::path& target) {
  std::vector<uint8_t> bytes = ReadAll(source);
  std::unique_ptr<archive, WriterFree> writer(archive_write_new());
  if (archive_write_set_format_7zip(writer.get()) != ARCHIVE_OK ||
      archive_write_open_filename(writer.get(), target.c_str()) != ARCHIVE_OK)
    throw std::runtime_error("cannot write " + target.generic_string());
  archive_entry* entry = archive_entry_new();
  archive_entry_set_pathname(entry, name.c_str());
  archive_entry_set_filetype(entry, AE_IFREG);
  archive_entry_set_perm(entry, 0644);
  archive_entry_set_size(entry, static_cast<la_int64_t>(bytes.size()));
  bool ok = archive_write_header(writer.get(), entry) == ARCHIVE_OK &&
            archive_write_data(writer.get(), bytes.data(), bytes.size()) == static_cast<la_ssize_t>(bytes.size());
  archive_entry_free(entry);
  if (!ok || archive_write_close(writer.get()) != ARCHIVE_OK)
    throw std::runtime_error("cannot write " + target.generic_string());
}

// The entries of an index file, checked to be plain file names.
std::vector<json> ListedEntries(const fs::path& indexFile) {
  std::vector<uint8_t> bytes = ReadAll(indexFile);
  json index = json::parse(bytes.begin(), bytes.end());
  std::vector<json> entries;
  for (const json& entry : index.at("list")) {
    const std::string path = entry.at("path").get<std::string>();
    if (!ZavGame::AssetBundleUtil::IsPlainFileName(path)) throw std::runtime_error("bad path in index: " + path);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> ListedPaths(const fs::path& indexFile) {
  std::vector<std::string> paths;
  for (const json& entry : ListedEntries(indexFile)) paths.push_back(entry.at("path").get<std::string>());
  return paths;
}

// What identifies a file's bytes: its MD5, size and CRC-32, as the index lists them.
struct Digest {
  std::string md5;
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const Digest&) const = default;
};

Digest DigestOf(const fs::path& file) {
  std::vector<uint8_t> bytes = ReadAll(file);
  return Digest{ZavGame::AssetBundleUtil::Md5Sum(std::span<const uint8_t>(bytes)), bytes.size(),
                Crc32::ComputeChecksum(bytes)};
}

// The archives of the last publish by path, with the digest of the bytes each one holds. A publish folder that is
// missing or unreadable offers none: everything is archived anew.
std::map<std::string, Digest> LastArchives(const fs::path& publish) {
  std::map<std::string, Digest> archives;
  try {
    if (!fs::is_regular_file(publish / "root.bytes")) return {};
    for (const std::string& index : ListedPaths(publish / "root.bytes")) {
      for (const json& entry : ListedEntries(publish / index)) {
        archives[entry.at("path").get<std::string>()] = Digest{
            entry.at("md5").get<std::string>(), entry.at("size").get<uint64_t>(), entry.at("crc").get<uint32_t>()};
      }
    }
  } catch (const std::exception&) {
    return {};
  }
  return archives;
}

struct ArchiveJob {
  fs::path source;
  std::string name;
  fs::path target;
};

// Writes the archives side by side on the machine's cores; the first failure is thrown once all have stopped.
void WriteArchives(const std::vector<ArchiveJob>& jobs) {
  std::atomic<size_t> next = 0;
  std::mutex failedLock;
  std::exception_ptr failed;
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        Write7z(jobs[i].source, jobs[i].name, jobs[i].target);
      } catch (...) {
        std::lock_guard lock(failedLock);
        if (!failed) failed = std::current_exception();
        next = jobs.size();
      }
    }
  };
  const size_t workers = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  threads.clear();
  if (failed) std::rethrow_exception(failed);
}

// Stages one index's files: an archive of the last publish whose file's bytes are unchanged is taken over as it
// stands (the archive of the same bytes under the same name is the same), the others are queued to be written.
void StageIndex(const fs::path& abDir, const fs::path& publish, const fs::path& staging, const std::string& index,
                const std::map<std::string, Digest>& last, std::set<std::string>& staged,
                std::vector<ArchiveJob>& jobs) {
  fs::copy_file(abDir / index, staging / index);
  for (const std::string& file : ListedPaths(abDir / index)) {
    if (!staged.insert(file).second) continue;  // listed by two indexes: one archive, written once
    auto archived = last.find(file);
    if (archived != last.end() && archived->second == DigestOf(abDir / file) && fs::is_regular_file(publish / file)) {
      fs::copy_file(publish / file, staging / file);
    } else {
      jobs.push_back({abDir / file, file, staging / file});
    }
  }
}

}  // namespace

void PublishPackage(const fs::path& package, const fs::path& publish) {
  const fs::path abDir = package / "ab";
  // Written beside the folder and swapped in at the end, so the server never offers half a version.
  const fs::path staging = publish.parent_path() / (publish.filename().string() + ".staging");
  fs::remove_all(staging);
  fs::create_directories(staging);
  fs::copy_file(abDir / "root.bytes", staging / "root.bytes");
  const std::map<std::string, Digest> last = LastArchives(publish);
  std::set<std::string> staged;
  std::vector<ArchiveJob> jobs;
  for (const std::string& index : ListedPaths(abDir / "root.bytes"))
    StageIndex(abDir, publish, staging, index, last, staged, jobs);
  WriteArchives(jobs);
  fs::remove_all(publish);
  fs::rename(staging, publish);
}

}  // namespace lumo::content
