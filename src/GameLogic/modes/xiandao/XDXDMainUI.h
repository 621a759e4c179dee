#pragma once

// The rotating levels' entry window: the normal and the adventure level of the current rotation, the chosen
// level's rewards and description, the challenges left today, the challenge that starts the chosen level and the
// purchase of more challenges through the common buy-count window. Its controller opens the mode's windows on the
// events of IXDXDUI.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/XianDao.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace BattleCore {
struct LevelSkillShopEventParam;
}

namespace LumoGame {

class RewardItemEquip;

// One level cell of the entry window: its picture, the selected mark and frame, and the lock mask. The click's
// first parameter is the level id.
class ModeItem : public UIEventItem<ModeItem> {
 public:
  static constexpr const char* kName = "ModeItem";

  void SetInfo(ResDef::XianDaoLevelType modeType) { m_modeType = modeType; }
  ResDef::XianDaoLevelType GetModeType() const { return m_modeType; }
  void ShowSelectState();
  void ResetInfo();
  // Only the normal level can be chosen.
  bool IsUnlockLevel() const { return m_modeType == ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL; }
  int32_t LevelId() const;

  bool Selected() const;
  bool Masked() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::ui::Image* m_imgMode = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::ui::Image* m_imgSelect = nullptr;
  ResDef::XianDaoLevelType m_modeType = ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL;
};

class XDXDMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "XDXDMainUI";

  ModeItem* EasyModeItem() const { return m_easyModeItem; }
  ModeItem* HardModeItem() const { return m_hardModeItem; }
  ResDef::XianDaoLevelType CurSelectMode() const { return m_curSelectMode; }
  const std::vector<RewardItemEquip*>& RewardItems() const { return m_rewardItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void SetInfo();
  void RefreshUI();
  void RefreshChallengeCnt();
  void SetChallengeCntText();
  void SelectMode(ResDef::XianDaoLevelType mode);
  void ModeChangeOnClik(ModeItem& item);
  void OnClickChallengeBtn();
  void OnClickAddFightCntBtn();

  engine::Node* m_itemEasyMode = nullptr;
  engine::Node* m_itemHardMode = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_tfAwardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_tfChallengeContent = nullptr;
  engine::ui::Text* m_textChallengeCnt = nullptr;
  ModeItem* m_easyModeItem = nullptr;
  ModeItem* m_hardModeItem = nullptr;
  ResDef::XianDaoLevelType m_curSelectMode = ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL;
  std::vector<RewardItemEquip*> m_rewardItemList;
};

// Opens the rotating levels' windows: the entry, the rules, the run's attribute detail and the in-level shop.
class XDXDUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowXDXDMainUI();
  void ShowXDXDRuleUI();
  void ShowPlayerBattleProperty();
  void ShowXDXDSkillShopUI(const BattleCore::LevelSkillShopEventParam& data);
};

}  // namespace LumoGame
