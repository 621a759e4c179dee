#pragma once

// The role page of the home screen: the six worn slots, the fight value, the worn title, the suit, reforge and
// star-up buttons, the strip of growth buttons, and the bag with its tabs, count and expansion. Tapping a slot or
// a bag item opens its tips; every change of the player's data that matters arrives as an event and redraws it.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameLogic/social/head/TitleBadge.h"
#include "GameProto/res/Currency.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class LoopListView;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace ResDef {
enum class FuncType : int32_t;
}  // namespace ResDef

namespace net {
struct CSTakeCardBaseData;
struct CSTakeCardDataRes;
}  // namespace net

namespace LumoGame {

class BagEquipList;
class EquipFuncBtnItem;
class EquipItem;
class FuncOpenTypeList;
class OtherPlayerData;
class UIActorWidget;

// Equip positions of the worn slots.
enum EquipPosDefine : int32_t {
  EquipWeapon = 1,
  EquipRing = 2,
  EquipCloth = 3,
  EquipNecklace = 4,
  EquipTrousers = 5,
  EquipShoe = 6,
};

// The growth buttons of the strip, in their order.
enum class EquipBtnType : int32_t {
  Cloth = 0,
  Hunt,
  Pet,
  StoneCompound,
  Forge,
  Horse,
  Wing,
  QunYing,
  FaBaoNew,
  ShenJi,
  ZhenFa,
  BianShen,
  Decompose,
  Max,
};

// The feature a growth button opens, whose opening row gives its picture and name; 0 past the last button.
uint32_t EquipBtnFunc(EquipBtnType type);

// One worn slot: the piece's cell, or the slot's empty picture, and the bobbing can-level-up arrow.
class EquipPageEquipItem : public UIEventItem<EquipPageEquipItem> {
 public:
  void Init(const GoodsInfoPtr& equipData, int32_t equipPosDefine);
  // Another player's piece: no arrow, and the cell shows that player's costume range.
  void InitShow(const GoodsInfoPtr& equipData, int32_t equipPosDefine, const OtherPlayerData* playerData);
  void RefreshSortOrder();
  EquipItem* Cell() const { return m_equipItem; }
  bool CanLvUpShown() const;

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void ShowEmpty(int32_t position);
  void ShowCanLvUp(bool shown);
  void OnEquipLevelUpResult(uint32_t gid, bool success);

  EquipItem* m_equipItem = nullptr;
  engine::Node* m_goBg = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goCanLvUpSign = nullptr;
  int32_t m_signUpTweenID = -1;
  float m_animTime = 0.5f;
  uint32_t m_curEquipGID = 0;
  GoodsInfoPtr m_curGoodsInfo;
  const PlayerEquipData* m_playerEquipData = nullptr;
};

// One bag tab.
class EquipPageTapItem : public UIEventItem<EquipPageTapItem> {
 public:
  void Init(int32_t tapType);
  void OnClick(int32_t tapType);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goChoose = nullptr;
  engine::ui::Text* m_textTap = nullptr;
  int32_t m_tapType = 0;
  engine::Node* m_outline = nullptr;
};

class EquipPage : public HomeChildPage {
 public:
  static constexpr const char* kName = "EquipPage";
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kStripPageSize = 7;

  void ShowAllInfo();
  void ShowChooseTapTypeItems(int32_t tapType);
  void RefreshListToTargetItemIndex(int32_t itemIndex, int32_t offset);
  void OnClickBagItem(uint32_t itemGid, int32_t loopItemIndex);
  void OnCenterOn(bool isSelf) override;

  // The growth strip.
  void ShowFuncBtns();
  static bool GetFuncBtnOpenState(int32_t nType);
  static int32_t GetCurOpenBtnNum();
  static bool GetFuncBtnRedState(int32_t nType);
  void RefreshLeftBtnRed();
  void RefreshRightBtnRed();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void RefreshFuncBtns(bool left);
  void OnBarValueChanged(float value);

  int32_t CurTapType() const { return m_curTapType; }
  const std::vector<GoodsInfoPtr>& AllGoodsInfos() const { return m_allGoodsInfos; }
  const std::vector<EquipPageEquipItem*>& EquippedItems() const { return m_equippedEquipItems; }
  const std::vector<EquipFuncBtnItem*>& FuncBtns() const { return m_funcBtns; }
  const std::vector<int32_t>& OpenedFunc() const { return m_openedFunc; }
  BagEquipList* BagList() const { return m_loopListViewWidget; }
  int32_t CurBtnsPageIdx() const { return m_curBtnsPageIdx; }
  int32_t MaxBtnPageNum() const { return m_maxBtnPageNum; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnVisible() override;
  void OnSortingOrderChg() override;

 private:
  // Worn slots, counts, suit and growth buttons.
  void ShowEquippedItems();
  // The player's model: rebuilt from the worn pieces and costumes, placed, riding when mounted.
  void CreateModel();
  void ShowModel();
  void PlaceModel();
  void SetIdleVariant();
  void OnModelCreated(int32_t modelType);
  void OnShowEquipPageModel(bool isShow);
  void ShowModelParts();
  void ShowPowerAndCount();
  void ShowBagSize();
  void ShowJingMaiChengHao();
  void ShowSuitBtns();
  void ShowReForgeAndUpStar();
  void OnFightValChange();
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldVal, uint32_t newVal);
  void OnClickPinZhi();
  void OnClickCuiLian();
  void OnClickMore();
  void OnClickPower();
  void OnClickExpandBag();
  void CloseEquipProTip();

  // Title.
  void ShowTitle(uint32_t titleId);
  void OnTitleIdChange(uint32_t titleId);
  void StopTitle();

  // Bag.
  void CreateBagList();
  void OnDelayFrameRefresh();
  void ShowTaps();
  void RefreshBagList();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickBagCell(int32_t index);

  // Growth strip.
  void RefreshAllFuncRed();
  void OnEnterRedNote(ResDef::FuncType) { RefreshAllFuncRed(); }
  void ShowQunYingRed();
  void OnTakeCardData(const net::CSTakeCardDataRes&) { ShowQunYingRed(); }
  void OnTakeCardDataByType(const net::CSTakeCardBaseData&) { ShowQunYingRed(); }
  void ShowFuncRed(EquipBtnType type);
  static bool FuncBtnRed(EquipBtnType type);
  void OnClickFuncBtn(EquipFuncBtnItem& item);
  void OnFuncOpenChange(const FuncOpenTypeList& changeList);
  void OnScrollValueChanged();
  bool AnyRed(size_t from, size_t to) const;

  std::vector<EquipPageEquipItem*> m_equippedEquipItems;
  std::vector<EquipFuncBtnItem*> m_funcBtns;
  std::vector<EquipPageTapItem*> m_tapItems;
  std::vector<GoodsInfoPtr> m_allGoodsInfos;
  BagEquipList* m_loopListViewWidget = nullptr;
  int32_t m_curTapType = static_cast<int32_t>(EquipPageTapType::All);
  int32_t m_ranVal = 0;
  std::vector<int32_t> m_openedFunc;
  TitleBadge m_titleBadge;
  int32_t m_curBtnsPageIdx = 1;
  int32_t m_maxBtnPageNum = 1;
  GameTimerPtr m_onceTimer;
  // The strip's dots and arrow greys follow a scroll at the end of its frame; apart from the model refresh, so
  // that a scroll in the frame the page is centred keeps the model's rebuild.
  GameTimerPtr m_barValueChangedCor;
  GameTimerPtr m_frGameTimer;

  engine::Node* m_gridEquip = nullptr;
  engine::Node* m_itemEquipedTemplate = nullptr;
  engine::ui::Text* m_textCnt = nullptr;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::ui::Image* m_imgPinZhi = nullptr;
  engine::ui::Text* m_textPinZhi = nullptr;
  engine::ui::Image* m_imgCuiLian = nullptr;
  engine::ui::Text* m_textCuiLian = nullptr;
  engine::Node* m_itemFuncBtn = nullptr;
  engine::Node* m_rectBtns = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::ui::Image* m_imgLeftBtn = nullptr;
  engine::ui::Image* m_imgRightBtn = nullptr;
  engine::Node* m_imgLeftRed = nullptr;
  engine::Node* m_imgRightRed = nullptr;
  // The strip's scroll position stands for its scrollbar's value.
  engine::ui::ScrollRect* m_btnScrollbar = nullptr;
  engine::Node* m_goJingMaiChengHao = nullptr;
  engine::ui::Text* m_textJingMaiChengHao = nullptr;
  engine::Node* m_btnReForge = nullptr;
  engine::ui::Image* m_imgReForge = nullptr;
  engine::ui::Text* m_textReForge = nullptr;
  engine::Node* m_btnUpStar = nullptr;
  engine::ui::Image* m_imgUpStar = nullptr;
  engine::ui::Text* m_textUpStar = nullptr;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::ui::ScrollRect* m_scrollEquip = nullptr;
  engine::Node* m_itemGroup = nullptr;
  engine::ui::Text* m_textBagNum = nullptr;
  engine::Node* m_goModelNode = nullptr;
  engine::ui::RectTransform* m_rectMainActorModel = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  int32_t m_idleIndex = 1;
};

}  // namespace LumoGame
