#pragma once

// The formation list: every formation that may be seen, two to a row, with its icon, name, stars, fight value,
// lock condition and red point. A held formation opens its enhance window; one that can be activated is activated.
// The window publishes the held formations in table order for the enhance window's arrows.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Formation.h"
#include "GameProto/res/MartialArt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;
class UIEffectSortingLayer;

// One star: lit or dark.
class ZhenFaItemStar : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaItemStar";
  void SetLight(bool light);
  bool IsLight() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_imgLight = nullptr;
  engine::Node* m_imgDark = nullptr;
};

// A row of stars made from a template: as many as the formation's highest star, the reached ones lit.
class ZhenFaStarGroup {
 public:
  ZhenFaStarGroup(UIWindowBase& owner, engine::Node& parent, engine::Node& starTemplate)
      : m_owner(owner), m_parent(parent), m_itemStar(starTemplate) {}
  void Init(uint32_t maxStar, uint32_t curStar);
  const std::vector<ZhenFaItemStar*>& Stars() const { return m_stars; }

 private:
  UIWindowBase& m_owner;
  engine::Node& m_parent;
  engine::Node& m_itemStar;
  std::vector<ZhenFaItemStar*> m_stars;
};

class ZhenFaSelectItem : public UIEventItem<ZhenFaSelectItem> {
 public:
  static constexpr const char* kName = "ZhenFaSelectItem";
  using ClickCallback = std::function<void(uint32_t)>;

  void Init(uint32_t zhenFaId, ClickCallback callback);
  void RefreshView();
  uint32_t ZhenFaId() const { return m_zhenFaId; }
  bool RedShown() const;
  bool LockShown() const;
  bool PowerShown() const;
  const ZhenFaStarGroup* StarGroup() const { return m_starGroup.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void SetGray(bool isLock);
  void ShowWakeUpEffect(uint32_t wakeUpLevel);
  void DestroyEffect();
  void OnClickItem();

  uint32_t m_zhenFaId = 0;
  const ResDef::ZhenFaBaseConfig* m_config = nullptr;
  ClickCallback m_callback;
  UIEffectGo* m_effectGo = nullptr;
  UIEffectSortingLayer* m_effectSortingLayer = nullptr;
  std::unique_ptr<ZhenFaStarGroup> m_starGroup;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgNameBg = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goPower = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_goLockCondition = nullptr;
  engine::ui::Image* m_imgLock = nullptr;
  engine::ui::Text* m_textUnLock = nullptr;
  engine::Node* m_goRedPoint = nullptr;
};

// A row of cells, one per child of its "itemRoot" node.
class ZhenFaSelectItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaSelectItemGroup";
  int32_t Count() const { return static_cast<int32_t>(m_zhenFaSelectItemList.size()); }
  ZhenFaSelectItem* GetItem(int32_t i) const;
  void ShowItem(int32_t i);
  void HideItem(int32_t i);

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<ZhenFaSelectItem*> m_zhenFaSelectItemList;
};

class ZhenFaSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaSelectUI";
  static constexpr int32_t kCellsPerRow = 2;

  bool IsFullScreen() const override { return true; }
  const std::vector<ZhenFaSelectItemGroup*>& Rows() const { return m_rows; }
  ZhenFaSelectItem* CellOf(uint32_t zhenFaId) const;
  bool SkipShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnDataChange();
  void RebuildData();
  void RefreshList();
  void OnClickZhenFa(uint32_t zhenFaId);
  void OnNewZhenFaActive(uint32_t zhenFaId);
  void EndActivation();
  void OnClickDetail();

  std::vector<const ResDef::ZhenFaBaseConfig*> m_zhenFaBaseConfigList;
  std::vector<const ResDef::ZhenFaBaseConfig*> m_showList;
  std::vector<ZhenFaSelectItemGroup*> m_rows;
  GameTimerPtr m_updateAnimTimer;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGroup = nullptr;
  engine::Node* m_btnSkipAnim = nullptr;
};

}  // namespace LumoGame
