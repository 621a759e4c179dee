#pragma once

// The daily reward window: one row per goal of the day with its count, and a button that claims them all.

#include <vector>

#include "GameLogic/combat/pvpui/PvpAwardRow.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Pvp.h"

namespace LumoGame {

class PvpDailyAwardUIItem : public PvpAwardRow {
 public:
  static constexpr const char* kName = "PvpDailyAwardUIItem";

  void SetData(const net::CSPvpAwardDailyBattleCfgEntry& entry);

 protected:
  void OnGetClick() override;

 private:
  int32_t m_funcId = 0;
  uint32_t m_funcVal = 0;
};

class PvpDailyAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpDailyAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Fill();
  void OnQuickGetClick();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  engine::Node* m_btnQuickGet = nullptr;
  std::vector<PvpDailyAwardUIItem*> m_items;
};

}  // namespace LumoGame
