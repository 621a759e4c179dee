#pragma once

// The time-limited booty's window: two title lines, the description, the rewards, the time left until the
// activity ends, a button that goes to where the rewards are earned and a "not today" toggle; and the home pop-up
// step that shows it once a login while its activity runs, unless the toggle was ticked earlier the same day.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameProto/net/Common.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class TimeLimitBootyRewardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TimeLimitBootyRewardItem";
  void SetValue(const net::CSBootyAwardItem& award);

 protected:
  void ScriptGenerator() override;

 private:
  net::CSBootyAwardItem m_award;
  engine::ui::Image* m_imgIcon = nullptr;
};

class TimeLimitBootyUI : public UIWindow {
 public:
  static constexpr const char* kName = "TimeLimitBootyUI";
  void Init();
  void OnClickGoTo();
  void OnToggleNotAsk(bool on);
  const std::vector<TimeLimitBootyRewardItem*>& Rewards() const { return m_rewards; }
  bool NotAskTicked() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void UpdateTimer();

  uint32_t m_endTime = 0;
  bool m_toggleNotAskIsFirstChange = true;
  std::vector<TimeLimitBootyRewardItem*> m_rewards;
  engine::ui::Text* m_textTitleTop = nullptr;
  engine::ui::Text* m_textTitleBottom = nullptr;
  engine::ui::Text* m_textDescribe = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_rectRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Toggle* m_toggleNotAsk = nullptr;
};

// The last step of the home pop-ups.
class TimeLimitBootyProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void StartProgress() override;
  bool ShowsOverBareHomeOnly() const override { return true; }
  void OnTimeLimitBootyUIClose() { EndProgress(); }
};

// Opens the window and fills it once it is created.
void ShowTimeLimitBootyUI();

}  // namespace LumoGame
