/*
 * Turns a touch into a subscription request and the host's answer into an HTTP report. OnWXTouch
 * checks the pushed configuration and the stored time; OnWXSubscripe unhooks the touch, stamps the
 * role's save and sends the answers. The two meet in that stamp: CheckCanSubscribe reads what the
 * answer wrote, so one answer closes the gate until the interval has run out.
 */
#include "GameLogic/commerce/wxsubscribe/WXSubscribeDataMgr.h"

#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

namespace {

constexpr const char* kReportPage = "/subscribeMessage/subscribeMessage.php";
// Each word is used twice in ReportUrl: as the answer to match and as the name of the query
// parameter.
constexpr std::array<const char*, 4> kAnswers = {"accept", "reject", "ban", "filter"};

void OnReported(CSMsgResult result, const std::string& text) {
  if (result == CSMsgResult::NoError) return;
  BLogger::Warning("ErrCode:{0}ErrMsg:{1}", CSMsgResultName(result), text);
}

}  // namespace

WXSubscribeDataMgr& WXSubscribeDataMgr::Instance() {
  static WXSubscribeDataMgr instance;
  return instance;
}

bool WXSubscribeDataMgr::CheckCanSubscribe() const {
  if (CurPlayerData() == nullptr) return false;  // no role, no save data of its own
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // With a range of 300 and a stamp of 1000 this turns true at 1300. The signed 64-bit cast lets a
  // range larger than the clock go negative instead of wrapping round.
  return static_cast<int64_t>(TimeUtil::GetServerSeconds()) - m_cfg.AllowAuthTimeRange >= save.LastSubscribeTime;
}

void WXSubscribeDataMgr::OnWXTouch(int64_t timeStamp) {
  if (timeStamp == 0 || !CheckCanSubscribe() || m_cfg.IsCloseAuth == 0) return;
  MiniGameLib::RequestSubscribeMessage(std::vector<std::string>(m_subscripeID.begin(), m_subscripeID.end()),
                                       {this, &WXSubscribeDataMgr::OnWXSubscripe});
}

std::string WXSubscribeDataMgr::ReportUrl(const std::string& service,
                                          const std::map<std::string, std::string>& results) {
  HttpRequestUrl url(service + kReportPage);
  url.AddParam("isNotSubscripe", "1");
  url.AddParam("channalName", BaseConfigInfo::PlatformName.value_or(""));
  url.AddParam("uin", std::to_string(DataCenterSys::Instance().CurrAccount().m_uin));
  url.AddParam("openID", MiniGameLib::GetOpenID());
  // Answers a=accept, b=reject, c=accept give accept "a,c" and reject "b", while ban and filter
  // get empty text. Ids follow the map's key order, and an answer outside the four words is left
  // out.
  for (const char* answer : kAnswers) {
    std::string joined;
    for (const auto& [id, result] : results) {
      if (result != answer) continue;
      if (!joined.empty()) joined += ",";
      joined += id;
    }
    url.AddParam(answer, joined);
  }
  return url.UrlFullPath();
}

// One prompt per registration: the answer unhooks the touch.
void WXSubscribeDataMgr::OnWXSubscripe(int, const std::map<std::string, std::string>& results) {
  MiniGameLib::OffTouchSubscribe({this, &WXSubscribeDataMgr::OnWXTouch});
  const std::string address = ReportUrl(PlatformConfigMgr::Instance().WXSubscribePath(), results);
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Stamped and saved before the report goes out, so a failed report, which is merely logged, does
  // not bring the prompt back early.
  save.LastSubscribeTime = TimeUtil::GetServerSeconds();
  save.Save();
  ZHttpRequest::Request(address, &OnReported, 0, false);
}

void WXSubscribeNetMgr::Init() { OnPush<net::CSNotifyWechatSubscribeCfg>(&WXSubscribeNetMgr::OnCfg); }

}  // namespace LumoGame
