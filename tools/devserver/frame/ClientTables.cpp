/*
 * Reads one table file whole into memory and walks it once, front to back: the head comes first,
 * then `readRow` must consume exactly one row per call, since the next call starts where it
 * stopped.
 */
#include "devserver/frame/ClientTables.h"

#include <cstdint>
#include <string>
#include <vector>

#include "BattleCore/kernel/ResBinUtil.h"
#include "Support/Files.h"
#include "devserver/frame/BattleRerun.h"

namespace devserver {

bool ReadClientTable(std::string_view name, const std::function<bool(::PbReadBuf& reader)>& readRow) {
  const std::vector<uint8_t> bytes =
      lumo::ReadFileBytes(BattleContent() / "tables" / "ResBin" / (std::string(name) + ".bytes"))
          .value_or(std::vector<uint8_t>{});
  if (bytes.empty()) return false;
  ::PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  const auto head = BattleCore::ResBinUtil::ParseHead(reader);
  if (!head) return false;
  // A head announcing zero rows gives true without any call.
  for (uint32_t i = 0; i < head->resnum; ++i) {
    if (!readRow(reader)) return false;
  }
  return true;
}

}  // namespace devserver
