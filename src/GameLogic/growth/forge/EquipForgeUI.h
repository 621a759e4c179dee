/*
 * Declares a full-screen forge window whose pages share one selection, made of a chosen piece and
 * a chosen forging kind. Open and Init come in matching pairs, one by kind and one by piece, and
 * clicks on a tab or on a listed piece go to handlers that take the new choice. The handlers that
 * start a forging action are given no piece, so the selection fields have to be right before they
 * run.
 */
#pragma once

// The forge: the worn pieces on the left of a strip of forging kinds, the chosen piece on top, and one page per
// kind. Every page draws from the player's equipment data; a request's reply or the equipment push redraws it.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/forge/ForgeListItems.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct EquipUpStarCostItemCfg;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

// Forward declarations are enough because this header uses these types only through pointers and
// references; code that calls into them needs their full headers.
class EquipItem;
class EquipProTipItem;
class EquipStoneItem;
class WakeUpMaterialItem;
class FashionItem;
class FashionStarNode;
struct EquipProTipItemParam;

class EquipForgeUI : public UIWindowTpl<EquipForgeUI> {
 public:
  static constexpr const char* kName = "EquipForgeUI";

  bool IsFullScreen() const override { return true; }

  // Opens the window, with the wait indicator, on the first worn piece at that page, or on that piece.
  static void Open(EquipForgeType type);
  static void Open(const GoodsInfoPtr& info);

  void Init(const GoodsInfoPtr& info);
  void Init(EquipForgeType type);
  EquipForgeType CurChooseType() const { return m_curChooseType; }
  // Returns a reference to the window's own field, so a caller that needs the piece after the
  // selection may have moved on should keep a copy.
  const GoodsInfoPtr& CurChooseGoodsInfo() const { return m_curChooseGoodsInfo; }
  // The field starts as null, so callers have to check the result before reading the material.
  const ResDef::EquipUpStarCostItemCfg* CurSelectMaterial() const { return m_curSelectMaterialItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void BindPages();
  void BindButtons();
  void ShowTaps();
  void OnClickTap(EquipForgeType type);
  void ShowChooseTapInfo(EquipForgeType type, bool showTip);
  void ShowPageFrame(EquipForgeType type);
  void RefreshTapRed();

  void ShowEquipList();
  // Hands the list view the node for one row. The index is signed while vector sizes are not, so a
  // negative value must be ruled out before the two are compared: -1 converted to size_t becomes
  // the largest value.
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  // Takes the gid and not a row index, so the click still names the same piece if the list is
  // reordered.
  void OnClickEquip(uint32_t gid);
  void ShowTopInfo();
  void ShowEquipForgeBtn();

  void ShowLevelUpInfo();
  void ShowReForgeInfo();
  void ShowXilianInfo();
  void ShowInlayInfo();
  void ShowUpStarInfo();
  void RefreshSoulInfo();
  void OnClickFashion(FashionItem& cell);
  void ShowUpStarMaterials(const struct ResDef::EquipUpStarLvConfig* next);
  void ShowUpStarSuitTip();
  int32_t CurSuitStarLv() const;
  void ShowCost(engine::ui::Text* text, engine::ui::Image* icon, int32_t type, int32_t amount, bool withX);
  // The list comes in by non-const reference, so one helper can serve the four property lists and
  // may add to the one it is given.
  void FillLine(std::vector<EquipProTipItem*>& list, size_t index, EquipProTipItemParam& param);

  // Neither this nor the next three handlers receives a piece, so what they act on has to be
  // looked up at the moment of the click.
  void OnClickLevelUp(bool isTen);
  void OnClickReforge();
  void OnClickXiLian();
  void OnClickUpStar(bool isAll);
  void OnEquipChange();
  // The gid tells which piece the result belongs to, which matters if the player has chosen
  // another one since the request.
  void OnLevelUpResult(uint32_t gid, bool success);
  void OnRedrawAfterSuccess(int32_t sound);
  void OnReforgeSuccess();
  void OnStoneChange();
  void OnFashionChange();

  GoodsInfoPtr m_curChooseGoodsInfo;
  // The default gives the window a valid kind before either Init overload runs.
  EquipForgeType m_curChooseType = EquipForgeType::LevelUp;
  std::vector<GoodsInfoPtr> m_allEquipInfoList;
  uint32_t m_curChooseFashionID = 0;
  // A borrowed, read-only config row; the window must not free it.
  const ResDef::EquipUpStarCostItemCfg* m_curSelectMaterialItem = nullptr;
  float m_pressTime = 0.5f;  // seconds a press on a material lasts before it opens the material's tips
  // These lists hold plain pointers, so clearing or destroying a vector does not destroy the
  // widgets in it.
  std::vector<ForgeTapItem*> m_forgeTaps;
  std::vector<FashionItem*> m_fashionItemList;
  std::vector<EquipProTipItem*> m_baseLevelUpProList;
  std::vector<EquipProTipItem*> m_baseReForgeProList;
  std::vector<EquipProTipItem*> m_baseUpStarProList;
  std::vector<EquipProTipItem*> m_addProList;
  std::vector<EquipStoneItem*> m_stoneList;
  std::vector<WakeUpMaterialItem*> m_wakeUpMaterialItems;

  // Every pointer from here down starts as null, so a use before binding meets null and not an
  // indeterminate address.
  ForgeBagEquipList* m_equipList = nullptr;
  EquipItem* m_equipItem = nullptr;
  FashionStarNode* m_starNode = nullptr;
  engine::Node* m_scrollEquip = nullptr;
  engine::Node* m_itemForgeGroup = nullptr;
  engine::Node* m_itemForgeGroup1 = nullptr;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::Node* m_goEquipNode = nullptr;
  engine::ui::Text* m_textEquipName = nullptr;
  engine::ui::Text* m_textEquipDes = nullptr;
  engine::ui::Text* m_textReforgeInfo = nullptr;
  engine::Node* m_goLevelUp = nullptr;
  engine::Node* m_goReforge = nullptr;
  engine::Node* m_goInlay = nullptr;
  engine::Node* m_vlayStone = nullptr;
  engine::Node* m_itemStone = nullptr;
  engine::Node* m_itemMaterial = nullptr;
  engine::Node* m_goEquipSoul = nullptr;
  engine::Node* m_rectFashionContent = nullptr;
  engine::Node* m_goUpStar = nullptr;
  engine::Node* m_imgTongdi = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_btnLevelUpOne = nullptr;
  engine::Node* m_btnLevelUpTen = nullptr;
  engine::Node* m_btnReforge = nullptr;
  engine::Node* m_btnXiLian = nullptr;
  engine::Node* m_btnUpStar = nullptr;
  engine::Node* m_btnUpStarAll = nullptr;
  engine::ui::Text* m_textPinZhi = nullptr;
  engine::ui::Image* m_imgPinZhi = nullptr;
  engine::ui::Text* m_textCuiLian = nullptr;
  engine::ui::Image* m_imgCuiLian = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textPinJie = nullptr;
  engine::Node* m_goLevelUpCost = nullptr;
  // Each of the four forging costs has a text and an image, the two targets ShowCost takes.
  engine::ui::Text* m_textLevelUpCost = nullptr;
  engine::ui::Image* m_imgLevelUpCost = nullptr;
  engine::Node* m_vlayLevelUpPro = nullptr;
  engine::Node* m_vlayBasePro = nullptr;
  engine::Node* m_vlayAddPro = nullptr;
  engine::ui::Text* m_textReforgeCost = nullptr;
  engine::ui::Image* m_imgReforgeCost = nullptr;
  engine::ui::Text* m_textXiLianCost = nullptr;
  engine::ui::Image* m_imgXiLianCost = nullptr;
  engine::Node* m_vlayStarPro = nullptr;
  engine::ui::Text* m_textMax = nullptr;
  engine::ui::Text* m_textWish = nullptr;
  engine::ui::Image* m_imgWishFill = nullptr;
  engine::Node* m_hlayMaterial = nullptr;
  engine::ui::Text* m_textSuccRate = nullptr;
  engine::ui::Text* m_textUpStarCost = nullptr;
  engine::ui::Image* m_imgUpStarCost = nullptr;
  engine::ui::Text* m_textSuitTips = nullptr;
};

}  // namespace LumoGame
