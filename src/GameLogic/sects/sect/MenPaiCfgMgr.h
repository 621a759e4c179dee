#pragma once

// The sect tables: sects, NPCs with their functions, favour levels, talk lines, gifts and models, donations,
// offices, tasks, sect martial arts, talents, encounters, idle-talk groups and the one parameter row. Each file is
// read on its first lookup. The task order and the task of the player's own office read the current sect state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Sect.h"
#include "GameProto/res/Booty.h"

namespace LumoGame {

class MenPaiCfgMgr : public Singleton<MenPaiCfgMgr> {
 public:
  MenPaiCfgMgr();

  // The first parameter row; null for an empty table.
  const ResDef::MenPaiParamConfig* MenPaiParamCfg();

  std::vector<const ResDef::MenPaiBaseConfig*> GetAllMenPaiBaseCfg();
  const ResDef::MenPaiBaseConfig* GetMenPaiBaseCfg(uint32_t menPaiId) { return m_dicMenPaiBaseCfg.Find(menPaiId); }
  const ResDef::MenPaiNpcConfig* GetNpcCfg(uint32_t npcId) { return m_dicMenPaiNpcCfg.Find(npcId); }
  std::vector<const ResDef::MenPaiNpcConfig*> GetAllNpcCfgs();
  std::vector<const ResDef::MenPaiNpcConfig*> GetMenPaiNpcCfgs(uint32_t menPaiId);
  const ResDef::MenPaiNpcFuncConfig* GetNpcFuncCfg(uint32_t type) { return m_dicMenPaiNpcFuncCfg.Find(type); }
  // The first NPC of the sect whose SortID is 1.
  const ResDef::MenPaiNpcConfig* GetNpcLeaderCfg(uint32_t menPaiId);

  std::vector<const ResDef::MenPaiDonateConfig*> GetAllDonateCfgs();
  const ResDef::MenPaiDonateConfig* GetDonateCfg(uint32_t donateType) { return m_dicMenPaiDonateCfg.Find(donateType); }
  // 0 without a row, -1 for no daily limit, else the daily limit.
  int32_t GetDonateLimitCnt(uint32_t donateType);

  std::vector<const ResDef::MenPaiOfficeConfig*> GetOfficeCfgs(uint32_t menpaiId);
  const ResDef::MenPaiOfficeConfig* GetOfficeCfg(uint32_t menpaiId, uint32_t officeLv);
  // Null without the office row.
  const std::string* GetOfficeName(uint32_t menpaiId, uint32_t officeLv);
  const std::vector<const ResDef::BootyConfig*>* GetFengluRewardInfo(uint32_t menpaiId, uint32_t officeLv);
  uint32_t GetXiulianLimitCnt(uint32_t menpaiId, uint32_t officeLv);

  const ResDef::MenPaiTaskConfig* GetMenPaiTaskCfg(uint32_t taskId) { return m_dicMenPaiTaskCfg.Find(taskId); }
  // The sect's tasks: those of the player's own office first, then by MinOffice, then by TaskID.
  std::vector<const ResDef::MenPaiTaskConfig*> GetMenPaiTaskCfgs(uint32_t menpaiId);
  bool IsMathcSelfOffice(uint32_t office);
  const ResDef::MenPaiTaskConfig* GetSelfMaxTaskCfg(uint32_t office);

  const ResDef::MenPaiNpcHaoGanConfig* GetHaoGanCfg(uint32_t npcId, uint32_t haoGanLv);
  // Null when the NPC has no favour rows.
  const std::vector<const ResDef::MenPaiNpcHaoGanConfig*>* GetHaoGanCfgList(uint32_t npcId) {
    return m_dicMenPaiHaoGanCfgList.Find(npcId);
  }

  const ResDef::MenPaiTalkConfig* GetNpcTalkCfg(uint32_t talkId) { return m_dicMenPaiTalkCfg.Find(talkId); }
  // Empty when the NPC has no talk rows at all; else its rows of that function type (possibly none).
  std::optional<std::vector<const ResDef::MenPaiTalkConfig*>> GetNpcTalkCfgs(uint32_t npcId, uint32_t type);

  std::vector<const ResDef::MenPaiNpcGiftConfig*> GetAllNpcGiftCfgs();
  const ResDef::MenPaiNpcGiftConfig* GetNpcGiftConfig(uint32_t itemId) { return m_dicMenPaiNpcGiftCfg.Find(itemId); }
  const ResDef::MenPaiNpcModelConfig* GetNpcModelCfg(uint32_t npcId) { return m_dicMenPaiNpcModelCfg.Find(npcId); }
  const ResDef::MenPaiNpcTianFuConfig* GetNpcTianFuCfg(uint8_t id) { return m_dicNpcTianFu.Find(id); }

  // Null when the sect teaches none.
  const std::vector<const ResDef::MenPaiWuXueConfig*>* GetAllMenPaiWuXueCfgs(uint32_t menpaiId) {
    return m_dicMenPaiWuXueCfgList.Find(menpaiId);
  }
  const ResDef::MenPaiQiYuConfig* GetMenPaiQiYuConfig(uint32_t qiYuId) { return m_dicMenPaiQiYuConfig.Find(qiYuId); }
  std::vector<const ResDef::MenPaiTalkGroupConfig*> GetMenPaiGroupConfigs(uint32_t talkGroupId);

 private:
  ResDictionary<uint32_t, ResDef::MenPaiBaseConfig> m_dicMenPaiBaseCfg;
  ResDictionary<uint32_t, ResDef::MenPaiNpcConfig> m_dicMenPaiNpcCfg;
  ResDictionaryList<uint32_t, ResDef::MenPaiNpcConfig> m_dicMenPaiNpcCfgList;
  ResDictionary<uint32_t, ResDef::MenPaiDonateConfig> m_dicMenPaiDonateCfg;
  ResDictionaryList<uint32_t, ResDef::MenPaiOfficeConfig> m_dicMenPaiOfficeCfgList;
  ResDictionary<uint32_t, ResDef::MenPaiTaskConfig> m_dicMenPaiTaskCfg;
  ResDictionaryList<uint32_t, ResDef::MenPaiTaskConfig> m_dicMenPaiTaskCfgList;
  ResDictionaryList<uint32_t, ResDef::MenPaiNpcHaoGanConfig> m_dicMenPaiHaoGanCfgList;
  ResDictionary<uint32_t, ResDef::MenPaiNpcFuncConfig> m_dicMenPaiNpcFuncCfg;
  ResDictionary<uint32_t, ResDef::MenPaiTalkConfig> m_dicMenPaiTalkCfg;
  ResDictionaryList<uint32_t, ResDef::MenPaiTalkConfig> m_dicMenPaiTalkCfgList;
  ResDictionary<uint32_t, ResDef::MenPaiNpcGiftConfig> m_dicMenPaiNpcGiftCfg;
  ResDictionary<uint32_t, ResDef::MenPaiNpcModelConfig> m_dicMenPaiNpcModelCfg;
  ResDictionaryList<uint32_t, ResDef::MenPaiWuXueConfig> m_dicMenPaiWuXueCfgList;
  ResDictionary<uint8_t, ResDef::MenPaiNpcTianFuConfig> m_dicNpcTianFu;
  ResDictionary<uint32_t, ResDef::MenPaiQiYuConfig> m_dicMenPaiQiYuConfig;
  ResDictionaryList<uint32_t, ResDef::MenPaiTalkGroupConfig> m_dicMenPaiTalkGroupCfgList;
  ResList<ResDef::MenPaiParamConfig> m_paramCfg;
};

}  // namespace LumoGame
