/*
 * Declares a window that Init sets up once and that clicks and shop events then drive, with the
 * cells and their goods held in two lists matched by index.
 */
#pragma once

// The mysterious lady's shop in battle: the goods of her event for currency, each once. The battle stays paused
// while the shop is open.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/skilloffer/BattlePauseHold.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/RandomSkillPvp.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class SkillItem;

class MysteriousLadyBossUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysteriousLadyBossUI";

  // The first parameter is ignored. The list must hold exactly one entry, the event id; otherwise
  // the window closes itself.
  void Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList);
  void ItemOnClick(SkillItem& cell);
  const std::vector<SkillItem*>& Cells() const { return m_randomSkillItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuyGoldSuccessRes();
  void BuyItemSuccessRes();
  void OnClickHomePageBtn();
  void SendBuy();

  engine::Node* m_itemSkill = nullptr;
  engine::Node* m_hlayGrid = nullptr;
  engine::Node* m_goContent = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textChoose = nullptr;
  std::vector<SkillItem*> m_randomSkillItems;
  // Parallel to m_randomSkillItems: the cell at i shows the good at i.
  std::vector<ResDef::ItemAttributeData> m_attrList;
  int32_t m_curLadyBossEventID = 0;
  ResDef::ItemAttributeData m_chooseBuyItemData{};
  // Stays -1 until a good passes the checks in ItemOnClick; while it is negative, a gold purchase
  // sends no request.
  int32_t m_chooseBuyItemIndex = -1;
  float m_startScale = 0.4f;
  float m_animTime = 0.2f;
  BattlePauseHold m_pause{false};
};

}  // namespace LumoGame
