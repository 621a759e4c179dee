#pragma once

// The two paid funds of the sign-in window: the super-value fund pays a reward for each login day, the growth fund
// for each role level reached. A page shows the fund's figures, its rewards with their states (claimable first,
// claimed last), the buy button and the claims; the server decides what is claimable.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/ActivityFund.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// One fund reward: its day or level, the first reward item and its claim state.
class SignInFundRewardItem : public RewardItem {
 public:
  static constexpr const char* kName = "SignInFundRewardItem";

  void SetValue(const net::CSSuperFundAwardCfgEntry& entry);
  void SetValue(const net::CSGrowFundAwardCfgEntry& entry);
  void SetRewardState();
  bool SendSignInReq();
  void ShowItemTip();
  // True when the bag still has room.
  static bool CheckBagIsFull();
  uint8_t State() const { return m_state; }
  bool IsCurrent() const { return m_isCurrent; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // The state record of this reward, or none.
  std::optional<uint8_t> StateRecord() const;
  const net::CSBootyAwardItem* FirstAward() const;
  void OnClickIcon();
  void OnClickBg();

  SignInType m_type = SignInType::SuperValueFund;
  int32_t m_curDay = 0;
  int32_t m_curLevel = 0;
  uint8_t m_state = 0;
  bool m_isCurrent = false;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goCanGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_goWaitGet = nullptr;
};

// What the two fund pages share; `Type` picks the fund.
class SignInFundPageBase : public ChildPageBase {
 public:
  void SetActivityCfg();
  void RefreshBuyButtonState();
  void RefreshRed();
  void SetBuyCfg();
  void OnClickMoneyBtn();
  void OnShopDataChange() { SetBuyCfg(); }
  const std::vector<SignInFundRewardItem*>& Items() const { return m_items; }
  engine::ui::Text* BuyText() const { return m_textMoney; }

 protected:
  virtual SignInType Type() const = 0;
  virtual void SetRewards() = 0;
  void BindCommon(const char* listPath);
  void RegisterEvent() override;
  void OnCreate() override;
  void OnPageShowed(int32_t, int32_t) override;
  void OnDataChange();

  const net::CSFundParamConfig& Params() const;
  bool IsBought() const;

  engine::ui::Text* m_textPercent = nullptr;
  engine::ui::Image* m_imgAllDiamond = nullptr;
  engine::ui::Text* m_textAllDiamond = nullptr;
  engine::ui::Image* m_imgReceiveDiamond = nullptr;
  engine::ui::Text* m_textReceiveDiamond = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_btnMoney = nullptr;
  engine::ui::Text* m_textMoney = nullptr;
  engine::ui::Text* m_textSignedDay = nullptr;
  std::vector<SignInFundRewardItem*> m_items;
};

class SuperValueFundPageUI : public SignInFundPageBase {
 public:
  static constexpr const char* kName = "SuperValueFundPageUI";
  void SetActivityDays();
  void RefreshSignedDaysCnt();
  // Claimed rewards after the others, then by login day; a reward without a state counts as unclaimed.
  static void SortList(std::vector<net::CSSuperFundAwardCfgEntry>& list);

 protected:
  SignInType Type() const override { return SignInType::SuperValueFund; }
  void SetRewards() override { SetActivityDays(); }
  void ScriptGenerator() override;
};

class GrowFundPageUI : public SignInFundPageBase {
 public:
  static constexpr const char* kName = "GrowFundPageUI";
  void SetActivityLevels();
  static void SortList(std::vector<net::CSGrowFundAwardCfgEntry>& list);

 protected:
  SignInType Type() const override { return SignInType::GrowFund; }
  void SetRewards() override { SetActivityLevels(); }
  void ScriptGenerator() override;
};

}  // namespace LumoGame
