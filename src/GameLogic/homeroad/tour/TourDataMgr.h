#pragma once

// The role's tour: when the current idle tour started and what it has accrued, as the server last pushed them,
// and the fast-tour red dot, which lights at most once a server day per role.

#include <cstdint>
#include <optional>
#include <string>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Common.h"

namespace net {
struct CSNotifyTourData;
}  // namespace net

namespace LumoGame {

// The last successful fast tour on this device, as "<role id>_<server seconds>".
class FastTourSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "FastTourSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override {
    json.SetString("Tour_LastFastTourTime", m_lastFastTourTimeStr);
  }
  void Deserialize(const ClientDataJson& json) override {
    m_lastFastTourTimeStr = json.GetString("Tour_LastFastTourTime").value_or("");
  }

  std::string m_lastFastTourTimeStr;
};

class TourDataMgr : public BaseLogicSys<TourDataMgr> {
 public:
  void OnRoleLogout() override;

  // Keeps the push and raises ILevelUI::OnRefreshTourInfo.
  void RefreshTourData(const net::CSNotifyTourData& res);
  uint32_t TourStarTimestamp() const { return m_tourStarTimestamp; }
  uint32_t GetTourStartTimestamp() const { return m_tourStarTimestamp; }
  // Null before the first push of the role.
  const net::CSBootyAwardList* AwardItemData() const { return m_awardItemData ? &*m_awardItemData : nullptr; }
  const net::CSBootyAwardList* GetHangTourAwardInfo() const { return AwardItemData(); }

  bool IsShowFastTourRedDot();
  bool IsEnoughFastTourTili() const;
  // The stamina price of a fast tour on the role's current normal chapter; 0 when its rows are missing.
  static int32_t GetFastTourTiliCount() { return FastTourPrice().value_or(0); }
  // The same, or nothing when the chapter's level rows or the role's chapter group are missing.
  static std::optional<int32_t> FastTourPrice();
  static bool IsToday(uint64_t time);
  // Marks today's fast tour of the current role.
  void SaveFastTourTime();

 private:
  uint32_t m_tourStarTimestamp = 0;
  std::optional<net::CSBootyAwardList> m_awardItemData;
};

}  // namespace LumoGame
