/*
 * Holds the window's state around one pet ID, which outlives the pet state it leads to. The pages
 * refresh through Init, so a caller that opens the window has to pass the ID there before anything
 * about a pet can show.
 */
#pragma once

// The window in which one pet is developed: its model, coloured name, level and fight value, the reset button,
// and the level, quality and skin pages behind three tabs with their red points.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ChongWuHuanHuaUI;
class ChongWuInfo;
class ChongWuLvQualityUI;
class ChongWuLvUpUI;
class UIActorWidget;

enum class DevelopTypePage : int32_t { LvUpgrade = 0, LvQuality = 1, HuanHua = 2 };

// Until Init has found a pet, m_info is null, and the click and model handlers test for that.
class ChongWuDevelopUI : public UIWindowTpl<ChongWuDevelopUI> {
 public:
  static constexpr const char* kName = "ChongWuDevelopUI";

  bool IsFullScreen() const override { return true; }

  void Init(uint32_t petId);
  // Runs the whole of Init for the same pet, which also fetches the state anew.
  void RefreshData() { Init(m_petId); }
  void ShowPage(DevelopTypePage page);
  DevelopTypePage TypePage() const { return m_typePage; }
  const ChongWuInfo* Info() const { return m_info; }
  ChongWuHuanHuaUI* HuanHuaPage() const { return m_chongWuHuanHuaUi; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void ShowModel();
  void SetModelInfo();
  void UpdateModel(uint32_t modelId);
  void SetInfo();
  void RefreshRedNoteData();
  void OnClickHuanHua();
  void OnDataUpdate() { RefreshData(); }

  // Not owned: ChongWuDataMgr holds the state and drops it in its Reset. m_petId is what survives,
  // so look the pointer up again after a pet push.
  const ChongWuInfo* m_info = nullptr;
  uint32_t m_petId = 0;
  // Written by ShowPage alone; Init and UpdateModel read it to choose between the pet's own model
  // and a previewed one.
  DevelopTypePage m_typePage = DevelopTypePage::LvUpgrade;
  // The pages and the model widget are null until ScriptGenerator has created them.
  ChongWuLvUpUI* m_chongWuLvUpUi = nullptr;
  ChongWuHuanHuaUI* m_chongWuHuanHuaUi = nullptr;
  ChongWuLvQualityUI* m_chongWuLvQualityUi = nullptr;
  UIActorWidget* m_mainPetModel = nullptr;

  engine::Node* m_goTopCantainer = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  engine::ui::Text* m_textTitleName = nullptr;
  engine::Node* m_itemLvUpPart = nullptr;
  engine::Node* m_itemLvQuality = nullptr;
  engine::Node* m_itemHuanHuaPart = nullptr;
  engine::Node* m_goLvUpDetailedInfo = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_goSelectLvUp = nullptr;
  engine::Node* m_goSelectQualityUp = nullptr;
  engine::Node* m_goSelectHuanHua = nullptr;
  engine::Node* m_tfLvUpRedNode = nullptr;
  engine::Node* m_tfQualityUpRedNode = nullptr;
  engine::Node* m_tfHuanHuapRedNode = nullptr;
};

}  // namespace LumoGame
