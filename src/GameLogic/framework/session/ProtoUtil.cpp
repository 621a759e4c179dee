/*
 * Decodes received buffers into packages cached by command, so a repeated command reuses its
 * object.
 */
#include "GameLogic/framework/session/ProtoUtil.h"

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

namespace {

template <class Pkg>
Pkg* CachedPackage(std::unordered_map<uint16_t, std::unique_ptr<Pkg>>& cache, PbReadBuf& buffer) {
  uint16_t cmd = 0;
  // The command is needed before unpack runs, to choose the package that will receive the data.
  if (buffer.readUInt16(cmd, buffer.getUsedSize() + 2) != 0) {
    return nullptr;
  }
  auto& slot = cache[cmd];
  if (!slot) {
    slot = std::make_unique<Pkg>();
  }
  return slot.get();
}

}  // namespace

net::CSPkg* ProtoUtil::UnpackCSMsg(PbReadBuf& buffer) {
  net::CSPkg* pkg = CachedPackage(m_pkgCache, buffer);
  if (pkg == nullptr) {
    return nullptr;
  }
  int result = pkg->unpack(buffer);
  // A failed package stays cached for the next message of its command; the caller only gets null.
  if (result != 0 || !pkg->Complete()) {
    ZLogger::EditorFatal("unpack msg failed, CmdID[{0}], error[{1}]", pkg->Head.Cmd, result);
    return nullptr;
  }
  return pkg;
}

net::CSMiniPkg* ProtoUtil::UnpackCSMiniMsg(PbReadBuf& buffer) {
  net::CSMiniPkg* pkg = CachedPackage(m_miniPkgCache, buffer);
  if (pkg == nullptr || pkg->unpack(buffer) != 0 || !pkg->Complete()) {
    return nullptr;
  }
  return pkg;
}

}  // namespace LumoGame
