/*
 * Declares the window and the row widget of its star list. Init sets the refit id, current star,
 * highest star and star list together, and the private Show methods draw from those members. The
 * window passes each row its config and the current star through InitItem, so a row looks up no
 * refit state itself.
 */
#pragma once

// The refit star window: a refit's model, its stars with each star's skill, the attribute change to the next
// star, the two materials of the next star and the button that raises it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/shenji/ShenJiModelView.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ShenJiRefitUpStarConfig;
}

namespace LumoGame {

class EquipProTipItem;
class FashionStarNode;
class RewardItemEquip;
class UIEffectGo;

// One star of the refit and the skill it brings.
class ShenJiStarUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ShenJiStarUIItem";

  void InitItem(const ResDef::ShenJiRefitUpStarConfig* cfg, uint32_t refitStarNow);
  // False until InitItem has received a config; a null config leaves the former answer in place.
  bool IsNow() const { return m_isNow; }

 protected:
  void ScriptGenerator() override;

 private:
  bool m_isNow = false;
  // Can be null if the widget could not be created, so it is tested before each use.
  FashionStarNode* m_star = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Text* m_textInfo = nullptr;
};

class ShenJiUpStarUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShenJiUpStarUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Can be called again for the same refit or another one; each accepted call rebuilds the star
  // list from scratch.
  void Init(uint32_t refitId);
  // 0 as long as no refit has been accepted.
  uint32_t RefitId() const { return m_refitID; }
  uint32_t RefitStar() const { return m_refitStar; }
  // The rows from the current star upwards. The reference is to the member itself, so its contents
  // change with the next accepted Init.
  const std::vector<const ResDef::ShenJiRefitUpStarConfig*>& StarInfoList() const { return m_starInfoList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshUI();
  // The event's two values are ignored; it only triggers a full refresh.
  void OnGoldChange(uint32_t, uint32_t);
  void ShowModel(uint32_t modelId, const std::string& icon);
  void ShowAttrInfo();
  void ShowMaterialInfo();
  // Draws one material cell; slot picks the item and amount in the current star's row and the cell
  // in m_materialCells.
  void ShowMaterial(size_t slot, RewardItemEquip* icon, engine::ui::Text& name, engine::ui::Text& num);
  void ShowBtnInfo();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void OnClickUpStarBtn();

  uint32_t m_refitID = 0;
  uint32_t m_refitStar = 0;
  // The highest star found in the config; equal to m_refitStar at the top star.
  uint32_t m_refitStarMax = 0;
  // Points at rows owned by the config, so nothing here frees them.
  std::vector<const ResDef::ShenJiRefitUpStarConfig*> m_starInfoList;
  // One widget for each attribute slot, reused between refreshes.
  std::vector<EquipProTipItem*> m_attrItems;
  // The three ids name the config parameters for the scale and the two offsets of the model in
  // this window.
  ShenJiModelView m_mainActorModel{ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_SCALE,
                                   ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_X_OFFSET,
                                   ResDef::ShenJiFuncID::SHENJI_FUNC_UI_MODEL_Y_OFFSET};
  UILoopListViewWidget<ShenJiStarUIItem>* m_starList = nullptr;
  FashionStarNode* m_starNode = nullptr;
  RewardItemEquip* m_specItem = nullptr;
  RewardItemEquip* m_normalItem = nullptr;
  std::array<engine::Node*, 2> m_materialCells{};  // the special and the normal material's cells
  engine::Node* m_goMaterial = nullptr;
  // Null if the effect could not be created; ShowShenJiRedPoint accepts that.
  UIEffectGo* m_upStarRed = nullptr;

  engine::Node* m_tfItem = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_itemEffectInfo = nullptr;
  engine::Node* m_vlayPro = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::ui::Text* m_textSpecMaterialName = nullptr;
  engine::ui::Text* m_textSpecMaterialNum = nullptr;
  engine::ui::Text* m_textNormalMaterialName = nullptr;
  engine::ui::Text* m_textNormalMaterialNum = nullptr;
  engine::ui::Image* m_imgUpStar = nullptr;
  // Held as nodes rather than texts because ShowBtnInfo only switches them on and off; OnCreate
  // writes their words by path.
  engine::Node* m_textStar = nullptr;
  engine::Node* m_textMaxStar = nullptr;
};

}  // namespace LumoGame
