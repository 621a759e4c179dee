#pragma once

// The home pop-up step that asks, after the server reported a level left unfinished, whether to continue it.

#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "Support/Ref.h"

namespace net {
struct CSNotifyUnFinishLevelData;
}
namespace ResDef {
struct LevelBaseConfig;
}

namespace LumoGame {

class ShowContinueLastLevelProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void OnRoleLogout() override { m_unFinishLevelCfg = nullptr; }
  void StartProgress() override;

  void CacheUnFinishLevelData(const net::CSNotifyUnFinishLevelData& resData);
  void ProcessUnFinishLevel();
  const ResDef::LevelBaseConfig* CachedLevel() const { return m_unFinishLevelCfg; }

 private:
  void OnContinue();
  void OnGiveUp();

  const ResDef::LevelBaseConfig* m_unFinishLevelCfg = nullptr;
};

}  // namespace LumoGame
