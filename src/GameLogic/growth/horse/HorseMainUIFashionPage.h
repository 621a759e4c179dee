#pragma once

// The mount window's skins page: the mount costumes the player may see, each with its quality, stars, attributes,
// speed and the button its state offers; tapping a row tries it on the window's model. The row is also the wing
// skin page's.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/RowOrderShield.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/growth/horse/HorseMainUI.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FashionInfo;
class FashionStarNode;
enum class FashionType : uint32_t;

// The player's skins of the type that the skin pages list, in display order: active first, then activatable, then
// by quality and id. A hidden kind (ShowType not 0) is listed only once it is held, active, worn or activatable.
std::vector<std::shared_ptr<FashionInfo>> ListedSkins(FashionType type);

class HorseMainUIFashionPageItem : public UILoopItemWidget {
 public:
  void UpdateUI(const FashionInfo* skin);
  void SetSelectState(bool selected);
  uint32_t FashionId() const { return m_fashionId; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnRideOn();
  void OnRideOff();
  void OnUpStar();
  void OnActive();

  uint32_t m_fashionId = 0;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::Node* m_rectSpeed = nullptr;
  engine::ui::Text* m_textSpeedVal = nullptr;
  engine::Node* m_goPassiveNode = nullptr;
  engine::Node* m_rectBtnNode = nullptr;
  engine::Node* m_btnRideOn = nullptr;
  engine::Node* m_btnRideOff = nullptr;
  engine::Node* m_btnUpStar = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_goUpStarRed = nullptr;
  engine::Node* m_goActiveRed = nullptr;
  engine::Node* m_goSelect = nullptr;
  std::vector<HorseMainUISoulPageItemAttr*> m_attrItemList;
  FashionStarNode* m_starNode = nullptr;
};

class SkinList : public UILoopListViewWidget<HorseMainUIFashionPageItem> {};

// The skin list of the mount and wing skin pages: rows, the selection and the taps that try a skin on.
class SkinListView {
 public:
  void Bind(UIWindowBase& owner, engine::Node& scroll, engine::Node& proto,
            std::function<void(uint32_t selected)> onSelect);
  // Binds a skin page's list ("m_goScrollRect", "m_itemFashion"): the chosen skin is tried on the window's model,
  // and taken off when the choice is cleared. `window` is the page's owner window, set once the page is shown.
  template <class Window>
  void BindTryOn(UIWindowBase& page, Window* const& window) {
    Bind(page, page.Require("m_goScrollRect"), page.Require("m_itemFashion"), [&window](uint32_t selected) {
      if (window == nullptr) return;
      if (selected == 0) {
        window->TakeOffFashion();
      } else {
        window->TryOnFashion(selected);
      }
    });
  }
  // A hidden skin page forgets its choice and takes the tried skin off the window's model; shown again, it lists
  // the skins in their sorted order afresh.
  template <class Window>
  void OnPageHidden(Window* window) {
    ClearSelect();
    m_rowOrder = RowOrderShield{};
    if (window != nullptr) window->TakeOffFashion();
  }
  // The skins listed, in the rows' order. While the page stays shown a skin just activated keeps its row, so the
  // next tap at the same spot never activates the skin that the sorting would move under the finger.
  void Refresh(FashionType type);
  void ClearSelect();

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickItem(HorseMainUIFashionPageItem& item);
  void RefreshMarks();

  UIWindowBase* m_owner = nullptr;
  SkinList* m_loopListViewWidget = nullptr;
  engine::Node* m_itemFashion = nullptr;
  std::vector<std::shared_ptr<FashionInfo>> m_dataCache;
  RowOrderShield m_rowOrder;
  uint32_t m_curSelectFashionId = 0;
  std::function<void(uint32_t)> m_onSelect;
};

class HorseMainUIFashionPage : public HorseMainUIPageBase {
 public:
  void RefreshWhenDirty() override;
  int32_t GetFuncOpenType() override { return 209; }
  void ClearSelect() { m_list.ClearSelect(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnHidden() override;

 private:
  SkinListView m_list;
};

}  // namespace LumoGame
