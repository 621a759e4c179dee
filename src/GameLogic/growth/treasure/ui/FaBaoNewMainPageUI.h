#pragma once

// My treasures, the first tab of the treasure window: the active treasures three to a row under a kind filter,
// the count of the filter's treasures held out of all, the treasures' fight value, and the attribute detail
// window with the summed attributes of every active treasure.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Treasure.h"

namespace engine::ui {
class Dropdown;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ActorAttrImpactData;
class FaBaoNewMainPageUIGroup;

class FaBaoNewMainPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "FaBaoNewMainPageUI";
  static constexpr int32_t kColumns = 3;

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override { Refresh(); }
  void Refresh();
  int32_t GetFilterType() const;
  const std::vector<net::CSFaBaoNewEntry>& Shown() const { return m_faBaoDataList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshData();
  void RefreshView();
  void RefreshAllItem();
  void OnDropDownChange(int value) { Refresh(); }
  void OnClickAttrDetail();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  std::vector<net::CSFaBaoNewEntry> m_faBaoDataList;
  UILoopListViewWidget<FaBaoNewMainPageUIGroup>* m_loopListView = nullptr;
  engine::ui::Dropdown* m_dropDown = nullptr;
  engine::Node* m_goTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_itemFaBaoGroup = nullptr;
  engine::Node* m_goNoHaveText = nullptr;
};

class FaBaoNewPropertyDetailItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewPropertyDetailItem";
  void SetText(const ActorAttrImpactData* impactData);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class FaBaoNewPropertyDetailUI : public UIWindowTpl<FaBaoNewPropertyDetailUI> {
 public:
  static constexpr const char* kName = "FaBaoNewPropertyDetailUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Refresh();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { Refresh(); }

 private:
  std::vector<FaBaoNewPropertyDetailItem*> m_items;
  engine::Node* m_goScrollView = nullptr;
  engine::Node* m_tfTextInfo = nullptr;
  engine::Node* m_itemText = nullptr;
  engine::Node* m_goCurFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_goNoThingTips = nullptr;
};

}  // namespace LumoGame
