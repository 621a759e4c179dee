#pragma once

// The app-store privilege window: the reward, and one of three buttons by the role's progress: go to the store's
// page, claim (shown only once the residence time has passed after a visit), or claimed.

#include <optional>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"
#include "Support/Ref.h"

namespace LumoGame {

class YYBActUIItem : public AwardTipsItem {
 public:
  static constexpr const char* kName = "YYBActUIItem";
};

class YYBActUI : public UIWindow {
 public:
  static constexpr const char* kName = "YYBActUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Only web addresses are handed to the browser.
  static bool IsWebAddress(const std::string& url);
  const std::vector<YYBActUIItem*>& AwardItems() const { return m_awardItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void SetAward();
  void ShowButtons();
  void StopRefreshBtn();
  void OnClickGoTo();
  void OnClickGetAward();
  static engine::Task RefreshBtn(lumo::Ref<YYBActUI> window);

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::Node* m_btnGoTo = nullptr;
  engine::Node* m_btnGetAward = nullptr;
  engine::Node* m_btnHasAward = nullptr;
  std::vector<YYBActUIItem*> m_awardItem;
  std::optional<GameCoroutine> m_cortRefreshBtn;
};

class YYBActUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowYYBActUI();
};

}  // namespace LumoGame
