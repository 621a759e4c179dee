/*
 * Stores the records behind the event bus. A map owns every record, and a vector of plain pointers
 * repeats those with small ids for quick lookup. Nothing here erases a record, so the pointers in
 * the vector stay valid.
 */
#include "GameLogic/core/ZEventDispatcher.h"

#include <memory>
#include <unordered_map>

namespace LumoGame {
namespace {

// Ids are small consecutive numbers, so most records sit in a vector indexed by id.
constexpr int32_t kDenseLimit = 1 << 16;

std::unordered_map<int32_t, std::unique_ptr<ZEventDelegateData>>& Records() {
  static std::unordered_map<int32_t, std::unique_ptr<ZEventDelegateData>> records;
  return records;
}

}  // namespace

ZEventDelegateData* ZEventDispatcher::FindSparse(int32_t eventType) {
  // Find also comes here for a small id beyond the vector's end; such an id has no record, so the
  // map need not be searched.
  if (eventType >= 0 && eventType < kDenseLimit) {
    return nullptr;  // would be in the dense table
  }
  auto found = Records().find(eventType);
  return found == Records().end() ? nullptr : found->second.get();
}

ZEventDelegateData& ZEventDispatcher::Record(int32_t eventType) {
  if (ZEventDelegateData* existing = Find(eventType)) {
    return *existing;
  }
  auto& slot = Records()[eventType];
  slot = std::make_unique<ZEventDelegateData>(eventType);
  if (eventType >= 0 && eventType < kDenseLimit) {
    auto& dense = s_dense;
    if (dense.size() <= static_cast<size_t>(eventType)) {
      // Gaps are filled with null: if the first id is 5, the vector gets six entries and 0 to 4
      // still read as unregistered.
      dense.resize(static_cast<size_t>(eventType) + 1, nullptr);
    }
    dense[static_cast<size_t>(eventType)] = slot.get();
  }
  return *slot;
}

void ZEventDispatcher::ReportMismatch(int32_t eventType) {
  ZLogger::EditorFatal("[ZEventDispatcher]Callback fatal. param not match. EventTypeName:{0}",
                       StringId::HashToString(eventType));
}

}  // namespace LumoGame
