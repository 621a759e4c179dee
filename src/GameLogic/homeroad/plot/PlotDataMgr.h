#pragma once

// Whether the new account still has to watch the opening story, and the start of the first level once it has.

#include <cstdint>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/CSPkg.h"
#include "Support/Ref.h"

namespace LumoGame {

class PlotDataMgr : public BaseLogicSys<PlotDataMgr>, public lumo::Tracked {
 public:
  // The first battle of a new role.
  static constexpr int32_t kFirstLevelId = 1011;
  static constexpr int32_t kFirstLevelDifficult = 1;

  bool OnInit() override;
  void OnRoleLogout() override;
  void OnUpdate() override;

  bool IsNewRoleNeedWatchPlot = false;

  // Opens the opening story while it is still to be watched.
  void StartEnterPlot();
  // Starts the first level (or only shows the matching tip while PvP matching is on).
  void EnterLevel();

 private:
  void OnStartLevelAnswer(int32_t result, net::CSPkg* msg);
  // Opens the home screen in place of the first level that will not start.
  void LeadHome();

  // The start of the first level was asked for and its answer has not come yet.
  bool m_waitStartAnswer = false;
};

}  // namespace LumoGame
