/*
 * Keeps one selected entry per tab, with m_curPageType telling which of them the buttons act on,
 * and pairs the window with a controller that opens it on events. The public methods let other
 * code read the selection and trigger the same actions as the buttons. The protected overrides are
 * the setup steps, and ScriptGenerator has to fill the node pointers before the rest use them.
 */
#pragma once

// The head setting window: four tabs (heads and photos, head frames, chat frames, titles), a preview of the
// selected entry with its description, cost and validity, the bonus panel, and the buttons that change, unlock,
// take off or delete. It only sends requests; what it shows comes from HeadDataMgr and follows its events.

#include <array>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/head/PlayerHeadItemParam.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class HeadItemAttrBonusWidget;
class PlayerHeadItem;

// Adds only a name to SwitchTabItem, giving CreatTabByPrefab a tab type for this window.
class HeadTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "HeadTabItem";
};

class HeadSettingUI : public UIWindow {
 public:
  static constexpr const char* kName = "HeadSettingUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // The cast relies on the tabs being registered under HeadUIType values.
  HeadUIType CurPageType() const { return static_cast<HeadUIType>(m_curPageType); }
  // Null until an entry has been found for that kind. The object comes from HeadDataMgr and is not
  // the caller's to delete.
  PlayerHeadItemParam* Selected(HeadUIType type) const;
  SwitchPageMgr* Tabs() const { return m_switchPageMgr.get(); }
  // Null before OnCreate, or when the widget could not be created.
  HeadItemAttrBonusWidget* BonusPanel() const { return m_attrBonusWidget; }
  void OnClickChange();
  void OnClickUnlock();
  void OnClickTakeOff();

 protected:
  void BindMemberProperty() override;
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitDefaultInfo();
  void OnSwitchTab(int32_t oldTab, int32_t newTab);
  void OnSelectHeadItem(const PlayerHeadItemParam& entry);
  void ShowKind(HeadUIType type);
  void SetIcon();
  void SetFrame();
  void SetChatIcon();
  void SetTitleIcon();
  void ShowFramePreview(const PlayerHeadItemParam& entry, const std::string& name, int32_t validTime,
                        uint8_t activeType, std::span<const int32_t> condition, const std::string& activeDesc,
                        const std::string& desc, std::span<const ResDef::ResAttrImpactData> impacts);
  void ShowValidity(int32_t validTime);
  void ShowMoneyCost(int32_t currency, int32_t amount);
  void RefreshAttrInfo(std::span<const ResDef::ResAttrImpactData> impacts);
  void InitButton();
  void InitTitleButtons(PlayerHeadItemParam* entry);
  void RefreshRed();
  void ConfirmUnlock(int32_t amount, int32_t currency, const std::string& name);
  void SendUnlock();
  void OnClickDelete();
  void OnClickUnlockTitle();
  void OnClickWearTitle();
  void OnClickUnWearTitle();
  PlayerHeadItemParam*& SelectedRef(HeadUIType type);

  // Changed by OnSwitchTab after the feature gate has passed, so a refused tab never becomes
  // current.
  int32_t m_curPageType = 0;
  // These four pointers own nothing. InitDefaultInfo sets them together on each UpdateHeadInfo,
  // and OnSelectHeadItem replaces one at a time.
  PlayerHeadItemParam* m_curHeadIconParam = nullptr;
  PlayerHeadItemParam* m_curHeadFrameParam = nullptr;
  PlayerHeadItemParam* m_curChatFrameParam = nullptr;
  PlayerHeadItemParam* m_curTitleFrameParam = nullptr;
  // Copies of the painted entry's bonuses, without unused slots. InitButton treats an empty list
  // as the sign that the bottom buttons are needed.
  std::vector<ResDef::ResAttrImpactData> m_curAttrImpactDatas;
  // Its switch callback captures this window, so it must not outlive it.
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  HeadItemAttrBonusWidget* m_attrBonusWidget = nullptr;
  // Null until InitTitleButtons first meets an inactive title that is activated by an item.
  EquipItem* m_titleEquipItem = nullptr;
  // From here on, the members point at prefab nodes and components bound by ScriptGenerator; the
  // window does not delete them.
  engine::Node* m_itemHeadNode = nullptr;
  engine::Node* m_goTitleNode = nullptr;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textHeadDesc = nullptr;
  engine::ui::Text* m_textHeadName = nullptr;
  engine::ui::Text* m_textOtherDesc = nullptr;
  engine::Node* m_goTimeLimit = nullptr;
  engine::ui::Text* m_textTimeLimit = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Image* m_imgCostTYpe = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_goButtomButton = nullptr;
  engine::Node* m_btnDelete = nullptr;
  engine::Node* m_btnChange = nullptr;
  engine::Node* m_btnUnLock = nullptr;
  engine::ui::Image* m_imgUnLock = nullptr;
  engine::ui::Text* m_textUnLockNum = nullptr;
  engine::Node* m_btnDel = nullptr;
  engine::Node* m_goTitleButton = nullptr;
  engine::Node* m_btnUnlockTitle = nullptr;
  engine::Node* m_btnWearTitle = nullptr;
  engine::Node* m_btnUnWearTitle = nullptr;
  engine::ui::Text* m_textActiveDesc = nullptr;
  engine::Node* m_goTitleUnlock = nullptr;
  engine::ui::Text* m_textTitleUnlock = nullptr;
  engine::Node* m_tfTitleItemRoot = nullptr;
};

// Opens the head setting window and the desktop photo chooser, and follows the main player's sex change.
class HeadSettingUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowHeadSettingUI();
  void ShowPlayerChooseLocalPhotoUI();
  void OnMainPlayerChangeSex();
};

}  // namespace LumoGame
