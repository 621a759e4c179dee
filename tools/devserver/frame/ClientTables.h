#pragma once

// The client's own tables as the server reads them: the packed rows of one table from the battle content folder.
// Each table is read once and kept for the process.

#include <mutex>
#include <string>
#include <vector>

#include "BattleCore/kernel/ResBinUtil.h"
#include "Support/Files.h"
#include "devserver/frame/BattleRerun.h"

namespace devserver {

template <class T>
const std::vector<T>& ClientTable() {
  static std::vector<T> rows;
  static std::once_flag once;
  std::call_once(once, [] {
    const std::vector<uint8_t> bytes =
        lumo::ReadFileBytes(BattleContent() / "tables" / "ResBin" / (std::string(T::kName) + ".bytes"))
            .value_or(std::vector<uint8_t>{});
    if (bytes.empty()) return;
    ::PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
    auto head = BattleCore::ResBinUtil::ParseHead(reader);
    if (!head) return;
    for (uint32_t i = 0; i < head->resnum; ++i) {
      T row{};
      if (row.unpack(reader) != 0 || reader.ranShort()) {
        rows.clear();  // a table that does not decode is no table
        return;
      }
      rows.push_back(std::move(row));
    }
  });
  return rows;
}

// The first row that passes the test, or null.
template <class T, class Pred>
const T* FindRow(Pred pred) {
  for (const T& row : ClientTable<T>()) {
    if (pred(row)) return &row;
  }
  return nullptr;
}

}  // namespace devserver
