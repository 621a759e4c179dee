#pragma once

// The consecutive charge page: a tab per daily charge tier (opening on the last) over the tier's rows, one per
// day's reward and one per reward for a number of charged days, ordered claimable first, and the time left.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/ActivityChargeGift.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

class LianXuChargeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LianXuChargeItem";
  void Init(const net::CSLianXuChargeActCfgEntry& data, bool totalCharge);
  void OnClickGetBtn();
  const std::string& SortName() const;

 protected:
  void ScriptGenerator() override;

 private:
  void ShowReward();
  void ShowDayAwardState();
  void ShowFinalAwardState();
  void SetProgress();
  void SetBtnState(bool btn, bool awarded);
  void SetSortName(int group);

  std::optional<net::CSLianXuChargeActCfgEntry> m_entry;
  bool m_isTotalCharge = false;
  bool m_isopen = false;
  bool m_canAward = false;
  bool m_isDied = false;
  bool m_hasCharge = false;
  bool m_canFinalAward = false;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  std::vector<RewardItemEx*> m_rewards;
};

// The rows of one tier; every tier tab shows this one page.
class LianXuChargeUIPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "LianXuChargeUIPage";
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void Refresh();
  int32_t DiamondType() const { return m_diamondType; }
  // The rows from the top, as shown.
  std::vector<LianXuChargeItem*> ShownRows() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  int32_t m_diamondType = 0;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTotalCharge = nullptr;
  engine::Node* m_itemLianxuCharge = nullptr;
  std::vector<LianXuChargeItem*> m_totalItems;
  std::vector<LianXuChargeItem*> m_dayItems;
};

class LianXuChargeUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "LianXuChargeUI";
  void CheckRedNode();
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnRule();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfChildPage = nullptr;
  engine::Node* m_tfDayContent = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace LumoGame
