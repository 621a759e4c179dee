/*
 * Declares the list window, its row widget and the description panel. The window keeps the list of
 * configs and gives each row a config pointer and a callback. The row handles learning by itself
 * and reports taps through the callback, so it needs no link to the window's type. InitUI has to
 * be called with a sect id before there is anything to list.
 */
#pragma once

// The martial arts a sect teaches, each with the office needed to learn it; a member whose office allows learns
// it here, and a tap on a row opens its description beside it.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiWuXueConfig;
}  // namespace ResDef

namespace LumoGame {

class WuXueEquipItem;

class MenPaiGongFaUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiGongFaUIItem";

  void UpdataItem(const ResDef::MenPaiWuXueConfig* config);
  void SetCallback(std::function<void(MenPaiGongFaUIItem&)> cb) { m_cb = std::move(cb); }
  const ResDef::MenPaiWuXueConfig* Config() const { return m_cfgCache; }
  // Asks the player data on each call, so it stays right without a refresh of the row.
  bool Learned() const;
  void OnClickLearnBtn();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnActiveResult(bool success);

  WuXueEquipItem* m_itemWuXueEquip = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Text* m_textOffice = nullptr;
  engine::Node* m_goLearned = nullptr;
  engine::Node* m_btnLearn = nullptr;
  engine::Node* m_itemGongfaRed = nullptr;
  // Points to config data the row does not own. It is null until the first UpdataItem with a
  // config, and a later null argument leaves it unchanged.
  const ResDef::MenPaiWuXueConfig* m_cfgCache = nullptr;
  std::function<void(MenPaiGongFaUIItem&)> m_cb;
  // True from this row's study request until the next result event.
  bool m_isActive = false;
};

class MenPaiGongFaTipsUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiGongFaTipsUI";

  void Fill(const ResDef::MenPaiWuXueConfig& config);

 protected:
  void ScriptGenerator() override;

 private:
  WuXueEquipItem* m_itemWuXueEquip = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textType = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
};

class MenPaiGongFaUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiGongFaUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void InitUI(uint32_t menpaiId);
  const std::vector<MenPaiGongFaUIItem*>& Items() const { return m_items; }
  void ClickItem(MenPaiGongFaUIItem& item);
  bool TipsShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshList();

  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemGongFa = nullptr;
  // The node m_gongFaTips is built on, kept to show, hide and move the panel.
  engine::Node* m_itemWuXueTips = nullptr;
  MenPaiGongFaTipsUI* m_gongFaTips = nullptr;
  // Filled by InitUI and reused by RefreshList, so a data event redraws without another config
  // lookup.
  std::vector<const ResDef::MenPaiWuXueConfig*> m_dataCache;
  std::vector<MenPaiGongFaUIItem*> m_items;
};

}  // namespace LumoGame
