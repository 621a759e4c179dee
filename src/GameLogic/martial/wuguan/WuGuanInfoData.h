#pragma once

// The martial hall's records as the windows show them: a ladder player (a rival, a top player, the battle's rival
// or the role itself), a defence unit with the role's state of it, a defence slot, and the role's client marks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameProto/net/Common.h"

namespace net {
struct CSWuGuanMatchPlayerEntry;
struct CSGlobalLastSeasonTopEntry;
}  // namespace net

namespace ResDef {
struct WuGuanUnitConfig;
struct WuGuanDefenceSlotConfig;
}  // namespace ResDef

namespace LumoGame {

class WuGuanInfoData {
 public:
  // Every fill keeps its own copy of the show data: a window that draws from it never changes the message or the
  // ranking it came from.
  void RefreshData(const net::CSWuGuanMatchPlayerEntry& entry);
  void RefreshData(const net::CSGlobalLastSeasonTopEntry& entry);
  void RefreshData(const net::CSRoleBaseShowData* showData, int32_t rank, bool canSaoDang, bool isRobot);

  int32_t Rank() const { return m_rank; }
  bool IsRobot() const { return m_isRobot; }
  bool CanSaoDang() const { return m_canSaoDang; }
  const net::CSRoleBaseShowData* ShowData() const { return m_showData ? &*m_showData : nullptr; }
  // Text 21180197 for a robot, the show data's name otherwise; empty without show data.
  std::string RoleName() const;
  uint32_t FightVal() const { return m_showData ? m_showData->FightVal : 0; }
  int32_t RoleBodyType() const;
  uint64_t RoleId() const { return m_showData ? m_showData->RoleID : 0; }
  int32_t HangCurrencyType() const;
  int32_t HangCurrencyCnt() const;

  int32_t m_rank = 0;
  bool m_isRobot = false;
  bool m_canSaoDang = false;
  std::optional<net::CSRoleBaseShowData> m_showData;
};

class WuGuanUnitData {
 public:
  void InitData(const ResDef::WuGuanUnitConfig* cfg);
  // The role's unlocked-unit entry: unlocked when the id is this unit's, in battle when the flag is 1.
  void RefreshData(int32_t unitId, int32_t inBattle);
  // A unit of another player's queried line-up.
  void RefreshData(int32_t unitId, int32_t unitType, int32_t slotId);
  void SetUnLockState(int32_t unitId) { m_isUnLock = unitId == UnitId; }
  void SetInBattleState(int32_t inBattle) { m_isInBattle = inBattle == 1; }
  void ClearData();

  bool IsUnLock() const { return m_isUnLock; }
  // Placed by the last push, or standing in the role's line-up (the default one included).
  bool IsInBattle() const;

  int32_t UnitId = 0;
  int32_t UnitType = 0;
  int32_t SlotId = 0;
  const ResDef::WuGuanUnitConfig* Cfg = nullptr;
  bool m_isUnLock = false;
  bool m_isInBattle = false;
};

class WuGuanSlotData {
 public:
  void InitSlot(const ResDef::WuGuanDefenceSlotConfig* cfg);
  void UpdateSlotData(int32_t unitId, bool isUnLock) {
    UnitId = unitId;
    m_isUnLock = isUnLock;
  }
  void Clone(const WuGuanSlotData& slotData);
  void SetUnLockState(bool isUnLock) { m_isUnLock = isUnLock; }
  void ClearData() { UpdateSlotData(0, false); }

  int32_t SlotId() const { return m_slotId; }
  bool IsUnLock() const { return m_isUnLock; }
  const ResDef::WuGuanDefenceSlotConfig* Cfg() const { return m_cfg; }
  // A slot of the default line-up: its row opens it from the start.
  bool IsDefSlot() const;

  int32_t m_slotId = 0;
  int32_t SlotType = 0;
  int32_t UnitId = 0;
  bool m_isUnLock = false;
  const ResDef::WuGuanDefenceSlotConfig* m_cfg = nullptr;
};

// The ladder's marks on this device, kept per role.
class WuGuanSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "WuGuanSaveData";
  static constexpr bool kPerRole = true;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  // Server seconds of the challenge press that last cleared the daily red point.
  int32_t LastClickTime = 0;
  // Server seconds of the last accepted press of the rivals' refresh button.
  int32_t LastWuGuanRefreshMatchBtnTime = 0;
  // The date number (yyyymmdd) of the season start for which last season's top three were last asked.
  int32_t LastWuGuanLastTopThreeData = 0;
};

}  // namespace LumoGame
