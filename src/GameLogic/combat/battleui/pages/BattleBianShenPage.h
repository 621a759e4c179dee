#pragma once

// The transformation buttons of the battle HUD: the form the hero can turn into with its uses left and the
// technique counter a form asks for, and the countdown bar while the hero is transformed.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace BattleCore {
struct BianShenEntry;
}

namespace LumoGame {

class BattleBianShenItem : public UIEventItem<BattleBianShenItem> {
 public:
  static constexpr const char* kName = "BattleBianShenItem";

  // An empty slot is a null entry or one of type 0.
  void UpdateInfo(const BattleCore::BianShenEntry* entry, bool isLeft);
  void UpdateNeedNum(int32_t curNum, int32_t maxNum);
  void SetCD(int32_t seconds);
  void OnClickBianShenItem();

  uint32_t BianShenType() const { return m_bianShenType; }
  bool IsEmpty() const { return m_empty; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgMask = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goEmpty = nullptr;
  engine::Node* m_goCD = nullptr;
  engine::ui::Text* m_textCD = nullptr;
  engine::Node* m_imgNeedNumBg = nullptr;
  engine::ui::Image* m_imgNeedNum = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  uint32_t m_bianShenType = 0;
  bool m_empty = true;
  bool m_noBianShenCnt = true;
  bool m_showCalZhaoShi = false;
  bool m_isLeft = false;
  bool m_isCD = false;
};

class BattleBianShenPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleBianShenPage";

  void RefreshUI();
  void BianShenStart(uint32_t type);
  void BianShenEnd(uint32_t type);
  // Seconds a form lasts: its base time, its star step's addition and the hero's attribute.
  static float Duration(uint32_t type, uint32_t starLv, float attributeAdd);

  // Counts a form's seconds down in whole seconds, a part second shown as a whole one.
  void StartCountDown(float seconds);
  int32_t RecoverTime() const { return m_recoverTime; }
  BattleBianShenItem* LeftItem() const { return m_leftBianShenItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void ShowTime();
  void DestroyEffect() {}  // nothing is placed on the four effect anchors
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void ShowItems();

  engine::Node* m_goTimeNode = nullptr;
  engine::ui::Image* m_imgTime = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Image* m_imgSkill = nullptr;
  engine::Node* m_itemBianShenTemp = nullptr;
  BattleBianShenItem* m_leftBianShenItem = nullptr;
  BattleBianShenItem* m_rightBianShenItem = nullptr;
  bool m_leftIsShow = false;
  bool m_rightIsShow = false;
  int32_t m_recoverTime = 0;
  int32_t m_maxTime = 0;
  float m_imgTimeWidth = 0;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
