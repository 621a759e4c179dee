#pragma once

// The home window: a horizontal strip of up to five pages (shop, role, level, martial arts, sect) switched with
// the bottom buttons or by swiping, the currency bar, the chat preview and the bottom bar's red dots.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/commonui/UICenterOnChild.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"

namespace engine::ui {
class Image;
class Button;
class ScrollRect;
class RectTransform;
}  // namespace engine::ui

namespace ResDef {
enum class FuncType : int32_t;
}  // namespace ResDef

namespace LumoGame {

enum class MenPaiRedType : int32_t;

class HomeChatInfoBlock;
class FuncOpenTypeList;
class CurrencyDisplayBlock;

class GameMainUI : public UIWindowTpl<GameMainUI> {
 public:
  static constexpr const char* kName = "GameMainUI";
  // Makes the page of one type as a widget of the window under the strip; the page's feature registers it.
  using PageMaker = std::function<HomeChildPage*(GameMainUI& window, engine::Transform& strip)>;
  static void SetPageMaker(int32_t type, PageMaker maker);

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsFixedUI() const override { return true; }

  // Switches to the page of a `GameMainButton`; any other value does nothing.
  void JumpPage(int32_t pageBtn, int32_t tabIndex);
  HomeChildPage* GetChildPage(int32_t btnType) const;
  // The strip position of a page, 0 when it does not exist.
  int32_t GetGameMainIdx(int32_t btnType) const;
  // The type (not the position) of the current page; the level page when the position is out of range.
  int32_t GetCurPageIndex() const;
  engine::ui::Image* GetIconImageByType(int32_t type) const;
  // True when the button's feature is open.
  static bool GetBtnLockStateByType(int32_t type);
  // The feature that unlocks a bottom button, 0 for any other type.
  static uint32_t FuncTypeOfButton(int32_t type);

  int32_t CurIndex() const { return m_curIndex; }
  int32_t LastIndex() const { return m_lastIndex; }
  const std::vector<HomeChildPage*>& Pages() const { return m_listHomeChilds; }
  UICenterOnChild& CenterOnChild() { return *m_centerOnChild; }
  // The player stands at home with no other window open: home is up and the top of its stack, no window of its
  // stack is on its way, and no battle runs. Offers that open by themselves wait for it.
  static bool StandsAlone();

  // The strip's own steps, public for the swipe hooks and tests.
  void CheckHomeOpen();
  void ShowBtnState();
  void SetBtnImgScale();
  void OnStartDrag();
  void OnDrag(int32_t idx);
  void MoveHighlight(float slot);
  void OnEndDrag(int32_t idx, int32_t tabIndex);

  void OnClickShopBtn();
  void OnClickEquipBtn();
  void OnClickChallengeBtn();
  void OnClickWuXueBtn(int32_t tabIndex);
  void OnClickMenPaiBtn();

  static constexpr float kCurScaleRatio = 1.0f;
  static constexpr float kLastScaleRatio = 0.67f;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OfferFirstCharge();
  bool FirstChargeStillOffered() const;
  void OpenFirstChargeOnceAlone();
  void OpenGroupBuyFromInvitation();
  struct ButtonSlot {
    engine::ui::Button* button = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::Node* lock = nullptr;
    engine::Node* selected = nullptr;
    engine::Node* unselected = nullptr;
  };

  void RegisterButton(int32_t type, const char* name);
  void ApplyTopOffset();
  void UpdateNewEquipMarks(int32_t type);
  bool PageWanted(int32_t type) const;
  HomeChildPage* CreatePage(int32_t type);
  void LayoutPages();
  void SwitchByButton(int32_t type, int32_t tabIndex);
  void ShowButtonSelected(int32_t type, bool selected);
  void TweenIcon(int32_t type, bool current);
  void RefreshAllRedPoints();
  void RefreshShopRedPoint();
  void RefreshWuXueRedPoint();
  void RefreshMenPaiRedPoint();
  void SetEquipRedNode();
  void OnEnterRedNote(ResDef::FuncType) { SetEquipRedNode(); }
  void OnGoldChange(uint32_t oldVal, uint32_t newVal);
  void OnMenPaiRedChange(MenPaiRedType type);
  void OnFuncOpenChanged();
  void OnFuncOpenDataChange(const FuncOpenTypeList& changed);

  std::map<int32_t, HomeChildPage*> m_dictHomeChilds;
  std::vector<HomeChildPage*> m_listHomeChilds;
  int32_t m_curIndex = 0;
  int32_t m_lastIndex = 0;
  std::unique_ptr<UICenterOnChild> m_centerOnChild = std::make_unique<UICenterOnChild>();
  std::array<ButtonSlot, BtnMax> m_slots{};
  std::array<engine::ui::Image*, BtnMax> m_imgBottomList{};
  bool m_onDarg = false;
  bool m_onClick = false;
  bool m_firstChargeDue = false;  // the offer waits for home to stand alone
  engine::Vec2 m_tempV2{0, 0};
  float m_cellSize = 0;
  float m_btnSize = 0;
  engine::Vec3 m_curPosition{-1, 15, 0};
  engine::Vec3 m_lastPosition{-2, 4, 0};

  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goBlack = nullptr;
  engine::ui::RectTransform* m_rectInfo = nullptr;
  engine::ui::ScrollRect* m_scrollPageView = nullptr;
  engine::ui::RectTransform* m_rectContent = nullptr;
  engine::ui::Image* m_imgCheck = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_btnGm = nullptr;
  engine::Node* m_goShopRedPoint = nullptr;
  engine::Node* m_goEquipRedPoint = nullptr;
  engine::Node* m_goWuXueRedRoint = nullptr;
  engine::Node* m_goMenPaiRedPoint = nullptr;
  engine::Node* m_goProQuality = nullptr;
  engine::ui::Text* m_textNew = nullptr;
  CurrencyDisplayBlock* m_currency = nullptr;
  HomeChatInfoBlock* m_homeChat = nullptr;
};

}  // namespace LumoGame
