#pragma once

// The mount window's skill page: a row per learnt skill (remove, upgrade), then a row per free slot, open to
// learn or locked until a later stage, with a strip of slot icons above that mirrors them.

#include <cstdint>
#include <vector>

#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A skill icon: the quality frame and the skill's sprite.
class HorseSkillIconItem : public UIWindowWidget {
 public:
  void Init(uint32_t skillGid);
  void InitIcon(int32_t quality, const std::string& icon);
  void ShowIcon(bool show);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
};

// The five attribute lines of a skill row; blank entries hide theirs.
class HorseSkillAttrLines {
 public:
  void Make(UIWindowBase& owner, engine::Node& parent, engine::Node& proto);
  void Show(const std::array<ResDef::ResAttrImpactData, 5>& attrs);

 private:
  std::vector<HorseMainUISoulPageItemAttr*> m_attrItemList;
};

class HorseMainUISkillItem : public UIWindowWidget {
 public:
  void UpdateSkill(uint32_t skillGid);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickOffBtn();
  void OnClickUpLevelBtn();

  uint32_t m_skillGid = 0;
  uint32_t m_skillID = 0;
  HorseSkillIconItem* m_iconItem = nullptr;
  engine::Node* m_rectUpLevelRed = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  HorseSkillAttrLines m_attrs;
};

class HorseMainUINoSkillItem : public UIEventItem<HorseMainUINoSkillItem> {
 public:
  void UpdateSkillItem(bool isLock, int32_t index);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goLearnSkill = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Text* m_textTip = nullptr;
};

class HorseAddSkillIconItem : public UIEventItem<HorseAddSkillIconItem> {
 public:
  void ShowLock(bool isLock);

 protected:
  void ScriptGenerator() override;

 private:
  void AddOnClickEvent();

  engine::Node* m_imgAddStateIcon = nullptr;
  engine::Node* m_imglockIcon = nullptr;
  engine::Node* m_tfAddRedNode = nullptr;
  bool m_isLock = true;
};

class HorseMainUISkillPage : public HorseMainUIPageBase {
 public:
  void UpdateHorseSkill();
  int32_t GetFuncOpenType() override { return 215; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnVisible() override;

 private:
  void OnClickNoSkillItem(HorseMainUINoSkillItem& item);

  engine::Node* m_rectItemParent = nullptr;
  std::vector<HorseMainUISkillItem*> m_skillItemList;
  std::vector<HorseMainUINoSkillItem*> m_noSkillItemList;
  std::vector<HorseSkillIconItem*> m_topskillItemList;
  std::vector<HorseAddSkillIconItem*> m_horeskilladditemlist;
};

}  // namespace LumoGame
