/*
 * Checks the head of a table file, fetches file bytes through the driver that BattleContext
 * supplies, and words the log messages for tables that do not decode or that repeat a key.
 */
#include "BattleCore/kernel/ResBinUtil.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

std::optional<ResFileHead> ResBinUtil::ParseHead(PbReadBuf& readBuf) {
  // The five 4-byte reads below need 20 bytes, so a shorter buffer is refused before the first of
  // them.
  if (readBuf.getLeftSize() < ResFileHead::kSize) return std::nullopt;
  ResFileHead head;
  readBuf.readUInt32(head.tag);
  readBuf.readUInt32(head.len);
  readBuf.readUInt32(head.version);
  readBuf.readUInt32(head.resnum);
  readBuf.readUInt32(head.crc32);
  // On success the reader stands just past the head, where ReadResBin starts to unpack the rows.
  if (head.tag != ResFileHead::kTag) return std::nullopt;
  return head;
}

std::optional<std::vector<uint8_t>> ResBinUtil::Load(const std::string& fileName) {
  IBattleCoreDriver* driver = BattleContext::Driver();
  if (!driver) return std::nullopt;
  return driver->LoadBinAsset(fileName);
}

void ResBinUtil::ReportBadRecord(const std::string& fileName, std::string_view typeName, int ret) {
  BLogger::Fatal("解析资源容器失败: {0}, 类型:{1}, Ret:{2}", fileName, typeName, ret);
}

// The row number is printed as given; ResDictionary passes i + 1, so the first row is 1.
void ReportDuplicateKey(std::string_view typeName, size_t row, const std::string& key) {
  BLogger::EditorFatal("配置表: {0} 第{1}行 有重复键值: {2} ", typeName, row, key);
}

void ReportDuplicateKeyPair(std::string_view typeName, const std::string& key1, const std::string& key2) {
  BLogger::Warning("配置表: {0} 重复键值: {1}, {2}", typeName, key1, key2);
}

}  // namespace BattleCore
