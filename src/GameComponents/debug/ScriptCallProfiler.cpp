/*
 * Keeps a stack of open calls: a call or tail call given to Report pushes a record from the pool,
 * and a return pops records until its function is found. RemoveTop settles one record, mirrors the
 * growth that is its own and hands its totals to the caller below, so calls close from the
 * innermost outwards. Memory gained between the reported figure and our own reading counts as
 * profiling cost and is left out of the growth.
 */
#include "GameComponents/debug/ScriptCallProfiler.h"

#include <algorithm>
#include <limits>

#include "Engine/scene/World.h"
#include "Support/Ref.h"

namespace LumoGame {

void ScriptCallerInfo::Reset() {
  m_inTailReturn = false;
  m_startMemory = m_profileUsedMemory = m_childGcMemory = 0;
}

ScriptCallerInfo ScriptCallerInfoPool::Alloc(const std::string& name) {
  ScriptCallerInfo info;
  if (!m_list.empty()) {
    info = std::move(m_list.back());
    m_list.pop_back();
  }
  info.funcName = name;
  info.Reset();
  return info;
}

ScriptCallProfiler& ScriptCallProfiler::Instance() {
  static lumo::Ref<ScriptCallProfiler> instance;
  if (!instance) {
    engine::World& world = engine::World::Current();
    engine::Node& node = world.CreateNode("ScriptCallProfiler");
    world.MarkPersistent(node);
    instance = &node.AddComponent<ScriptCallProfiler>();
  }
  return *instance;
}

void ScriptCallProfiler::Report(int32_t eventType, const std::string& funcId, int32_t memSize) {
  if (eventType != Call && eventType != Return && eventType != TailCall) return;
  int32_t cur = GetCurrScriptMemory();
  if (eventType == TailCall) {
    // The mark lets RemoveQueue close this call together with the one that replaces it.
    if (!m_listCallStack.empty()) m_listCallStack.back().m_inTailReturn = true;
    cur = GetCurrScriptMemory();
  }
  const int32_t used = std::max(cur - memSize, 0);
  if (eventType == Return) return RemoveQueue(funcId, used);
  auto info = m_pool.Alloc(funcId);
  info.m_startMemory = memSize;
  info.m_profileUsedMemory = used;
  ++m_callCount;
  m_listCallStack.push_back(std::move(info));
}

// A return whose function is not on the stack empties it.
void ScriptCallProfiler::RemoveQueue(const std::string& funcId, int32_t used) {
  while (!m_listCallStack.empty()) {
    const std::string removed = RemoveTop(used);
    // The first record already hands this cost to its caller; charging it again would count it
    // twice.
    used = 0;
    if (removed != funcId) continue;
    while (!m_listCallStack.empty() && m_listCallStack.back().m_inTailReturn) RemoveTop(0);
    return;
  }
}

std::string ScriptCallProfiler::RemoveTop(int32_t used) {
  ScriptCallerInfo info = std::move(m_listCallStack.back());
  m_listCallStack.pop_back();
  const int32_t carried = used + info.m_profileUsedMemory;
  // Say A starts at 100 KiB and its callee B at 110, with no profiling cost. B returns at 140 and
  // grew by 30; A returns at 150 and grew by 50, of which 50 - 30 = 20 are its own.
  const int32_t grown = std::max(GetCurrScriptMemory() - carried - info.m_startMemory, 0);
  Mirror(grown - info.m_childGcMemory);
  std::string name = info.funcName;
  m_pool.Free(std::move(info));
  if (!m_listCallStack.empty()) {
    m_listCallStack.back().m_profileUsedMemory += carried;
    m_listCallStack.back().m_childGcMemory += grown;
  }
  return name;
}

void ScriptCallProfiler::Mirror(int32_t ownKiB) {
  // Silence stops only the blocks, not the bookkeeping. The last test keeps the product within
  // int32_t: 20 KiB become 20480 bytes, while growth above 2097151 KiB is skipped, not capped.
  if (ownKiB <= 0 || m_silence || ownKiB > std::numeric_limits<int32_t>::max() / 1024) return;
  const int32_t bytes = std::min(ownKiB * 1024, kMaxBlockBytes);
  auto block = std::make_unique<volatile uint8_t[]>(static_cast<size_t>(bytes));
  block[0] = 1;  // touched, so the allocation is not elided
  ++m_blockCount;
  m_lastBlockBytes = bytes;
}

}  // namespace LumoGame
