/*
 * Declares the window that raises one treasure, together with the two row widgets it fills its
 * attribute lists with. The window keeps its own copy of the treasure's entry and the page it is
 * on, and the three menu buttons all change page through SelectPage. The rows, stars and material
 * cell are reached through plain pointers, while the picture's effect sits in a slot that has to
 * be cleared when the window goes.
 */
#pragma once

// The window in which the player raises one treasure: its picture and effect, name with level, stars, kind,
// power and battle mark, and three pages (level-up, star-up, resonance) each with its attributes and, at the
// bottom, the cost of the next step and its button, or the tip that says why there is none. Two arrows step
// through the list that the page which opened it last prepared.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/player/property/SpecialPropertyItemData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameProto/net/Treasure.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// A forward declaration is enough here because the header only holds a pointer to it; code that
// calls into the widget needs the full header.
class RewardItemEx;

// The numbers are written out and the underlying type is fixed, so a page keeps its value when it
// is passed around as an int32_t. Adding a page means a new value here and a new menu handler
// beside the three below.
enum class FaBaoNewDevelopUIPageType : int32_t { LvUp = 0, StarUp = 1, GongMing = 2 };

// A base attribute: its value and its increase, both with the star bonus applied.
class FaBaoNewPropertyValueItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewPropertyValueItem";
  void Init(const ResDef::ResAttrImpactData* curAttrData, const ResDef::ResAttrImpactData* nextAttrData, float addRate);
  void ShowString(const std::string& curStr, const std::string& nextStr);
  std::string CurText() const;
  std::string NextText() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textCurValue = nullptr;
  engine::ui::Text* m_textNextValue = nullptr;
};

// A line of special attribute text. The title has a node of its own besides its text, so that node
// can be switched without touching the body text.
class FaBaoNewSpecialPropertyValueItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FaBaoNewSpecialPropertyValueItem";
  void SetContent(const SpecialPropertyItemData& data);
  void SetTextWidth(float width);
  std::string Shown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
  engine::Node* m_textTitleNode = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
};

class FaBaoNewDevelopUI : public UIWindowTpl<FaBaoNewDevelopUI> {
 public:
  static constexpr const char* kName = "FaBaoNewDevelopUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t faBaoId);
  void SelectPage(FaBaoNewDevelopUIPageType page);
  FaBaoNewDevelopUIPageType PageType() const { return m_pageType; }
  // Read from the held copy, so it changes only when m_info is replaced.
  uint32_t FaBaoId() const { return m_info.FaBaoID; }
  // The neighbours in the develop list; 0 at either end.
  uint32_t PreviousId() const;
  // 0 stands for "no neighbour" in both directions, which works only as long as no treasure has
  // the id 0. Test the result before handing it to Init.
  uint32_t NextId() const;
  // Hands out the window's own list by reference, not a snapshot. Read it on the spot: a caller
  // that keeps the reference or the row pointers would depend on the window still being there.
  const std::vector<FaBaoNewPropertyValueItem*>& BaseRows() const { return m_lvUpList; }
  const std::vector<FaBaoNewSpecialPropertyValueItem*>& SpecialRows() const { return m_specialList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  // Removes the effect together with the window. The slot's destructor calls Clear again later,
  // which does nothing because the first call left its pointer null.
  void OnDestroy() override { m_effect.Clear(); }

 private:
  const net::CSFaBaoNewEntry& Info() const { return m_info; }
  void RefreshInfo();
  void RefreshView();
  void UpdateBaseAttr();
  void UpdateSpecialAttr();
  void UpdateStarUpAttr();
  void RefreshGongMingPanel();
  void RefreshBottomPart();
  void RefreshLvUpBottom();
  void RefreshStarUpBottom();
  void RefreshGongMingBottom();
  void ShowCost(uint32_t itemId, uint32_t held, uint32_t needed);
  void ShowCurrency(engine::ui::Image& icon, engine::ui::Text& amount, uint32_t currencyType, uint32_t cnt);
  void RefreshRedNoteData();
  // The star is a parameter and not read from m_info, so the lines for another star can be asked
  // for as well as those for the present one. An empty optional means there is no resonance text,
  // which is different from a resonance text that happens to be empty.
  std::vector<SpecialPropertyItemData> PropertyList(uint32_t star, const std::optional<std::string>& gongMing,
                                                    const std::string& title) const;
  int32_t CurrentIndex() const;
  // The menu handlers hold no logic of their own, so a click and a call of SelectPage from outside
  // cannot drift apart.
  void OnClickMenuLvUpBtn() { SelectPage(FaBaoNewDevelopUIPageType::LvUp); }
  void OnClickMenuQualityUpBtn() { SelectPage(FaBaoNewDevelopUIPageType::StarUp); }
  void OnClickMenuGongMingBtn() { SelectPage(FaBaoNewDevelopUIPageType::GongMing); }
  void OnClickActive();
  void OnClickLvUp();
  void OnClickQualityUp();
  void OnClickGongMing();
  void OnClickSuit();
  void OnClickLeft();
  void OnClickRight();

  // Held by value, so it cannot dangle when the data it came from is replaced. The price is that
  // it does not follow that data: after a change it is stale until it is fetched again.
  net::CSFaBaoNewEntry m_info;
  // Tells a loaded entry from the default-made one in m_info, which cannot show the difference by
  // itself.
  bool m_hasInfo = false;
  FaBaoNewDevelopUIPageType m_pageType = FaBaoNewDevelopUIPageType::LvUp;
  std::vector<FaBaoNewDevelopStar*> m_stars;
  RewardItemEx* m_itemMaterial = nullptr;
  // The level-up and star-up pages use the same row type but separate lists, as their rows hang
  // under different roots. BaseRows exposes only this one.
  std::vector<FaBaoNewPropertyValueItem*> m_lvUpList;
  std::vector<FaBaoNewSpecialPropertyValueItem*> m_specialList;
  std::vector<FaBaoNewPropertyValueItem*> m_starUpList;
  // Holds one effect at most: setting another removes the previous one first, so stepping to the
  // next treasure does not pile effects up.
  FaBaoEffectSlot m_effect;
  engine::Node* m_btnMenuGongMing = nullptr;
  engine::Node* m_goSelectLvUp = nullptr;
  engine::Node* m_goSelectQualityUp = nullptr;
  engine::Node* m_goSelectGongMing = nullptr;
  engine::Node* m_tfMenuLvUpRedNode = nullptr;
  engine::Node* m_tfMenuQualityUpRedNode = nullptr;
  engine::Node* m_tfMenuGongMingRedNode = nullptr;
  engine::ui::Image* m_imgFaBao = nullptr;
  engine::Node* m_goEffect = nullptr;
  engine::Node* m_goBattleTips = nullptr;
  engine::ui::Text* m_textTitleName = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_goStars = nullptr;
  engine::Node* m_itemStar = nullptr;
  engine::Node* m_btnSuit = nullptr;
  engine::Node* m_goPropertyContainer = nullptr;
  engine::Node* m_tfBasePropertyRoot = nullptr;
  engine::Node* m_itemBaseProperty = nullptr;
  engine::Node* m_tfSpecialPropertyRoot = nullptr;
  engine::Node* m_itemSpecialProperty = nullptr;
  engine::Node* m_goStarUpProperty = nullptr;
  engine::Node* m_tfStarUpPropertyRoot = nullptr;
  engine::Node* m_itemStarUpProperty = nullptr;
  engine::Node* m_goGongMingContainer = nullptr;
  engine::ui::Text* m_textGongMingName = nullptr;
  engine::ui::Image* m_imgGongMingIcon = nullptr;
  engine::ui::Text* m_textGongMingAddition = nullptr;
  engine::Node* m_goGongMingNoHasTips = nullptr;
  engine::Node* m_goMaterialTitle = nullptr;
  engine::ui::Text* m_textMaterialTitle = nullptr;
  engine::Node* m_tfMaterialNode = nullptr;
  engine::ui::Text* m_textMaterialCnt = nullptr;
  engine::Node* m_goActive = nullptr;
  engine::Node* m_tfActiveRedNode = nullptr;
  engine::Node* m_goLvUp = nullptr;
  engine::Node* m_tfLvUpRedNode = nullptr;
  engine::ui::Image* m_imgLvUpCurrencyIcon = nullptr;
  engine::ui::Text* m_textLvUpCurrencyNum = nullptr;
  engine::Node* m_goQualityUp = nullptr;
  engine::Node* m_tfLvQualityRedNode = nullptr;
  engine::ui::Image* m_imgQualityCurrencyIcon = nullptr;
  engine::ui::Text* m_textQualityCurrencyCnt = nullptr;
  engine::Node* m_goGongMing = nullptr;
  engine::Node* m_tfGongMingRedNode = nullptr;
  engine::Node* m_goLvMaxTips = nullptr;
  engine::Node* m_goQualityMaxTips = nullptr;
  engine::Node* m_goNoHaveTips = nullptr;
  engine::Node* m_btnLeftArrow = nullptr;
  engine::Node* m_btnRightArrow = nullptr;
};

}  // namespace LumoGame
