#pragma once

// The tips of an item that unlocks a look: a costume (`FashionItemTipsUI`) or a transformation form
// (`HuaShenItemTipsUI`). Both show the item's facts, a preview (the dressed model, the mount or form model, or the
// worn piece in its new look), the attributes it unlocks, the fate bonds of a costume, a form's skills, where to
// get it and, from the bag, the use and jump buttons. The two differ only in their skill rows' name and in placing
// a mount skin's model.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct FashionConfig;
struct FashionUpQualityConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

class EquipDesItem;
class EquipItem;
class GoodsInfo;
class PlayerHeadItem;
class UIActorWidget;

// A skill of the form: its title, the level that unlocks it (when given) and its description.
class FashionSkillDescItem : public UIEventItem<FashionSkillDescItem> {
 public:
  void Init(const std::string& skillTitle, const std::string& skillDesc, const std::string& unLockLvl);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textSkillTitle = nullptr;
  engine::ui::Text* m_textUnlockLvl = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

class HuaShenSkillDescItem : public FashionSkillDescItem {
 public:
  static constexpr const char* kName = "HuaShenSkillDescItem";
};

class LookItemTipsUI : public UIWindow {
 public:
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag);
  // Opens the costume tips for goods that activate a costume, the form tips for a form's goods; false for others.
  static bool OpenFor(const std::shared_ptr<GoodsInfo>& info, bool costumeFromBag, bool formFromBag);
  UIActorWidget* MainActorModel() const { return m_mainActorModel; }

 protected:
  static constexpr uint32_t ACTIVE_LEVEL = 1;

  // Whether a mount skin's model takes its skeleton row's window offset.
  virtual bool PlacesMountSkin() const = 0;
  virtual void FillSkillRows(std::span<const std::pair<std::string, std::string>> skills) = 0;

  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

  engine::Node* m_tfDescContent = nullptr;
  engine::Node* m_itemSkillDescCont = nullptr;

 private:
  void ShowYuanFenText(uint32_t fashionId);
  void ShowItemInfo();
  void ShowNameAndWay(const std::string& name, const std::string& way);
  void ShowAttrs(std::span<const ResDef::ResAttrImpactData> attrs);
  void ShowCostume(uint32_t fashionId);
  void ShowForm();
  void ShowFrame();
  void ShowModleOrActiveItem(bool isModel, uint32_t modelId);
  void ShowRangeItem();
  void ShowModel();
  bool ShowSetModel();
  void ShowMountSkin(uint32_t fashionType);
  void OnClickTaoZhuang();
  void OnClickUse();
  void OnClickUseJump();

  std::shared_ptr<GoodsInfo> m_goodsInfo;
  uint32_t m_goodNum = 0;
  bool m_isFromBagClick = false;
  const ResDef::FashionConfig* m_fashionConfig = nullptr;
  const ResDef::FashionUpQualityConfig* m_fashionUpQualityConfig = nullptr;
  int32_t m_curGoodsFuncType = 0;
  float m_modelPosY = 0;
  uint32_t m_modelId = 0;
  bool m_isShowTaoZhuang = false;
  std::vector<EquipDesItem*> m_proList;
  UIActorWidget* m_mainActorModel = nullptr;
  EquipItem* m_selectEquipItem = nullptr;
  EquipItem* m_equipItem = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::Node* m_modelNode = nullptr;
  engine::Node* m_tfFashionItemNode = nullptr;
  engine::Node* m_itemActiveItem = nullptr;
  engine::Node* m_btnTaoZhuang = nullptr;
  engine::ui::Text* m_textTaoZhuang = nullptr;
  engine::ui::Text* m_textGoodName = nullptr;
  engine::ui::Image* m_imgMiddleBg = nullptr;
  engine::ui::Text* m_textGoodType = nullptr;
  engine::ui::Text* m_textGoodQuality = nullptr;
  engine::ui::Text* m_textGoodUse = nullptr;
  engine::ui::Text* m_textGoodNum = nullptr;
  engine::ui::Text* m_textActiveWay = nullptr;
  engine::Node* m_goTxtPro = nullptr;
  engine::Node* m_goTxtPetPro = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_goYuanFen = nullptr;
  engine::ui::Text* m_textYuanFen = nullptr;
  engine::Node* m_goSkillDesc = nullptr;
  engine::Node* m_goGetWay = nullptr;
  engine::ui::Text* m_textGetWay = nullptr;
  engine::Node* m_btnUseJump = nullptr;
  engine::Node* m_btnUse = nullptr;
};

template <class Row>
class LookItemTipsUITpl : public LookItemTipsUI {
 protected:
  void FillSkillRows(std::span<const std::pair<std::string, std::string>> skills) override {
    AdjustIconNum(m_skillDescGoList, skills.size(), &m_tfDescContent->GetTransform(), m_itemSkillDescCont);
    for (size_t i = 0; i < m_skillDescGoList.size(); ++i)
      m_skillDescGoList[i]->Init(skills[i].first, skills[i].second, {});
  }

 private:
  std::vector<Row*> m_skillDescGoList;
};

class FashionItemTipsUI : public LookItemTipsUITpl<FashionSkillDescItem> {
 public:
  static constexpr const char* kName = "FashionItemTipsUI";
  // Opens the tips and fills them once they exist.
  static void Open(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag);

 protected:
  bool PlacesMountSkin() const override { return true; }
};

class HuaShenItemTipsUI : public LookItemTipsUITpl<HuaShenSkillDescItem> {
 public:
  static constexpr const char* kName = "HuaShenItemTipsUI";
  static void Open(std::shared_ptr<GoodsInfo> info, uint32_t num, bool isFromBag);

 protected:
  bool PlacesMountSkin() const override { return false; }
};

}  // namespace LumoGame
