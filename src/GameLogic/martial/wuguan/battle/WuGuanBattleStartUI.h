#pragma once

// The start of a ladder battle: the rival's waves, the two fighters, the rolled skills with their re-rolls, and
// a countdown of the battle's own wait for the choice, on the battle's clock, which runs only while the battle is
// played and shown; closing it lets the waves come, and the end of the battle's wait closes it.

#include <cstdint>
#include <optional>
#include <vector>

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class WuGuanInfoData;
class WuGuanZhengBaWaveItem;

class WuGuanBattleStartPlayerInfoItem : public UIWindowWidget {
 public:
  void RefreshMyInfo();
  void RefreshOtherInfo(const WuGuanInfoData* data);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void PlaceHead();

  PlayerHeadItem* m_head = nullptr;
  engine::Node* m_tfHead = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textCaption = nullptr;
  engine::ui::Text* m_textFight = nullptr;
};

class WuGuanBattleStartSkillItem : public UIWindowWidget {
 public:
  void SetIndex(uint32_t index) { m_index = index; }
  void RefreshUI(int32_t skillId, int32_t skillLv);
  void OnClickReBtn();
  bool CanReRoll() const { return m_haveCnt; }

 protected:
  void ScriptGenerator() override;

 private:
  uint32_t m_index = 0;
  bool m_haveCnt = false;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_btnRe = nullptr;
};

class WuGuanBattleStartUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanBattleStartUI";

  bool IsSpecialAlphaUI() const override { return true; }

  void RefreshUI(const BattleCore::BattleRollSkillEventParam& param);
  void InitWaveInfo();
  void SetReRandomCntInfo();
  void RefreshSkillInfo(const BattleCore::BattleRollSkillEventParam& param);
  void ReRandomSkillSuccess(uint32_t index);
  void RefreshLeftTime();

  int32_t LevelTimeLimit() const { return m_levelTimeLimit; }
  const std::vector<WuGuanZhengBaWaveItem*>& Waves() const { return m_waveItems; }
  const std::vector<WuGuanBattleStartSkillItem*>& Skills() const { return m_skillItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<WuGuanZhengBaWaveItem*> m_waveItems;
  std::vector<WuGuanBattleStartSkillItem*> m_skillItems;
  WuGuanBattleStartPlayerInfoItem* m_myInfoItem = nullptr;
  WuGuanBattleStartPlayerInfoItem* m_otherInfoItem = nullptr;
  // Each frame after the battle's step, so that the count and the close come in the frame the battle moved.
  GameTimerPtr m_leftTimeTimer;
  int32_t m_levelTimeLimit = 10;
  std::optional<BattleCore::BattleRollSkillEventParam> m_battleRollSkillEventParam;
  engine::Node* m_tfWaveRoot = nullptr;
  engine::Node* m_itemWave = nullptr;
  engine::Node* m_tfSkillRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::ui::Text* m_textReCnt = nullptr;
  engine::ui::Text* m_textTime = nullptr;
};

}  // namespace LumoGame
