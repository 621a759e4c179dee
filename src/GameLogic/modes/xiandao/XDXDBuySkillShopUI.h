#pragma once

// The rotating level's skill shop between two shop stages: the run's attack and defence skills, the ore held and
// the price of re-rolling the offer, and the offer itself. It stays while the player buys; a re-roll or the
// continue button closes it. XianDaoPropertyDetailUI lists what the run's defence skills add to the attributes.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/XianDao.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace BattleCore {
struct LevelSkillShopEventParam;
}

namespace LumoGame {

class EquipDesItem;
class SkillInfoItem;

enum class XDXDGridType : int32_t { attackGrid = 0, defendGrid = 1 };

// One cell of the run's skills: its icon on the cell's attack or defence background.
class XDXDSkillGrid : public UIEventItem<XDXDSkillGrid> {
 public:
  static constexpr const char* kName = "XDXDSkillGrid";

  void SetInfo(XDXDGridType gridType);
  void SetSkillSpriteUI(const std::string& icon);
  void Reset();
  bool IconShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgGridBg = nullptr;
};

class XDXDBuySkillShopUI : public UIWindow {
 public:
  static constexpr const char* kName = "XDXDBuySkillShopUI";
  static constexpr size_t kAttackCells = 6;
  static constexpr size_t kOfferItems = 3;

  bool IsFixedUI() const override { return true; }
  // A new offer of the running level; the shop's stage is that of the level's current wave.
  void InitCfg(const BattleCore::LevelSkillShopEventParam* eventData);
  void InitCfg(const BattleCore::LevelSkillShopEventParam* eventData, uint32_t levelId);

  uint32_t Gid() const { return m_gid; }
  const std::vector<uint32_t>& AttackSkills() const { return m_attackSkill; }
  const std::vector<uint32_t>& DefendSkills() const { return m_defendSkill; }
  const std::vector<XDXDSkillGrid*>& AttackGrids() const { return m_attackGrids; }
  const std::vector<XDXDSkillGrid*>& DefendGrids() const { return m_defendGrids; }
  const std::vector<SkillInfoItem*>& SkillInfoItems() const { return m_skillInfoItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnLoadingDestroy() override;

 private:
  void RefreshShopConfig(uint32_t levelId);
  void CollectRunSkills();
  void ShowCurrency();
  void ShowGrids();
  void ShowOffer(const BattleCore::LevelSkillShopEventParam* eventData);
  void OnRefreshKuangShi(int64_t count);
  void OnClickRefreshBtn();
  void OnClickContinueBtn();

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAttackSkills = nullptr;
  engine::Node* m_itemAttackGrid = nullptr;
  engine::Node* m_rectDefendGrid = nullptr;
  engine::Node* m_itemDefendGird = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrencyCnt = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemSkillInfo = nullptr;
  engine::ui::Image* m_imgCurrencyIcon = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;

  uint32_t m_gid = 0;
  const ResDef::XianDaoShopConfig* m_shopConfig = nullptr;
  std::vector<uint32_t> m_attackSkill;
  std::vector<uint32_t> m_defendSkill;
  std::vector<XDXDSkillGrid*> m_attackGrids;
  std::vector<XDXDSkillGrid*> m_defendGrids;
  std::vector<SkillInfoItem*> m_skillInfoItems;
};

class XianDaoPropertyDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "XianDaoPropertyDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<EquipDesItem*>& Rows() const { return m_proList; }
  // The attribute bonuses of the run's defence skills, each buff counted once, merged by attribute.
  static ActorAttrImpactMgr GetBuffAttrList();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override { ShowProperty(); }

 private:
  void ShowProperty();

  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemProperty = nullptr;
  std::vector<EquipDesItem*> m_proList;
};

}  // namespace LumoGame
