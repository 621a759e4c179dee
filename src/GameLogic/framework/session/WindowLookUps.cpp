/*
 * Turns a request made while a window opens into a record that can be sent again, and holds such
 * records until they are answered or taken out. `Of` packs the record, `Keep` and `Forget` match
 * it by window, command and body, and `TakeStanding` hands over the rest for `Rebuild`.
 */
#include "GameLogic/framework/session/WindowLookUps.h"

#include <algorithm>
#include <utility>

#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/ui/ActingWindow.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

namespace {

constexpr int32_t kMostBodyBytes = 65536;

// The handler, `resCmd` and `showWait` do not count: requests differing only in these are the same
// look-up.
bool Same(const WindowLookUps::LookUp& a, const WindowLookUps::LookUp& b) {
  return a.window == b.window && a.cmd == b.cmd && a.body == b.body;
}

}  // namespace

std::optional<WindowLookUps::LookUp> WindowLookUps::Of(const net::CSPkg& request, int32_t resCmd,
                                                       const CSMsgDelegate& handler, bool showWait) {
  lumo::Ref<lumo::Tracked> window = ActingWindow::Current();
  if (!window) return std::nullopt;
  // One static buffer serves each call, so the packed bytes are copied into the record before the
  // next call overwrites them.
  static PbWriteBuf buffer(kMostBodyBytes);
  buffer.clearUsedData();
  if (request.Body.pack(request.Head.Cmd, buffer) != 0) {
    ZLogger::Warning("a look-up that does not pack is not kept: cmd {0}", request.Head.Cmd);
    return std::nullopt;
  }
  const std::span<const uint8_t> bytes = buffer.used();
  return LookUp{.window = std::move(window),
                .cmd = request.Head.Cmd,
                .body = {bytes.begin(), bytes.end()},
                .resCmd = resCmd,
                .handler = handler,
                .showWait = showWait};
}

net::CSPkg WindowLookUps::Rebuild(const LookUp& lookUp) {
  net::CSPkg pkg;
  pkg.Head.create();
  pkg.Head.Cmd = lookUp.cmd;
  pkg.Head.Echo = ProtoUtil::GetNextSequeue();
  PbReadBuf bytes(lookUp.body);
  pkg.Body.unpack(lookUp.cmd, bytes);
  return pkg;
}

void WindowLookUps::Keep(LookUp lookUp) {
  // Erasing first means a repeated request moves to the end with its newest handler.
  std::erase_if(m_kept, [&](const LookUp& kept) { return !kept.window || Same(kept, lookUp); });
  m_kept.push_back(std::move(lookUp));
}

void WindowLookUps::Forget(const LookUp& lookUp) {
  std::erase_if(m_kept, [&](const LookUp& kept) { return Same(kept, lookUp); });
}

std::vector<WindowLookUps::LookUp> WindowLookUps::TakeStanding() {
  std::vector<LookUp> standing = std::move(m_kept);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  m_kept.clear();
  std::erase_if(standing, [](const LookUp& lookUp) { return !lookUp.window; });
  return standing;
}

}  // namespace LumoGame
