#pragma once

// What the festival pages share: the base of a page with the theme's banner and a countdown, the reward icon of a
// tier row, and the tier row of the consumption and charge pages.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/Common.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A festival page: the banner follows the theme, and the countdown runs to the end of the page's activity.
class HolidayPageBase : public WelfarePageBase {
 public:
  void UpdateBannerImg();
  int32_t CountdownLeft() const { return RecoverTime(); }

 protected:
  void BindBanner();
  void ListenToTheme();
  // Starts the countdown to `endTime`, in whole server seconds.
  void StartHolidayCountdown(engine::ui::Text* text, int64_t endTime);

 private:
  engine::ui::Image* m_imgActive = nullptr;
};

// Colours a claim label as open ("fffbeb" on "cd6811") or closed ("f1f1f1" on "616161").
void SetHolidayLabelColour(engine::ui::Text& label, bool open);

class HolidayLimitChargeAwardItem : public LimitChargeAwardItem {
 public:
  static constexpr const char* kName = "HolidayLimitChargeAwardItem";
};

// A consumption or charge tier: its title, currency and amount, the rewards, the progress and the claim.
class HolidayTierRow : public UIWindowWidget {
 public:
  struct Tier {
    const std::string& title;
    int32_t currencyType;
    int32_t target;
    int32_t reached;  // spent or charged
    bool done;
    bool claimed;
    const net::CSBootyAwardList& awards;
    bool progressOnlyUnclaimed = false;
  };
  void Draw(const Tier& tier);
  std::string ProgressText() const;
  bool ButtonShown() const;
  bool ClaimedShown() const;

 protected:
  void ScriptGenerator() override;
  virtual void OnClickGetBtn() = 0;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::ui::Image* m_imgItemBg = nullptr;
  std::vector<HolidayLimitChargeAwardItem*> m_resPanels;
};

}  // namespace LumoGame
