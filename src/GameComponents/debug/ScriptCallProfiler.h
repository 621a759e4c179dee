#pragma once

// Follows the calls an embedded script machine reports through its call hook and works out, per call, how much
// the machine's memory grew in the call itself (apart from its callees and from what profiling used). Each such
// growth is mirrored by a block of the same size allocated in our own heap and dropped at once, so that native
// memory tools see where script memory goes. Nothing installs a script machine yet, so the profiler stays idle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"

namespace LumoGame {

// Memory figures are KiB, as the script machine gives them.
class IScriptProfileNativeCallBack {
 public:
  virtual ~IScriptProfileNativeCallBack() = default;
  virtual int32_t GetCurrScriptMemory() = 0;
};

struct ScriptCallerInfo {
  void Reset();

  std::string funcName;
  bool m_inTailReturn = false;
  int32_t m_startMemory = 0;
  int32_t m_profileUsedMemory = 0;
  int32_t m_childGcMemory = 0;
};

class ScriptCallerInfoPool {
 public:
  ScriptCallerInfo Alloc(const std::string& name);
  void Free(ScriptCallerInfo info) { m_list.push_back(std::move(info)); }
  size_t FreeCount() const { return m_list.size(); }

 private:
  std::vector<ScriptCallerInfo> m_list;
};

class ScriptCallProfiler : public engine::Component {
 public:
  enum EventType : int32_t { Call = 0, Return = 1, TailCall = 4 };
  static constexpr int32_t kMaxBlockBytes = 10485760;

  // The profiler on its own persistent object, made on first use.
  static ScriptCallProfiler& Instance();

  void SetProfileCallBack(std::shared_ptr<IScriptProfileNativeCallBack> cb) { m_callback = std::move(cb); }
  int32_t GetCurrScriptMemory() const { return m_callback ? m_callback->GetCurrScriptMemory() : 0; }
  void Report(int32_t eventType, const std::string& funcId, int32_t memSize);

  void Update() override { m_callStackCount = static_cast<int32_t>(m_listCallStack.size()); }

  void SetSilence(bool silence) { m_silence = silence; }
  uint32_t CallCount() const { return m_callCount; }
  int32_t CallStackCount() const { return m_callStackCount; }
  size_t Depth() const { return m_listCallStack.size(); }
  // How many blocks were mirrored, and the size of the last one.
  uint32_t BlockCount() const { return m_blockCount; }
  int32_t LastBlockBytes() const { return m_lastBlockBytes; }

 private:
  void RemoveQueue(const std::string& funcId, int32_t used);
  // Closes the innermost call; the record is back in the pool, and its name is returned.
  std::string RemoveTop(int32_t used);
  void Mirror(int32_t ownKiB);

  std::vector<ScriptCallerInfo> m_listCallStack;
  ScriptCallerInfoPool m_pool;
  std::shared_ptr<IScriptProfileNativeCallBack> m_callback;
  uint32_t m_callCount = 0;
  int32_t m_callStackCount = 0;
  bool m_silence = false;
  uint32_t m_blockCount = 0;
  int32_t m_lastBlockBytes = 0;
};

}  // namespace LumoGame
