#pragma once

// The tips of a pet or pet fragment item: the item's cell and description, the pet's coloured name, grade and use
// level on a board of the grade's colour, its skills and its model, with an optional button that jumps to where
// the item is used. ChongWuSkillDetailUI shows one pet skill: its icon, name and effect.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ChongWuInfo;
class ChongWuSkillItem;
class GoodsInfo;
class RewardItemNew;
class UIActorWidget;

class ChongWuInfoTipsUI : public UIWindowTpl<ChongWuInfoTipsUI> {
 public:
  static constexpr const char* kName = "ChongWuInfoTipsUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Opens the tips for a pet item (goods function 4) or a pet fragment (9) and answers true; false for any other.
  static bool OpenFor(const std::shared_ptr<GoodsInfo>& goods, bool showUseBtn);

  // The role's own pet of that id, shown with its base model.
  void Init(uint32_t petId, const std::shared_ptr<GoodsInfo>& goods, bool showUseBtn);
  // The given pet, shown with the model of the skin it wears.
  void Init(uint32_t petId, const std::shared_ptr<GoodsInfo>& goods, const ChongWuInfo* info, bool showUseBtn);

 protected:
  void ScriptGenerator() override;

 private:
  void Fill(const std::shared_ptr<GoodsInfo>& goods, const ChongWuInfo* info, uint32_t modelId, bool showUseBtn);
  void RefreshData(const ChongWuInfo& info);
  void RefreshQualityInfo(uint32_t grade);
  void SetSkillData();
  void ShowModel(uint32_t modelId);
  void OnClickUse();

  uint32_t m_petId = 0;
  std::shared_ptr<GoodsInfo> m_goodsInfo;
  UIActorWidget* m_mainPetModel = nullptr;
  RewardItemNew* m_rewardItem = nullptr;
  std::vector<ChongWuSkillItem*> m_skillItemsList;

  engine::Node* m_rectMainActorModel = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgMiddleBg = nullptr;
  engine::ui::Text* m_textGoodQuality = nullptr;
  engine::ui::Text* m_textGoodUse = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_tfSkillItemContent = nullptr;
  engine::Node* m_itemSkillInfo = nullptr;
  engine::Node* m_btnUse = nullptr;
};

class ChongWuSkillDetailUI : public UIWindowTpl<ChongWuSkillDetailUI> {
 public:
  static constexpr const char* kName = "ChongWuSkillDetailUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t skillId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgSkillIcon = nullptr;
  engine::ui::Text* m_textSkillName = nullptr;
  engine::ui::Text* m_textCurEffect = nullptr;
};

}  // namespace LumoGame
