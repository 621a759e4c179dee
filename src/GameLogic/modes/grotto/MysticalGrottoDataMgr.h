#pragma once

// The grotto's client state: the server's scalars, the copied grid and gift lists, the owned skills, which cells
// may be tapped, the notices that a dig leaves to show (buffs, skills, rewards) and the red points.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Grotto.h"
#include "Support/OrderedMap.h"

namespace ResDef {
struct MysticalGrottoCostConfig;
struct MysticalGrottoGridContentConfig;
struct MysticalGrottoGridWeightConfig;
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

class GoodsInfo;

// The scalar part of the server's state; all 0 or false until the first push.
struct MysticalGrottoData {
  bool m_isStart = false;
  uint32_t m_tier = 0;
  uint32_t m_gridID = 0;
  int32_t m_levelID = 0;  // below 1: the tier has no boss level yet
  uint32_t m_stma = 0;
  uint32_t m_randomSkillCnt = 0;
  bool m_isSucc = false;
  uint32_t m_weaponLevel = 0;
  uint32_t m_resetCnt = 0;
  uint32_t m_crystal = 0;
  uint32_t m_buyStmaCnt = 0;
  uint32_t m_gridCnt = 0;
  uint32_t m_giftCnt = 0;
};

class MysticalGrottoDataMgr : public BaseLogicSys<MysticalGrottoDataMgr> {
 public:
  static constexpr int32_t kActivityType = 98;  // ACTIVITY_TYPE_MYSTICAL_GROTTO
  static constexpr uint32_t kFuncId = 114;      // FUNC_TYPE_GROTTO

  bool OnInit() override;
  void OnRoleLogout() override;

  void UpdateDataFromSrv(const net::CSNotifyMysticalGrottoData* data);
  void UpdateGridData(const std::vector<net::CSMysticalGrottoGridEntry>* gridList);
  void UpdateSkillData(const std::vector<uint32_t>& skillList, uint32_t skillCnt, uint32_t randomSkillCnt,
                       uint32_t weaponLevel, uint32_t tier, bool isShow);
  void UpdateGiftData(const std::vector<net::CSMysticalGrottoGiftEntry>* giftList);
  void CleanData();

  static bool IsNewDay(int64_t lastTime);
  void CheckMysticalGrottoRed();
  bool UpdateIsMysticalGrottoRed(uint32_t goodId);
  void SaveLastMysticalGrottoReSet();
  bool IsHaveRed() const { return isMysticalGrottoRed || isReset || isFirstStartRed || isReSetRedNode; }

  const net::CSMysticalGrottoGridEntry* GetGridData(int32_t posX, int32_t posY) const;
  bool CheckGridCanClick(int32_t gridIndex) const;
  int32_t GetGridIndex(const net::CSMysticalGrottoGridEntry& entry) const;
  std::vector<const ResDef::MysticalGrottoCostConfig*> GetGridAllBuff(
      const std::vector<net::CSMysticalGrottoGridEntry>* list = nullptr) const;
  std::vector<uint32_t> GetGridAllId() const;
  std::vector<std::shared_ptr<GoodsInfo>> GetGridAllAward() const;
  static uint32_t GetWeaponSkillID();
  uint32_t GetMysticalGrottoGiftBuyCount(uint32_t goodId) const;
  void ShowGet();

  const lumo::OrderedMap<uint32_t, uint32_t>& GetSkillList() const { return currentSkill; }
  uint32_t GetWeaponLevel() const { return m_mysticalGrottoData.m_weaponLevel; }
  // The grotto activity is open (activity type 98).
  static bool IsActivityOpen();

  MysticalGrottoData m_mysticalGrottoData;
  std::vector<net::CSMysticalGrottoGiftEntry> m_listMysticalGrottoGift;
  std::vector<net::CSMysticalGrottoGridEntry> m_listMysticalGrottoGrid;
  lumo::OrderedMap<uint32_t, uint32_t> currentSkill;  // skill family (library ID) to the owned skill id
  const std::vector<const ResDef::MysticalGrottoGridContentConfig*>* m_curGridcfgs = nullptr;
  const ResDef::MysticalGrottoGridWeightConfig* m_weightGridcfgs = nullptr;
  std::vector<int32_t> m_grottoClickItems;  // 1-based content indexes, no duplicates
  uint32_t m_skillCnt = 0;
  uint32_t m_randomSkillCnt = 0;
  bool isFirstStart = false;
  bool isReset = false;
  bool isMysticalGrottoRed = false;
  bool isFirstStartRed = false;
  bool isReSetRedNode = false;
  uint32_t m_weaponLevel = 0;
  int32_t m_tier = -1;
  std::vector<const ResDef::MysticalGrottoCostConfig*> TempShowBuff;
  std::vector<uint32_t> TemplastSkill;
  bool isShowSkill = false;
  std::vector<const ResDef::RandomSkillLibraryConfig*> TempshowSkill;

 private:
  void OnStartLevel(int32_t levelId);
  void CalGridDirection(const net::CSMysticalGrottoGridEntry& entry);
  void AddClickable(int32_t index);
  void AddGetBuff(const std::vector<const ResDef::MysticalGrottoCostConfig*>* lastBuff,
                  const std::vector<const ResDef::MysticalGrottoCostConfig*>& nowBuff);
  void ShowSkill(const std::vector<uint32_t>& lastSkill, uint32_t weaponLevel);
  void UpdateRedFlags();
  void ShowBootyAwards();
};

}  // namespace LumoGame
