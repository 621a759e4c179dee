#pragma once

// The item cell of most windows: a quality frame, the item's icon, a count or level, and the marks that equipment
// carries (grade, suit, lock, star level, costume-range look). It fills from an owned item, a reward record or a
// costume; its static click functions open the tips that fit an item.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/widget/reward/EquipItemShowType.h"

namespace net {
struct CSBootyAwardItem;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ChongWuInfo;
class FashionInfo;
class OtherPlayerData;
class UIEffectGo;
class UIEffectSortingLayer;

class EquipItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "EquipItem";

  void RefreshData(GoodsInfoPtr data, bool showPinJie = true);
  void RefreshDataByItemId(uint32_t itemId, uint32_t count, int32_t bootyType);
  void RefreshData(const BootyBaseShowData& cfgData, uint32_t count, uint32_t level, std::span<const int32_t> runParam);
  void RefreshData(const net::CSBootyAwardItem* srvData);
  void RefreshDataByFashionInfo(const FashionInfo* data);
  void RefreshDataByPetInfo(const ChongWuInfo* data);

  void ShowType(EquipItemShowType showType);
  void SetPinJieShow(bool isShow);
  void SetSuit(bool show);
  void SetTextNumState(bool state);
  void SetTextNumString(const std::string& numString);
  void SetStarState(bool state);
  void SetItemScale(float scale);
  void SetEquipFashionRange(uint32_t fashionID);
  void SetEquipFashionRange();
  // Sorts the costume-range effect again after the owner's sorting order changed.
  void OnSortOrderChange();
  uint32_t GetItemID() const { return m_curInfo ? m_curInfo->ItemID() : 0; }
  const GoodsInfoPtr& CurInfo() const { return m_curInfo; }

  // The cell has no frame or golden effect; these are accepted and change nothing.
  void ShowFrameEffect(int32_t) {}
  void DoShowFrameEffect(bool) {}
  void CreateGoldenEffect() {}
  void ShowGoldenEffect(bool) {}
  void DestroyGoldenEffect() {}

  // Whose piece the cell shows: the logged-in player's (null), or a viewed player's, whose worn pieces and looks
  // then decide the worn marks and the costume range.
  void SetOtherPlayer(const OtherPlayerData* other) { m_otherPlayer = other; }
  static bool IsWearing(const GoodsInfo* itemInfo, const OtherPlayerData* other = nullptr);
  // The word between "·" and "套装" of a suit name; the whole name when it has no separator.
  static std::string GetSuitWords(const std::string& suit);
  static void SimpleClickFunc(uint32_t itemId, int32_t yOffset, bool activeCloseBtn, uint32_t count, bool isShowNum);
  static void SimpleClickBootyFunc(const BootyBaseShowData& data, int32_t yOffset, bool activeCloseBtn, bool activeLock,
                                   bool isShowNum, bool hasRemain);
  static void CommonClickFunc(const GoodsInfoPtr& info, int32_t yOffset, bool activeCloseBtn, bool isOtherPlayer,
                              bool activeLock, bool isShowNum, bool hasRemain);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FillFromItem(bool showPinJie);
  void FillWornMarks(bool withRange);
  void SetCountText(uint32_t count, uint32_t level, const char* levelPrefix);
  void ShowGoodsRange();
  void SetShown(engine::Node* node, bool shown);
  void SetRoot(bool shown);

  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgFahionRange = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCardType = nullptr;
  engine::ui::Image* m_imgCard = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goHasGet = nullptr;
  engine::Node* m_goPinJie = nullptr;
  engine::ui::Text* m_textPinJie = nullptr;
  engine::Node* m_goSuit = nullptr;
  engine::ui::Text* m_textSuit = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Image* m_imgStar = nullptr;
  engine::ui::Text* m_textStar = nullptr;
  engine::Node* m_tfEffectRoot2 = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
  GoodsInfoPtr m_curInfo;
  std::string m_curEffectPath;
  engine::Node* m_goFashionRangeEffectRoot = nullptr;
  UIEffectSortingLayer* m_effectLayerFashionRange = nullptr;
  UIEffectGo* m_goEffectFashionRange = nullptr;
  const OtherPlayerData* m_otherPlayer = nullptr;

 private:
  void LoadFashionRangeEffect(const std::string& effectPath);
  void DestroyFashionRangeEffect();
};

}  // namespace LumoGame
