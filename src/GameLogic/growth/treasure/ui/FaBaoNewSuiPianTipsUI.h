#pragma once

// The tips of the item that stands for a whole treasure: the treasure as it is when first activated, with its
// default stars out of the most, base attributes at the default level, skill and resonance lines, the star bonus
// and its suit.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/res/FaBaoNew.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GoodsInfo;
class RewardItemNew;

class FaBaoNewSuiPianPropertyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSuiPianPropertyItem";
  void Init(const ResDef::ResAttrImpactData* curAttrData);
  void ShowString(const std::string& nameStr, const std::string& valueStr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

class FaBaoNewSuiPianTipsUI : public UIWindowTpl<FaBaoNewSuiPianTipsUI> {
 public:
  static constexpr const char* kName = "FaBaoNewSuiPianTipsUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t itemId);
  void RefreshView();
  static std::string GetQualityStr(int32_t quality);
  // Opens the tips of a goods item whose function is the whole treasure.
  static void Open(uint32_t itemId);
  // Opens them for an item whose goods function is the treasure and names the item itself; false for others.
  static bool OpenForWholeTreasure(const GoodsInfo& item);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override { m_effect.Clear(); }

 private:
  void UpdateBaseAttr();
  void UpdateSpecialAttr();
  void UpdateStarUpAttr();
  void UpdateSuitAttr();
  void SetStarsCount(int32_t count, int32_t max);

  uint32_t m_itemId = 0;
  const ResDef::FaBaoNewBaseConfig* m_faBaoConfig = nullptr;
  std::vector<FaBaoNewDevelopStar*> m_stars;
  std::vector<FaBaoNewSuiPianPropertyItem*> m_lvUpList;
  std::vector<FaBaoNewBattleAttrTextContent*> m_contentList;
  FaBaoNewSuiPianPropertyItem* m_starUpProperty = nullptr;
  FaBaoNewSuiPianPropertyItem* m_suitProperty = nullptr;
  RewardItemNew* m_itemReward = nullptr;
  FaBaoEffectSlot m_effect;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Image* m_imgFaBao = nullptr;
  engine::ui::Text* m_textTitleName = nullptr;
  engine::Node* m_goStars = nullptr;
  engine::Node* m_itemStar = nullptr;
  engine::ui::Text* m_textQuality = nullptr;
  engine::ui::Text* m_textCondition = nullptr;
  engine::ui::Text* m_textDescribe = nullptr;
  engine::Node* m_tfBasePropertyRoot = nullptr;
  engine::Node* m_itemBaseProperty = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemSpecialProperty = nullptr;
};

}  // namespace LumoGame
