/*
 * Declares a tips window and the panel class it shows, with the window keeping two pointers to
 * that one class, one for the main panel and one for the panel beside it. A panel works from
 * stored state: the goods record, a second record to compare with and the two display flags, which
 * the private show methods and click handlers share. Widget and node pointers start as null, so
 * binding has to come before any drawing. The window's getters hand out its panels, through which
 * a caller reaches a panel's own methods.
 */
#pragma once

// The item tips: one panel describing an item (for a piece its name, grade, slot, fight value, attributes with
// level and star bonuses, extra attributes, gems, suit and stars; for goods its type, quality, count and use),
// with the buttons that act on it. A second panel beside it compares a bag piece with the worn one.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/bag/UseGoodsParam.h"

namespace engine::ui {
// This header only holds pointers to these types, so forward declarations are enough. A source
// file that calls into them needs their full headers.
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct GoodsConfig;
// The fixed underlying type is what lets the enum be passed by value here without its list of
// values. It has to match the type in the full definition.
enum class TextDefine : int32_t;
}  // namespace ResDef

namespace LumoGame {

class EquipItem;
class GeGoodsWayItem;
class EquipProStoneItem;
class EquipProSuitItem;
class EquipProTipItem;
class FashionStarNode;
class PropertyEquipItem;
class RewardItemEquip;

// One panel, usable on either side of the window. The goods record is held by the panel itself, so
// a redraw needs no new arguments, and the lists and node pointers below are reused from one item
// to the next.
class EquipPropertyTipsWidget : public UIWindowWidget {
 public:
  static constexpr int32_t MIN_STONECNT_AFFECT = 4;

  void Init(const GoodsInfoPtr& info, bool showBtn, bool isOtherPlayer);
  void ShowInfo(bool showBtn, bool isOtherInfo);
  // Redraws with the button flag the panel already holds, but passes false for isOtherInfo. A
  // panel that was drawn with that flag set to true is therefore not redrawn the same way by this
  // call.
  void ForceFresh() { ShowInfo(m_showBtn, false); }
  void SetOtherGoodInfo(const GoodsInfoPtr& info);
  void SetPosX(float x);
  void SetPosY(float y);
  void SetScale(float scale);
  float GetPosY() const;
  void SetIconNumActive(bool active);
  void SetShowNum(bool show);
  void SetEquipLockState(bool state);
  void RefreshGoodsInfo();
  void RefreshLockState();
  // Only stores the index and draws nothing. A list that gives its rows new indexes has to call
  // this again, or the panel keeps the old one.
  void SetLoopBagItemIndex(int32_t index) { loopItemIndex = index; }
  // Returns the member itself, not a copy, so the reference shows whatever record the panel holds
  // later and ends with the widget. Copy the pointer to hold on to one particular item.
  const GoodsInfoPtr& Goods() const { return m_goodsInfo; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ShowTopInfo();
  void ShowEquipTop(const std::string& condition);
  void ShowGoodsTop(const std::string& condition);
  void SetItemState(bool showBtn);
  void ShowGetWay(bool showBtn);
  bool HasShownButton() const;
  void ShowWeaCharacterInfo();
  void ShowBaseInfo(bool isOtherInfo);
  void ShowAddInfo();
  void ShowStoneInfo();
  void SetStoneGrid(bool twoColumns);
  void ShowSuitInfo();
  void ShowEquipStar();
  void ShowBtnInfo();
  void ShowGoodInfo();
  // Takes the config row by reference, so the caller has to make sure that the goods have one
  // before calling; the same holds for the package contents and the book handler.
  void ShowBoxContents(const ResDef::GoodsConfig& goods);
  void ShowPackageContents(const ResDef::GoodsConfig& goods);

  void OnClickWear();
  void OnClickForge();
  void OnClickResolve();
  void OnClickCompound();
  void OnClickStoneSet();
  void OnClickClipCompound();
  // The batch window over the shown goods, in the given mode with its button and title texts.
  void ShowBatchWindow(UseGoodsType type, ResDef::TextDefine button, ResDef::TextDefine title);
  void OnClickUse();
  void UseMartialBook(const ResDef::GoodsConfig& goods);
  void OnClickUseJump();
  void OnClickLock();
  void OnClickGm(uint32_t count);
  void CloseTips();

  GoodsInfoPtr m_goodsInfo;
  GoodsInfoPtr m_otherGoodsInfo;
  bool m_isOtherPlayer = false;
  bool m_showBtn = false;
  // Stays at -1 until an index is set, which cannot be confused with the first index, 0.
  int32_t loopItemIndex = -1;

  // The lists hold plain pointers, so clearing or destroying a vector frees no widget. An entry
  // must not be used after its widget is destroyed.
  std::vector<EquipProTipItem*> m_baseProList;
  std::vector<EquipProTipItem*> m_addProList;
  std::vector<EquipProStoneItem*> m_stoneProList;
  std::vector<EquipProSuitItem*> m_suitProList;
  std::vector<RewardItemEquip*> m_desItemList;
  std::vector<GeGoodsWayItem*> m_goodsWayItemList;
  PropertyEquipItem* m_equipItem = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;

  // These point at nodes of the panel's own tree and own nothing. They are valid only between
  // binding and the destruction of that tree.
  engine::ui::Image* m_imgTopBg = nullptr;
  engine::ui::Text* m_textEquipName = nullptr;
  engine::Node* m_btnLock = nullptr;
  engine::ui::Image* m_imgLock = nullptr;
  engine::Node* m_vlayGood = nullptr;
  engine::ui::Text* m_textGoodType = nullptr;
  engine::ui::Text* m_textGoodQuality = nullptr;
  engine::ui::Text* m_textGoodCondition = nullptr;
  engine::Node* m_goGoodNum = nullptr;
  engine::ui::Text* m_textGoodNum = nullptr;
  engine::Node* m_vlaySuit = nullptr;
  engine::ui::Text* m_textSuitPower = nullptr;
  engine::ui::Text* m_textSuitStep = nullptr;
  engine::ui::Text* m_textSuitPos = nullptr;
  engine::ui::Text* m_textSuitCondition = nullptr;
  engine::ui::Text* m_textGoodDes = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::Node* m_goDes = nullptr;
  engine::Node* m_goRateTipText = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goWeaCharacter = nullptr;
  engine::ui::Text* m_textWeaCharacter = nullptr;
  engine::Node* m_goBasePro = nullptr;
  engine::Node* m_textReforge = nullptr;
  engine::Node* m_goAddPro = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_goStonePro = nullptr;
  engine::ui::GridLayoutGroup* m_gridLgStonePro = nullptr;
  engine::Node* m_itemStone = nullptr;
  engine::Node* m_goSuitPro = nullptr;
  engine::ui::Text* m_textSuitName = nullptr;
  engine::Node* m_goActiveSuitCnt = nullptr;
  engine::ui::Text* m_textActiveSuitCnt = nullptr;
  engine::Node* m_goTextSuit = nullptr;
  engine::Node* m_goGetWay = nullptr;
  engine::Node* m_tfContents = nullptr;
  engine::Node* m_itemGetWay = nullptr;
  engine::Node* m_goBtn = nullptr;
  engine::Node* m_btnWear = nullptr;
  engine::ui::Text* m_textWear = nullptr;
  engine::Node* m_btnResolve = nullptr;
  engine::Node* m_btnForge = nullptr;
  engine::Node* m_btnCompound = nullptr;
  engine::Node* m_btnClipCompound = nullptr;
  engine::Node* m_btnStoneSet = nullptr;
  engine::Node* m_btnUse = nullptr;
  engine::Node* m_btnWuXingLingCompose = nullptr;
  engine::Node* m_btnUseJump = nullptr;
  engine::Node* m_goGm = nullptr;
};

class EquipPropertyTipsUI : public UIWindowTpl<EquipPropertyTipsUI> {
 public:
  static constexpr const char* kName = "EquipPropertyTipsUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }

  void Init(const GoodsInfoPtr& info, bool showBtn, bool isOtherPlayer);
  void SetOtherInfo(const GoodsInfoPtr& info, bool needShowBtn);
  void SetLoopItemIndex(int32_t index);
  void ForceFresh();
  void SetPosOnCenter();
  void SetPosY(float y);
  void SetIconNumActive(bool active);
  void SetShowNum(bool show);
  void SetCloseBtnState(bool state);
  void SetLockState(bool state);
  // Either getter can return null, since both panel pointers start that way; test the result
  // before using it.
  EquipPropertyTipsWidget* MainPanel() const { return m_curTipsWidget; }
  EquipPropertyTipsWidget* OtherPanel() const { return otherTipsWidget; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_itemProperty = nullptr;
  EquipPropertyTipsWidget* m_curTipsWidget = nullptr;
  EquipPropertyTipsWidget* otherTipsWidget = nullptr;
};

}  // namespace LumoGame
