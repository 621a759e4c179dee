#pragma once

// The level-up choice: three random skills of an offer, a re-roll for an item or a price, and an automatic pick
// after a countdown. The quick twin of team battles shows the same offer in compact cells without the learnt
// skills. Hiding either tells the learn-skill queue that the next choice may come.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/skilloffer/BattlePauseHold.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace BattleCore {
struct LevelEventParam;
}

namespace ResDef {
struct RandomSkillLibraryConfig;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SkillItem;
class StarItemTemp;
class YiXiDeUISkillItem;

// One offered skill: its next level's stars, marks, name and, in the full window, description and partner skill.
class NewLvUpSkillItem : public UIEventItem<NewLvUpSkillItem> {
 public:
  static constexpr const char* kName = "NewLvUpSkillItem";

  void RefreshData(int32_t libraryId, uint32_t gid, int32_t index);
  int32_t GetIndex() const { return m_index; }
  const ResDef::RandomSkillLibraryConfig* GetCfg() const { return m_libraryConfig; }
  int32_t SkillId() const { return m_skillId; }
  void SetInteractable(bool on);
  // The name and description shown, and whether the card is marked new.
  std::string Name() const;
  std::string Desc() const;
  bool IsMarkedNew() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  // The quick cell shows only the name, and leaves a reward's marks as they stand.
  virtual bool IsQuick() const { return false; }

 private:
  void ShowTexts(const ResDef::RandomSkillLibraryConfig& row);
  void ShowCompose(const ResDef::RandomSkillLibraryConfig& row);
  void ShowMarks(const ResDef::RandomSkillLibraryConfig& row);
  void OnClickConfirmBtn();

  engine::ui::Image* m_imgNormal = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goNew = nullptr;
  engine::Node* m_itemTemp = nullptr;
  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::Node* m_goRedStar = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_goCompose = nullptr;
  engine::ui::Image* m_imgComposeIcon = nullptr;
  engine::ui::Text* m_textCompose = nullptr;
  std::vector<StarItemTemp*> m_starList;
  uint32_t m_gid = 0;
  int32_t m_index = 0;
  int32_t m_skillId = 0;
  SkillItem* m_skillItem = nullptr;
  const ResDef::RandomSkillLibraryConfig* m_libraryConfig = nullptr;
};

class QuickNewLvUpSkillItem : public NewLvUpSkillItem {
 public:
  static constexpr const char* kName = "QuickNewLvUpSkillItem";

 protected:
  bool IsQuick() const override { return true; }
};

// What the full window and its quick twin share; the twins differ in their cells and in what they leave out.
class LvUpRandomSkillUIBase : public UIWindow {
 public:
  bool IsFixedUI() const override { return true; }

  void Init(const BattleCore::LevelEventParam& offer);
  void Hide();
  void RefreshReRandomSkillInfo(int32_t reRandNum);

  void OnClickSkill(NewLvUpSkillItem& cell);
  void OnClickReRandomSkillBtn();
  void OnClickAutoSelec();
  int32_t TimeLeft() const { return m_timeCnt; }
  size_t CellCount() const { return m_listItem.size(); }
  const std::vector<NewLvUpSkillItem*>& Cells() const { return m_listItem; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;
  void OnLoadingDestroy() override;

  virtual bool IsQuick() const = 0;
  virtual std::vector<NewLvUpSkillItem*> MakeCells(size_t count) = 0;
  virtual void InitYiXiDe() {}
  virtual void ShowReRandomLeft(int32_t /*left*/) {}

  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemSkill = nullptr;

 private:
  void Create();
  void ShowSkillList(const BattleCore::LevelEventParam& offer);
  void InitReRandomSkillInfo();
  void UpdateAutoState(bool isAuto);
  void RefreshTime();
  void SetTimeText();
  void AutoSelec();
  void SendReRandom();

  engine::Node* m_scroll = nullptr;
  engine::Node* m_reRandomInfo = nullptr;
  engine::ui::Text* m_textICosttemCnt = nullptr;
  engine::ui::Text* m_textPriceItemCnt = nullptr;
  engine::ui::Text* m_textAutoTimer = nullptr;
  engine::Node* m_btnAutoSelec = nullptr;
  engine::Node* m_goAutoIcon = nullptr;

  GameTimerPtr m_closeTimer;
  GameTimerPtr m_autoSelecTimer;
  int32_t m_showNum = 3;
  std::vector<NewLvUpSkillItem*> m_listItem;
  uint32_t m_gid = 0;
  uint32_t m_soundId = 0;
  int32_t m_timeCnt = 0;
  int32_t m_rerandomSkillCostItemID = 0;
  int32_t m_rerandomSkillLadderPriceID = 0;
  uint32_t m_costIhasNum = 0;
  uint32_t m_maxRandomNum = 0;
  int32_t m_useRandomNum = 0;
  int32_t m_costType = 0;
  int32_t m_cost = 0;
  int m_tweenscale = 0;
  int m_autoSelec = 0;
  int32_t m_skillId = 0;
  BattlePauseHold m_pause{true};
};

class NewLevelUpRandomSkillUI : public LvUpRandomSkillUIBase {
 public:
  static constexpr const char* kName = "NewLevelUpRandomSkillUI";

 protected:
  void ScriptGenerator() override;
  bool IsQuick() const override { return false; }
  std::vector<NewLvUpSkillItem*> MakeCells(size_t count) override;
  void InitYiXiDe() override;
  void ShowReRandomLeft(int32_t left) override;

 private:
  std::vector<NewLvUpSkillItem*> m_cells;
  engine::ui::Text* m_reRandomtipsNum = nullptr;
  engine::Node* m_itemSkillIconTemp = nullptr;
  engine::Node* m_tfattackSkillListRoot = nullptr;
  engine::Node* m_tfdefendSkillListRoot = nullptr;
  std::vector<YiXiDeUISkillItem*> m_skillAttackItemList;
  std::vector<YiXiDeUISkillItem*> m_skillDefendItemList;
};

class QuickNewLevelUpRandomSkillUI : public LvUpRandomSkillUIBase {
 public:
  static constexpr const char* kName = "QuickNewLevelUpRandomSkillUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }

 protected:
  bool IsQuick() const override { return true; }
  std::vector<NewLvUpSkillItem*> MakeCells(size_t count) override;

 private:
  std::vector<QuickNewLvUpSkillItem*> m_cells;
};

}  // namespace LumoGame
