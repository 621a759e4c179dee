#pragma once

// Realm refining: the role's realm level, its experience, the state within the realm and the cultivation points as
// the server pushes them, with the rows they resolve to; and the requests that practise and start a tribulation,
// which the server answers by pushes.

#include <cstdint>
#include <utility>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Realm.h"

namespace ResDef {
struct DuJieConfig;
struct JingJieExpConfig;
struct JingJieStateConfig;
}  // namespace ResDef

namespace LumoGame {

struct RefineSoulData {
  uint32_t JingJieID = 0;
  uint32_t XiuWei = 0;
  uint32_t Exp = 0;
  uint8_t StateId = 0;
  uint32_t Level = 0;
  const ResDef::JingJieExpConfig* ExpCfg = nullptr;
  const ResDef::DuJieConfig* ThroughCfg = nullptr;
  const ResDef::JingJieStateConfig* JingJieStateCfg = nullptr;

  // Stores the values and resolves the level, tribulation and state rows; a level without a row keeps realm 0.
  void Update(uint32_t xiuwei, uint32_t exp, uint8_t stateId, uint32_t level);
  // The level's experience is full and the level ends in a tribulation.
  bool ThroughReady() const;
};

class RefineSoulDataMgr : public DataCenterModule<RefineSoulDataMgr> {
 public:
  void Init() override;
  void OnRoleLogout() override;

  void UpdateRefineSoulData(const net::CSJingJieDataNotify& notify);
  const RefineSoulData& Data() const { return m_data; }
  // The dot of the refining tab, the role page's refining button and the role button: the tribulation is ready,
  // or the cultivation points are above one practice's cost.
  bool CheckCanRefine() const;

  // Set by a successful practice reply; the realm section plays the experience effect once on the next push.
  bool ShowExpUpEffect() const { return m_showExpUpEffect; }
  void SetShowExpUpEffect(bool show) { m_showExpUpEffect = show; }

 private:
  RefineSoulData m_data;
  bool m_showExpUpEffect = false;
};

class RefineSoulNetMgr : public DataCenterModule<RefineSoulNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SendJingJiePracticeReq(uint8_t num);
  // Pairs of (item id, count), sent in order.
  void SendJingJiePoJingReq(const std::vector<std::pair<uint32_t, uint32_t>>& useItems);

 private:
  void OnJingJieDataNotify(const net::CSJingJieDataNotify& push);
  void JingJiePractiveRes(const net::CSJingJiePracticeRes& push);
  void SendJingJiePoJingReq(const net::CSJingJiePojingRes& push);
};

}  // namespace LumoGame
