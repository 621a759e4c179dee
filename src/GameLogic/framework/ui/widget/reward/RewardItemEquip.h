#pragma once

// The item icon for items as the player owns them (bags, equipment lists, forge slots, reward previews): a
// reward icon with the equipment marks (grade, suit, lock, awakening stars) and the costume overlay of the worn
// weapon slot. A click opens the tips window that suits the item.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/widget/reward/EquipItemShowType.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
class ScrollRect;
}  // namespace engine::ui
namespace net {
struct CSBootyAwardItem;
}
namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

class GoodsInfo;
class PlayerData;
class ItemConfigData;
class UIEffectGo;
class UIEffectSortingLayer;

// Which tips window a click opens for an item.
enum class ItemTipsKind : int32_t { None, Pet, FaBaoFragment, Fashion, EquipProperty };

class RewardItemEquip : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "RewardItemEquip";

  void RefreshData(std::shared_ptr<GoodsInfo> data, bool showPinJie = true, const PlayerData* playerData = nullptr);
  void RefreshDataByItemId(int32_t itemId, int32_t count, int32_t bootyType = RewardIconWidget::kGoods);
  void RefreshData(const net::CSBootyAwardItem* srvData);
  void RefreshData(const BootyBaseShowData& cfgData, int32_t count, int32_t level = 0,
                   std::span<const int32_t> runParam = {});
  void ShowType(EquipItemShowType showType);
  void SetTextNumState(bool state);
  void SetTextNumString(const std::string& numString);
  void SetCallBack(lumo::Callback<void(RewardItemEquip*)> cb) { m_clickAction = std::move(cb); }
  void SetDefalutCB(int32_t itemId);
  void SetEquipFashionRange(uint32_t fashionID);
  void UpdatePlayerEquipRange(const PlayerData* otherData);
  RewardItemNew* GetRewardItemObject() const { return m_rewardItem; }
  // Kept for callers: no frame effect is ever made, so these change nothing visible.
  void SetScrollRect(engine::ui::ScrollRect* scrollRect) { (void)scrollRect; }
  void ShowFrameEffect(int32_t itemId) { (void)itemId; }
  void DoShowFrameEffect(bool show) { (void)show; }

  const std::shared_ptr<GoodsInfo>& CurInfo() const { return m_curInfo; }
  RewardItemScaleType ScaleType() const { return m_scaleType; }
  engine::Node* PinJieMark() const { return m_goPinJie; }
  engine::Node* SuitMark() const { return m_goSuit; }
  engine::Node* LockMark() const { return m_goLock; }
  engine::ui::Image* StarImage() const { return m_imgStar; }
  engine::ui::Image* FashionRangeImage() const { return m_imgFahionRange; }
  engine::ui::Text* PinJieText() const { return m_textPinJie; }
  engine::ui::Text* SuitText() const { return m_textSuit; }
  engine::ui::Text* StarText() const { return m_textStar; }

  static void ClickItemFunc(const ResDef::BootyConfig* bootyCfg, const net::CSBootyAwardItem* bootyAward,
                            float yOffset = 0, bool activeCloseBtn = true, bool activeLock = false);
  static void SimpleClickBootyFunc(const BootyBaseShowData& data, float yOffset = 0, bool activeCloseBtn = true,
                                   bool activeLock = false, bool isShowNum = true);
  static void SimpleClickFunc(int32_t itemId, float yOffset = 0, bool activeCloseBtn = true, int32_t count = 1);
  static void CommonClickFunc(const std::shared_ptr<GoodsInfo>& info, float yOffset = 0, bool activeCloseBtn = true,
                              bool isOtherPlayer = false, bool activeLock = false, bool isShowNum = true);
  // The window a click on this item opens.
  static ItemTipsKind TipsKindOf(const GoodsInfo* info);
  // The words of a suit name "prefix·words套装".
  static std::string SuitWords(const std::string& suitName);
  // The display record's item as an instance, with its quality and fixed attributes.
  static std::shared_ptr<GoodsInfo> BootyGoods(const BootyBaseShowData& data);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickSelf();
  void FillConfig(const ItemConfigData* cfgData, uint32_t count, uint32_t level, bool showPinJie,
                  const PlayerData* otherplayer);
  void FillGoodsMarks();
  void FillEquipMarks(bool showPinJie, const PlayerData* otherplayer);
  void SetSuitMark(bool show);
  void ApplyWornMarks(bool worn);
  bool IsWorn(const PlayerData* otherplayer) const;
  void SetCountText(const std::string& text);
  void LoadFashionRangeEffect(const std::string& effectPath);
  void DestroyFashionRangeEffect();

  engine::Node* m_tfItem = nullptr;
  engine::ui::Image* m_imgFahionRange = nullptr;
  engine::Node* m_goPinJie = nullptr;
  engine::ui::Text* m_textPinJie = nullptr;
  engine::Node* m_goSuit = nullptr;
  engine::ui::Text* m_textSuit = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Image* m_imgStar = nullptr;
  engine::ui::Text* m_textStar = nullptr;
  RewardItemNew* m_rewardItem = nullptr;
  lumo::Callback<void(RewardItemEquip*)> m_clickAction;
  std::shared_ptr<GoodsInfo> m_curInfo;
  RewardItemScaleType m_scaleType = RewardItemScaleType::Medium;
  engine::Node* m_goFashionRangeEffectRoot = nullptr;
  UIEffectSortingLayer* m_effectLayerFashionRange = nullptr;
  UIEffectGo* m_goEffectFashionRange = nullptr;
  std::string m_curEffectPath;
};

// Most windows with rewards make these, so they are compiled once, in its source.
extern template RewardItemEquip* UIWindowBase::CreateWidgetByPrefab<RewardItemEquip>(const engine::Node&,
                                                                                     engine::Transform*, bool);
extern template RewardItemEquip* UIWindowBase::CreateWidgetByType<RewardItemEquip>(engine::Transform*, bool);

}  // namespace LumoGame
