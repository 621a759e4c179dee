#pragma once

// The secret realm as the server pushes it: the role's battles, best scores, place and score (push 5700), the
// rank awards (5701) and the score awards (5702), each kept as a copy. A logout drops the role's data and the
// rank awards; the score awards stay until the next push replaces them.

#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/SecretRealm.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

class MiJingDataMgr : public BaseLogicSys<MiJingDataMgr> {
 public:
  bool OnInit() override { return true; }
  void OnRoleLogout() override;

  void UpdateMiJingData(const net::CSNotifyPlayerMiJingData& data);
  void UpdateMiJingRankAwardData(const net::CSMiJingRankAwardConfigNotify& data);
  void UpdateMiJinScoreAwardData(const net::CSMiJingScoreAwardConfigNotify& data);

  const net::CSNotifyPlayerMiJingData& GetMiJingData() const { return m_playerMiJingData; }
  const std::vector<net::CSMiJingRankAwardEntry>& GetAwardEntries() const { return m_awardEntries; }
  const std::vector<net::CSMiJingScoreAwardEntry>& GetScoreAwardEntries() const { return m_scoreAwardEntries; }
  // The secret realm's chapter: the level tables name none, so the mode's parameter 10 does.
  static const ResDef::ChapterConfig* GetMiJingChapterConfig();

  bool ShowRedPoint = true;

 private:
  net::CSNotifyPlayerMiJingData m_playerMiJingData;
  std::vector<net::CSMiJingRankAwardEntry> m_awardEntries;
  std::vector<net::CSMiJingScoreAwardEntry> m_scoreAwardEntries;
};

}  // namespace LumoGame
