/*
 * Keeps the last pushed share settings and share count, and turns the bridge's result into a tip
 * or a reward request. ShareNetMgr stores each push in ShareDataMgr first and only then raises
 * UpdateShareData, so a listener that reads the manager finds the new values. A success travels
 * from Callbacks through OnSuccess to ShareNetMgr, whose reply handler returns to GetPlatformEntry
 * for the reward to show. The pushes are held as separate optionals, and readers must cope with
 * one that has not arrived.
 */
#include "GameLogic/commerce/welfare/share/ShareDataMgr.h"

#include <algorithm>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IShareUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZZavAdShare.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

// Hands the bridge's callbacks to the manager.
class ShareDataMgr::Callbacks : public ShareCallbackInterface {
 public:
  explicit Callbacks(ShareDataMgr& owner) : m_owner(owner) {}
  void OnError(int code, const std::string& text) override { m_owner.OnError(code, text); }
  void OnSuccess() override { m_owner.OnSuccess(); }

 private:
  // A plain reference, so this object must not be called once its manager is gone; Instance()
  // keeps the manager until the program exits.
  ShareDataMgr& m_owner;
};

ShareDataMgr& ShareDataMgr::Instance() {
  static ShareDataMgr instance;
  return instance;
}

ShareDataMgr::ShareDataMgr() : m_callbacks(std::make_shared<Callbacks>(*this)) {}
ShareDataMgr::~ShareDataMgr() = default;

void ShareDataMgr::Init() { ZZavShareLib::Init(m_callbacks); }

void ShareDataMgr::OnRoleLogout() {
  // Only the pushed data goes. The callback object stays, so the bridge registration outlasts a
  // change of role.
  m_shareTextConfigData.reset();
  m_sharePlatformConfigData.reset();
  m_curShareActData.reset();
}

void ShareDataMgr::UpdateShareData(const net::CSSharedData& data) {
  m_curShareActData = data;
  // Without the text configuration CheckHaveShareCount is false, so a count that arrives first
  // hides the button too.
  if (!CheckHaveShareCount()) GameEvent::Get<IShareUI>()->HideShareBtn();
}

bool ShareDataMgr::CheckHaveShareCount() const {
  // With 3 shares allowed and 2 made, 1 is left and the result is true; at 3 of 3 the difference
  // is 0 and it is false.
  return m_shareTextConfigData && m_curShareActData &&
         m_shareTextConfigData->ShareTimes - m_curShareActData->SharedTimes > 0;
}

// Only the first `CfgCount` entries are configured; the text configuration holds four at most.
std::optional<net::CSPlatformEntry> ShareDataMgr::GetPlatformEntry(PlatformType type) const {
  // The count must be known to be positive before the cast below, where a negative one would turn
  // into a huge size.
  if (!m_shareTextConfigData || !m_sharePlatformConfigData || m_sharePlatformConfigData->CfgCount() <= 0) {
    return std::nullopt;
  }
  const auto& list = m_shareTextConfigData->PlatformList;
  // A count of 2 with four entries searches the first two; a count of 6 stops at the list's end.
  const auto count = std::min(static_cast<size_t>(m_sharePlatformConfigData->CfgCount()), list.size());
  for (size_t i = 0; i < count; ++i) {
    if (list[i].PlatformID == static_cast<int32_t>(type)) return list[i];
  }
  return std::nullopt;
}

void ShareDataMgr::OnError(int errCode, const std::string& error) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_SHARE_ACTIVE_FAIL);
  // A positive code only shows the tip; zero and negative codes are reported as well.
  if (errCode <= 0) {
    ZCrashReport::ReportException("share failed", lumo::Format("code:{0},msg:{1}", errCode, error), "");
  }
}

void ShareDataMgr::OnSuccess() {
  // The request needs the activity's ID, which is known only from pushed share data and is gone
  // after a logout.
  if (!m_curShareActData) {
    ZLogger::Warning("parse json failed no ret key:{0}", "");
    return;
  }
  ShareNetMgr::Instance().ShareSucceedRewardReq(static_cast<int32_t>(m_curShareActData->ActivityID));
}

void ShareNetMgr::Init() {
  OnPush<net::CSShareTextConfigData>(&ShareNetMgr::OnTextConfig);
  OnPush<net::CSSharePlantformConfigData>(&ShareNetMgr::OnPlatformConfig);
  OnPush<net::CSSharedData>(&ShareNetMgr::OnShareData);
}

void ShareNetMgr::OnTextConfig(const net::CSShareTextConfigData& push) {
  ShareDataMgr::Instance().UpdateShareTextConfigData(push);
  GameEvent::Get<IShareUI>()->UpdateShareData();
}

void ShareNetMgr::OnPlatformConfig(const net::CSSharePlantformConfigData& push) {
  ShareDataMgr::Instance().UpdateSharePlatformCfg(push);
  GameEvent::Get<IShareUI>()->UpdateShareData();
}

void ShareNetMgr::OnShareData(const net::CSSharedData& push) {
  ShareDataMgr::Instance().UpdateShareData(push);
  GameEvent::Get<IShareUI>()->UpdateShareData();
}

// The server grants the reward either way; it is shown from the platform entry that the share went to.
void ShareNetMgr::ShareSucceedRewardReq(int32_t activeId) {
  Request<net::CSShareAwardRes>(
      net::CSShareAwardReq{.ActivityID = activeId},
      {this, [](const auto&) {
         // Looked up when the reply arrives, not when the request is sent: if the configuration
         // was cleared in between, no reward window is shown.
         auto entry = ShareDataMgr::Instance().GetPlatformEntry(ShareDataMgr::PlatformType::FaceBook);
         if (!entry) return;
         GameEvent::Get<ICommUI>()->ShowGetRewardUI(entry->BootyList, false, false, AdType::AD_TYPE_SIGN);
       }});
}

}  // namespace LumoGame
