#pragma once

// Small widgets shared by the welfare pages: the hub's tab, the consecutive charge's tier tab, the reward icons of
// the rows, the received-mark reward cell, the rows of a reward tip, and the base of the pages with a countdown.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// Level-limit gift tiers with purchases left before bought-up ones, then by tier; `bought` answers the purchases
// of a tier (`DangWei`).
template <class Tier, class Bought>
void SortLevelLimitGiftTiers(std::vector<Tier>& list, Bought bought) {
  std::stable_sort(list.begin(), list.end(), [&](const Tier& a, const Tier& b) {
    const bool upA = bought(a.DangWei) >= a.MaxBuyCnt;
    const bool upB = bought(b.DangWei) >= b.MaxBuyCnt;
    if (upA != upB) return upB;
    return a.DangWei < b.DangWei;
  });
}

// Puts the common red-point effect (8) under `node`; it goes with `owner`.
void CreateRedPointEffect(UIWindowBase& owner, engine::Node& node);

// A tab of the welfare hub, with its red point and a separator line before it.
class WelfareTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "WelfareTabItem";
  void SetLineActive(bool isActive);
  engine::Node* Line() const { return m_goLine; }
  engine::Node* RedNote() const { return m_goRedNote; }

 protected:
  void BindMemberProperty() override;

 private:
  engine::Node* m_goLine = nullptr;
};

// A tier tab of the consecutive charge page.
class SelectDayItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "SelectDayItem";
};

// A reward icon of a welfare row: the item at the small scale; a tap shows its tip.
class LimitChargeAwardItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "LimitChargeAwardItem";
  void SetValue(const net::CSBootyAwardItem& item);
  void ClickAward();

 protected:
  void BindMemberProperty() override;

 private:
  std::optional<net::CSBootyAwardItem> m_item;
};

// A reward cell with a received mark.
class SuperRewardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperRewardItem";
  void SetValue(const net::CSBootyAwardItem& item);
  void SetItemState(bool show);
  void ClickAward();
  engine::Node* Awarded() const { return m_goAwarded; }

 protected:
  void ScriptGenerator() override;

 private:
  RewardItemNew* m_rewardItem = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::optional<net::CSBootyAwardItem> m_bootyConfig;
};

// One row of a reward tip: the icon, the name in its quality colour and the count.
class LuckWheelBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LuckWheelBoxTipItem";
  void SetValue(const net::CSBootyAwardItem& award, bool colourCount);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Transform* m_tfIcon = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  RewardItemEx* m_RewardItem = nullptr;
};

// A welfare page with a countdown in whole seconds: the time left is drawn every second, through `wrap` ("{0}" is
// the formatted time, none for the time alone), and turns to `endText` at zero, when the timer ends. A bare time
// may have a fixed label before it ("Ends in"), shown while the time runs.
class WelfarePageBase : public ChildPageBase {
 public:
  enum class TimeStyle { ChineseDayHourMinSec, Auto };
  int32_t RecoverTime() const { return m_recoverTime; }

 protected:
  void StartCountdown(engine::ui::Text* text, int64_t secondsLeft, TimeStyle style, ResDef::TextDefine wrap,
                      ResDef::TextDefine endText);
  void SetCountdownLabel(engine::Node* label) { m_timeLabel = label; }
  void OnDestroy() override { m_inited = false; }

  bool m_inited = false;

 private:
  void DrawTime();
  void UpdateTime();

  engine::ui::Text* m_timeText = nullptr;
  engine::Node* m_timeLabel = nullptr;
  int32_t m_recoverTime = 0;
  TimeStyle m_style = TimeStyle::Auto;
  ResDef::TextDefine m_wrap{};
  ResDef::TextDefine m_endText{};
  GameTimerPtr m_gameTimer;
};

// A page of spending or charge tiers: the banner's two lines, the time left, and one row per tier; the rule
// button under the time shows the page's rule.
class WelfareTierPageBase : public WelfarePageBase {
 protected:
  void ScriptGenerator() override;
  virtual void OnRule() = 0;
  void SetBanner(ResDef::TextDefine title, ResDef::TextDefine subtitle);

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCumCDay = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
};

// A tier's row: its currency and amount, progress, rewards and the claim button or the claimed mark.
class WelfareTierItemBase : public UIWindowWidget {
 public:
  virtual void OnClickGetBtn() = 0;

 protected:
  void ScriptGenerator() override;

  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
};

}  // namespace LumoGame
