#pragma once

// The mount window: the mount's model and fight value over five tabbed pages (level and stage, souls, skills,
// skins, awakening), the costume-set and costume-bond buttons, and the controller that opens the mount windows.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

namespace engine::ui {
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class HorseMainUI;
class UIActorWidget;
struct AttrDisplayInfo;

// A page of the mount window; a page of function 0 needs no open function.
class HorseMainUIPageBase : public GrowthPageBase<HorseMainUI> {};

// One attribute line: the name and "+" with its value.
class HorseMainUISoulPageItemAttr : public UIWindowWidget {
 public:
  void SetData(const AttrDisplayInfo& info);
  void ForceRebuildLayout();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAttrName = nullptr;
  engine::ui::Text* m_textAttrVal = nullptr;
};

class HorsePageTapItem : public UIEventItem<HorsePageTapItem> {
 public:
  void Init(int32_t tapType);
  static ResDef::TextDefine GetTapName(int32_t tapType);
  void RefreshRedNote(bool isShow);
  void OnClick(int32_t tapType);
  int32_t TapType() const { return m_tapType; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goChoose = nullptr;
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::ui::Outline* m_outline = nullptr;
  int32_t m_tapType = 0;
};

class HorseMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "HorseMainUI";

  bool IsFullScreen() const override { return true; }

  void Init(EnumHorseMainUITabType tabType) { ShowChooseTapTypeItems(static_cast<int32_t>(tabType)); }
  void ShowChooseTapTypeItems(int32_t tapType);
  void TryOnFashion(uint32_t fashionId);
  void TakeOffFashion();
  void ShowHorseModel();
  void CheckRedPoint();
  int32_t CurTapType() const { return m_curTapType; }

  uint32_t m_tryOnFashionId = 0;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  template <class Page>
  void AddPage(const char* path, EnumHorseMainUITabType type);
  void FitScreen();
  void ShowTaps();
  void ShowAttrInfo();
  void RefreshAll();
  void OnFashionData();
  void ShowMountModel(uint32_t fashionId);
  void OnClickTaoZhuang();
  void OnGoldChange(uint32_t oldValue, uint32_t newValue);

  std::vector<HorsePageTapItem*> m_tapItems;
  std::map<int32_t, HorseMainUIPageBase*> m_pageDic;
  int32_t m_curTapType = static_cast<int32_t>(EnumHorseMainUITabType::TYPE_MAX);
  bool m_isShowTaoZhuang = false;
  UIActorWidget* m_HoreModel = nullptr;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Text* m_textTaoZhuang = nullptr;
  engine::Node* m_tfRedNode = nullptr;
};

// Opens the mount windows on the mount events.
class HorseUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowHorseMainUI(EnumHorseMainUITabType tabType);
  void ShowSelectHorseSkillUI(bool show);
  void ShowHorseSkillUpLevelPage(uint32_t skillGid);
  void ShowComposeResultUI(bool success, uint32_t itemID);
};

}  // namespace LumoGame
