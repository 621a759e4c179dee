#pragma once

// Presents newly obtained pets one at a time: the name in its grade's colour, the model and the skills. A tap on
// the window shows the next queued pet, or closes it when none is left.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ChongWuInfo;
class ChongWuSkillItem;
class ItemConfigData;
class UIActorWidget;

class ChongWuCatchResultUI : public UIWindowTpl<ChongWuCatchResultUI> {
 public:
  static constexpr const char* kName = "ChongWuCatchResultUI";

  void Init(const net::CSBootyAwardList& rewards, int32_t count);
  void InitByPetID(uint32_t petId);
  const ChongWuInfo* Shown() const { return m_info.get(); }
  size_t Queued() const { return m_goodsInfos.size(); }

 protected:
  void ScriptGenerator() override;

 private:
  void RefreshData(const ItemConfigData& item);
  void Present(uint32_t petId);
  void ShowModel(uint32_t modelId);
  void SetSkillInfo();
  void OnClickMaskTipsBtn();

  std::deque<std::shared_ptr<ItemConfigData>> m_goodsInfos;
  std::vector<ChongWuSkillItem*> m_skillItemsList;
  std::unique_ptr<ChongWuInfo> m_info;
  UIActorWidget* m_mainPetModel = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfSkillItemContent = nullptr;
  engine::Node* m_itemSkillInfo = nullptr;
};

}  // namespace LumoGame
