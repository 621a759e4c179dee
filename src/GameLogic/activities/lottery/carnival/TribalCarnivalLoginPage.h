#pragma once

// The carnival's sign-in page: a row per configured day with its rewards and a button that claims a ready day or
// opens the retroactive sign of a missed one. A day signed retroactively is claimed by the page itself once the
// server's state shows it signed.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LimitChargeAwardItem;

class TribalCarnivalLoginItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalLoginItem";
  void SetValue(const net::CSTCLoginCfgEntry& entry);
  void OnClickGetBtn();
  void OnClickBgBtn();
  const net::CSTCLoginCfgEntry& Entry() const { return m_entry; }
  int32_t StateType() const { return m_stateType; }

 protected:
  void ScriptGenerator() override;

 private:
  void SetButton(int32_t state);

  net::CSTCLoginCfgEntry m_entry;
  bool m_hasEntry = false;
  int32_t m_stateType = 0;
  std::vector<LimitChargeAwardItem*> m_resPanels;
  engine::ui::Image* m_bgImage = nullptr;
  engine::ui::Image* m_btnImage = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textSevenDayTitle = nullptr;
  engine::ui::Text* m_textSevenProgess = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textGet = nullptr;
};

class TribalCarnivalLoginPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "TribalCarnivalLoginPage";
  static constexpr int32_t kSeventhDay = 7;

  void Refresh();
  // Day 7 first; then the ready days, the others and the claimed days, each by day.
  void SortList(std::vector<net::CSTCLoginCfgEntry>& list) const;
  void RefreshReLoginDay(int32_t day) { m_curReLoginDay = day; }
  void ReLoginDayGetReward() { m_canReLogin = true; }
  const std::vector<TribalCarnivalLoginItem*>& Items() const { return m_signUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickRuleBtn();

  std::vector<TribalCarnivalLoginItem*> m_signUIItems;
  int32_t m_curReLoginDay = 0;
  bool m_canReLogin = false;
  bool m_inited = false;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
};

}  // namespace LumoGame
