#pragma once

// The one table through which a window sends the player to another feature. A jump is a list of numbers: a
// window id, then, when present and not 0, the tab, page or mode to show there.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

enum class UiWindowIdEnum : uint32_t {
  WordBossMainUI = 1001,
  XiangYangMainUI = 1002,
  QunYinLuUI = 1003,
  MenPaiPage = 1004,
  EquipForgeUI = 1005,
  WuXuePage = 1006,
  HorseMainUI = 1007,
  FashionUI = 1008,
  HuntUI = 1009,
  HuntDanYaoPage = 1010,
  PetUI = 1011,
  WingMainUI = 1012,
  FaBaoUI = 1013,
  MiJingMainUI = 1014,
  XiaLvMainUI = 1015,
  CustomBossMainUI = 1016,
  BattleMainSimple = 1017,
  SaoDangUI = 1018,
  HuntExpUI = 1019,
  BattleMainDiff = 1020,
  ExperienceHell = 1021,
  WuGuanMain = 1022,
  MysticalGrotto = 1023,
  GodTree = 1024,
  ShowPage = 2001,
  ShopUI = 2002,
  SignInUI = 2003,
  WelfareUI = 2004,
};

class UIJumpMsg : public Singleton<UIJumpMsg> {
 public:
  using ActionJump = std::function<void(const std::vector<uint32_t>&)>;

  UIJumpMsg();
  void JumpUI(const std::vector<uint32_t>& arrJumpParams);
  // A jump to one window: every sub-parameter takes its default.
  void JumpUI(UiWindowIdEnum JumpParam) { JumpUI({static_cast<uint32_t>(JumpParam)}); }
  void TaskJumpUI(const std::vector<uint32_t>& arrJumpParams);
  bool HasAction(uint32_t windowId) const { return m_dicUIJumpAction.count(windowId) != 0; }

  // The sub-parameter: the second number when the list holds one and it is not 0, else `fallback`.
  static uint32_t SubParam(const std::vector<uint32_t>& params, uint32_t fallback);

 private:
  void Add(UiWindowIdEnum id, ActionJump action);
  const ActionJump* Find(const std::vector<uint32_t>& params) const;

  std::map<uint32_t, ActionJump> m_dicUIJumpAction;
};

}  // namespace LumoGame
