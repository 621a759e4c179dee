/*
 * Fetches the bytes of a configuration table, reads the header in front of its rows and reports
 * decoding trouble. LoadBytes tries loose files first if the source prefers them, then the
 * packaged resource.
 */
#include "GameLogic/framework/config/ResBinUtil.h"

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

std::optional<ResFileHead> ResBinUtil::ParseHead(PbReadBuf& buf) {
  // The header is five 32-bit fields, 20 bytes, read in file order. A shorter buffer is refused
  // before anything is read from it.
  if (buf.getLeftSize() < 20) return std::nullopt;
  ResFileHead h;
  buf.readUInt32(h.tag);
  buf.readUInt32(h.len);
  buf.readUInt32(h.version);
  buf.readUInt32(h.resnum);
  buf.readUInt32(h.crc32);
  if (h.tag != ResFileHead::kTag) return std::nullopt;
  return h;
}

std::string ResBinUtil::MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3) {
  // The separators keep keys apart: 1, 23, 4 gives "1_23_4" and 12, 3, 4 gives "12_3_4".
  return std::to_string(key1) + "_" + std::to_string(key2) + "_" + std::to_string(key3);
}

std::optional<std::vector<uint8_t>> ResBinUtil::LoadBytes(const std::string& fileName) {
  if (source_ && source_->PreferLooseFiles()) {
    if (auto loose = source_->LoadStreamAsset("ResBin/" + fileName + ".bytes")) return loose;
  }
  const std::string path = "Config/ResBin/" + fileName;
  // Without a source this ends in the same warning and empty result as a missing file.
  auto bytes = source_ ? source_->LoadResourceAsset(path) : std::nullopt;
  if (!bytes) {
    ZLogger::Warning("加载配置失败: {0}", fileName);
    return std::nullopt;
  }
  // The decoded rows are all that is kept; the resource is released at once.
  source_->UnloadBinResource(path);
  return bytes;
}

void ResBinUtil::ReportRecordFailure(std::string_view fileName, std::string_view type, const std::string& code) {
  BLogger::Fatal("解析资源容器失败: {0}, 类型:{1}, Ret:{2}", fileName, type, code);
}

void ResBinUtil::ReportLeftOver(std::string_view fullName) { BLogger::Assert(false, "config: {0}", fullName); }

}  // namespace LumoGame
