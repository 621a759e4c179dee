#pragma once

// The cell of one costume in the wardrobe (and in the forge's look page): its icon, name, stars and attributes,
// and the buttons that its activation kind calls for: activate, buy, wear, take off, raise a star.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/render/Color.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class FashionInfo;
class FashionStarNode;

// The costume's icon; a marker bobs while the costume can rise a star, and a tap then opens the up-star window.
class FashionSubItem : public UIEventItem<FashionSubItem> {
 public:
  void Init(const FashionInfo* info);
  void ShowCanUpQuality(const FashionInfo& info);
  bool MarkerBobbing() const { return m_upQualityTweenId != -1; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void StopBobbing();

  EquipItem* m_equipItem = nullptr;
  engine::Node* m_goCanLvUp = nullptr;
  const FashionInfo* m_data = nullptr;
  int m_upQualityTweenId = -1;
  float m_animTime = 0.5f;
};

// A costume's icon on the equipment information page; a tap shows the tips of the item that activates it.
class FashionInfoItem : public UIEventItem<FashionInfoItem> {
 public:
  virtual void Init(const FashionInfo* info);

 protected:
  void ScriptGenerator() override;

 private:
  EquipItem* m_equipItem = nullptr;
  const FashionInfo* m_data = nullptr;
};

class FashionItemProperty : public UIWindowWidget {
 public:
  void ShowProperty(const std::string& str);
  void SetColor(const engine::Color& color);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProVal = nullptr;
};

class FashionItem : public UIEventItem<FashionItem> {
 public:
  void RefreshData(const FashionInfo* info);
  void RefreshData();
  void RefreshChooseState(uint32_t fashionId);
  const FashionInfo* Info() const { return m_fashionInfo; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnDataChange();
  void OnWalletChange(uint32_t oldVal, uint32_t newVal);
  void SetFashionState();
  void SetNotWornState(uint32_t kind);
  void ShowPvpAward();
  void ShowPrice(int32_t currency, int32_t price, const std::string& label);
  void SetBtnState(bool active, bool exchange, bool wear);
  void ShowStar();
  void ShowProperty();
  void ShowGoodActiveRedNode();
  void ShowStarUpRedNode();
  void SetNameY(float y);
  void OnClickUnWear();
  void OnClickStarUp();
  void OnClickActive();
  void OnClickExchange();
  void OnClickWear();

  const FashionInfo* m_fashionInfo = nullptr;
  uint32_t m_activeType = 0;
  FashionSubItem* m_fashionSubItem = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;
  std::vector<FashionItemProperty*> m_proList;
  engine::ui::Text* m_textProName = nullptr;
  engine::Node* m_goStarNode = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_textProVal = nullptr;
  engine::Node* m_goUnWear = nullptr;
  engine::Node* m_btnStarUpUnWear = nullptr;
  engine::Node* m_goStarUpRedPointUnWear = nullptr;
  engine::Node* m_goNotWear = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_goActiveRedPoint = nullptr;
  engine::Node* m_btnExchange = nullptr;
  engine::ui::Text* m_textExchange = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::Node* m_btnWear = nullptr;
  engine::Node* m_btnStarUp = nullptr;
  engine::Node* m_goStarUpRedPoint = nullptr;
  engine::ui::Text* m_textDes = nullptr;
  engine::Node* m_imgChoose = nullptr;
  engine::ui::Text* m_textPvpAwardDesc = nullptr;
};

}  // namespace LumoGame
