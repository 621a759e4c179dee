#pragma once

// The three-day event's last configuration and state as the server pushed them, and the answers its windows and
// the home icon ask of them: the jigsaw board and its connect lines, the task tabs, the charge tiers with their
// prize boxes and the exchange shop. The wrappers below view one configuration entry each and keep the pushed
// configuration they belong to alive, so that a window holding them across a new push still reads valid entries.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventThreeDay.h"

namespace net {
struct CSActivityOpenEntry;
}

namespace LumoGame {

using ThreeDayConfigPtr = std::shared_ptr<const net::CSNotifyThreeDayActConfig>;

class ThreeDayActTaskConfigInfo {
 public:
  ThreeDayActTaskConfigInfo(ThreeDayConfigPtr owner, const net::CSThreeDayActTaskConfigEntry* config)
      : m_owner(std::move(owner)), m_config(config) {}

  const net::CSThreeDayActTaskConfigEntry* Config() const { return m_config; }
  const std::optional<net::CSThreeDayActTaskEntry>& Data() const { return m_data; }
  // Re-reads the task's state entry from the current state.
  void RefreshData();
  int32_t GetMaxProcess() const { return m_config ? m_config->MaxProgress : 0; }
  int32_t GetCurProcess() const { return m_data ? m_data->Progress : 0; }
  bool IsGetAward() const { return m_data && m_data->IsGetAward == 1; }
  bool IsComplete() const;
  int32_t GetTaskID() const { return m_config ? m_config->TaskID : 0; }
  int32_t GetQuickReachCurrencyType() const;
  int32_t GetQuickReachCurrencyCnt() const { return m_config ? m_config->NeedCurrencyCnt : 0; }
  bool CanQuickReach() const;
  // Reads the state entry when none has been read yet.
  void EnsureData();
  // Claimable first, then in progress, then claimed; ties by task id. Both sides have read their state.
  int32_t CompareTo(const ThreeDayActTaskConfigInfo& other) const;

 private:
  int32_t Rank() const;

  ThreeDayConfigPtr m_owner;
  const net::CSThreeDayActTaskConfigEntry* m_config;
  std::optional<net::CSThreeDayActTaskEntry> m_data;
};

class ThreeDayActChargeConfigInfo {
 public:
  ThreeDayActChargeConfigInfo(ThreeDayConfigPtr owner, const net::CSThreeDayActChargeConfigEntry* config)
      : m_owner(std::move(owner)), m_config(config) {}

  const net::CSThreeDayActChargeConfigEntry* Config() const { return m_config; }
  int32_t GetNeedCnt() const { return m_config ? m_config->NeedDiamond : 0; }
  int32_t GetBoxCnt() const { return m_config ? m_config->ItemBoxCnt() : 0; }
  int32_t GetBoxIDByIndex(int32_t index) const;
  int32_t GetDangWei() const { return m_config ? m_config->DangWei : 0; }
  // Reached and untaken first, then not reached, then taken.
  int32_t CompareTo(const ThreeDayActChargeConfigInfo& other) const;

 private:
  int32_t Rank() const;

  ThreeDayConfigPtr m_owner;
  const net::CSThreeDayActChargeConfigEntry* m_config;
};

class ThreeDayActChargeRewardItemInfo {
 public:
  ThreeDayActChargeRewardItemInfo(ThreeDayConfigPtr owner, const net::CSThreeDayActItemBoxConfigEntry* entry)
      : m_owner(std::move(owner)), m_entry(entry) {}

  static constexpr int32_t kChoiceBox = 1;
  bool IsDiyBox() const { return m_entry && m_entry->ItemBoxType == kChoiceBox; }
  int32_t GetBoxID() const { return m_entry ? m_entry->ItemBoxID : 0; }
  int32_t GetBootyCnt() const { return m_entry ? m_entry->BootyCnt() : 0; }
  const std::vector<net::CSThreeDayActItemContentEntry>* GetBootyData() const;
  std::optional<net::CSBootyAwardItem> GetFirstReward() const;
  const net::CSBootyAwardList* GetBootyAwardListByBootyID(int32_t bootyId) const;

 private:
  ThreeDayConfigPtr m_owner;
  const net::CSThreeDayActItemBoxConfigEntry* m_entry;
};

class ThreeDayActExchangeGoodsInfo {
 public:
  ThreeDayActExchangeGoodsInfo(ThreeDayConfigPtr owner, const net::CSThreeDayActExchangeCfgEntry* config)
      : m_owner(std::move(owner)), m_config(config) {}

  const net::CSThreeDayActExchangeCfgEntry* Config() const { return m_config; }
  std::optional<net::CSBootyAwardItem> GetReward() const;
  int32_t GetLimitCnt() const { return m_config ? m_config->LimitCnt : 0; }
  int32_t GetPrice() const { return m_config ? m_config->NeedItemCnt : 0; }
  int32_t GetDangWei() const { return m_config ? m_config->DangWei : -1; }
  int32_t GetNeedItemID() const { return m_config ? m_config->NeedItemID : 0; }
  std::string GetIconName() const;
  // By the first award's item id, ascending.
  int32_t CompareTo(const ThreeDayActExchangeGoodsInfo& other) const;

 private:
  ThreeDayConfigPtr m_owner;
  const net::CSThreeDayActExchangeCfgEntry* m_config;
};

using ThreeDayTaskList = std::vector<ThreeDayActTaskConfigInfo>;

class ThreeDayDataMgr : public BaseLogicSys<ThreeDayDataMgr> {
 public:
  static constexpr int32_t kActivityType = 108;
  static constexpr int32_t kChargeActivityType = 109;

  // The configuration and state go with the role; the frame sprites stay until the next configuration.
  void OnRoleLogout() override;

  void UpdateThreeDayConfig(const net::CSNotifyThreeDayActConfig& config);
  void UpdateThreeDayData(const net::CSNotifyThreeDayActData& data);
  void UpdateFestActCfg(const net::CSThreeDayActResourceCfgEntry& cfg);

  const net::CSNotifyThreeDayActConfig* ThreeDayActConfig() const { return m_config.get(); }
  // The configuration for a holder of its entries to keep alive.
  const ThreeDayConfigPtr& ConfigOwner() const { return m_config; }
  const std::optional<net::CSNotifyThreeDayActData>& ThreeDayActData() const { return m_data; }
  const net::CSThreeDayActResourceCfgEntry& FestActCfg() const { return m_festActCfg; }
  const std::string& ImgBgStr() const { return m_imgBgStr; }
  const std::string& ImgBoxStr() const { return m_imgBoxStr; }
  const std::string& ImgNoTableStr() const { return m_imgNoTableStr; }
  const std::string& ImgTableStr() const { return m_imgTableStr; }

  // ---- Board ----
  const net::CSThreeDayActJigsawConfigEntry* GetJigsawConfigByPosition(int32_t position) const;
  const net::CSThreeDayActConnectConfigEntry* GetConnectConfigByPosition(int32_t position) const;
  bool IsConnectGridLight(int32_t position) const;
  bool HasGetConnectAward(int32_t position) const;
  bool IsConnectBootyEligible(int32_t position) const;
  static bool IsGridItemNumEnough(const net::CSThreeDayActJigsawConfigEntry* config);
  std::vector<int32_t> GetConnectNeedItemIDList() const;
  int32_t GetLayer() const { return m_data ? m_data->Tier : 0; }
  int32_t GetMaxLayer() const { return m_config ? m_config->MaxTier : 0; }

  // ---- Tasks ----
  // The cached list of a task type, shared with its callers (who sort it in place); none without configuration.
  std::shared_ptr<ThreeDayTaskList> GetTaskCfgListByType(int32_t taskType);
  const net::CSThreeDayActTaskEntry* GetTaskDataByTaskID(int32_t taskId) const;
  static const net::CSActivityOpenEntry* ActivityOpenEntry();

  // ---- Charge ----
  std::optional<std::vector<ThreeDayActChargeConfigInfo>> GetChargeCfgList() const;
  int32_t GetChargeDiamond() const { return m_data ? m_data->ChargeDiamond : 0; }
  bool IsChargeDiamondReach(int32_t needCnt) const { return GetChargeDiamond() >= needCnt; }
  bool IsGetChargeAwardByDangWei(int32_t dangWei) const;
  std::optional<ThreeDayActChargeRewardItemInfo> GetBoxConfigByID(int32_t boxId) const;
  int32_t GetDiyBootyID(int32_t dangWei, int32_t boxId) const;

  // ---- Exchange ----
  std::optional<std::vector<ThreeDayActExchangeGoodsInfo>> GetExchangeGoodsInfoList() const;
  int32_t GetExchangeCntByDangWei(int32_t dangWei) const;
  std::vector<int32_t> GetShopConnectNeedItemIDList() const;

  // ---- Red points ----
  bool IsShowTaskRed(int32_t taskType) const;
  bool IsShowTaskRed() const;
  bool IsShowConnectRed() const;
  bool IsShowChargeRed() const;
  bool IsShowExchangeRed() const;
  bool IsShowAnyRed() const;

 private:
  bool HasClaimableTask(const std::optional<int32_t>& taskType) const;

  ThreeDayConfigPtr m_config;
  std::optional<net::CSNotifyThreeDayActData> m_data;
  std::map<int32_t, std::shared_ptr<ThreeDayTaskList>> m_taskConfigDict;
  net::CSThreeDayActResourceCfgEntry m_festActCfg;
  std::string m_imgBgStr;
  std::string m_imgBoxStr;
  std::string m_imgNoTableStr;
  std::string m_imgTableStr;
};

inline ThreeDayDataMgr& ThreeDayData() { return ThreeDayDataMgr::Instance(); }

}  // namespace LumoGame
