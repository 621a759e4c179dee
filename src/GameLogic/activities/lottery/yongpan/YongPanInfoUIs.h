#pragma once

// The layered wheel's big-prize winners, from ranking 126, and its rules with an introduction tab and a tab of
// odds. WheelTabItem is the tab of these windows and of the lucky wheels.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WheelTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "WheelTabItem";
};

enum class YongPanRuleUIType : int32_t { None = 0, TypeIndroduce = 1, TypeChance = 2 };

// A row of a name and a value on a striped background, shared by the winners and the odds.
class YongPanPropertyRow : public UIWindowWidget {
 public:
  void SetRow(const std::string& name, const std::string& value, bool striped);
  std::string Name() const;
  std::string Value() const;

 protected:
  void ScriptGenerator() override;

  engine::Node* m_goBg = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

class YongPanHuoJiangItem : public YongPanPropertyRow {
 public:
  static constexpr const char* kName = "YongPanHuoJiangItem";
  void SetValue(const net::CSPlayerRankData& rankData, bool isSingle);
};

// An odds row; its layer heading and separator stay hidden.
class YongPanProbItem : public YongPanPropertyRow {
 public:
  static constexpr const char* kName = "YongPanProbItem";

 protected:
  void ScriptGenerator() override;
};

class YongPanHuoJiangUI : public UIWindow {
 public:
  static constexpr const char* kName = "YongPanHuoJiangUI";
  static constexpr int32_t kRankType = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_PEAKACT_DATA);
  const std::vector<YongPanHuoJiangItem*>& Rows() const { return m_proList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshCatchInfos(net::CSRankIDCommonList type);
  void RefreshView(const std::vector<net::CSPlayerRankData>& list);

  std::vector<YongPanHuoJiangItem*> m_proList;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemRoot = nullptr;
};

class YongPanRuleUI : public UIWindow {
 public:
  static constexpr const char* kName = "YongPanRuleUI";
  void SwitchTo(YongPanRuleUIType type);
  size_t ShownRows() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  void RefreshRows();

  std::map<int32_t, WheelTabItem*> m_tabDic;
  std::vector<WheelTabItem*> m_tabItems;
  std::vector<YongPanProbItem*> m_proList;
  engine::Node* m_scrollChance = nullptr;
  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemRoot = nullptr;
  engine::Node* m_scrollInfroduce = nullptr;
  engine::ui::Text* m_textContentTip = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
};

}  // namespace LumoGame
