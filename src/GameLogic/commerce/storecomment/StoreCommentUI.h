#pragma once

// The store review window: the platform's text, the reward (not on iOS) and one button that sends the player to
// the store and, four seconds later, tells the server; once reviewed the button claims the reward. Its
// controller records when the window was last opened; the home pop-up queue opens it once per role.

#include <vector>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SotreCommentUIItem : public AwardTipsItem {
 public:
  static constexpr const char* kName = "SotreCommentUIItem";
};

class StoreCommentUI : public UIWindow {
 public:
  static constexpr const char* kName = "StoreCommentUI";

  bool NeedBlur() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Runs once when the window next goes away: the pop-up queue's step waits for it.
  static void OnNextClose(lumo::Callback<void()> action);
  // Waits four seconds of game time on the shared task host, then tells the server of the review; closing the
  // window does not stop it.
  static void StartCommentedWait();
  const std::vector<SotreCommentUIItem*>& AwardItems() const { return m_awardItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshConfig();
  void RefreshButton();
  void OnClickReview();

  engine::Node* m_goIOSActive = nullptr;
  engine::ui::Text* m_textIOS = nullptr;
  engine::Node* m_goAndroidActive = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textAndroid = nullptr;
  engine::Node* m_btnToReivew = nullptr;
  engine::ui::Text* m_textBtnDesc = nullptr;
  engine::Node* m_itemRedPoint = nullptr;
  std::vector<SotreCommentUIItem*> m_awardItem;
};

class StoreCommentUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowStoreCommentUI();
};

}  // namespace LumoGame
