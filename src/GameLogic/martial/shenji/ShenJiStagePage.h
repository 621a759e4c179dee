#pragma once

// The stage page of the ShenJi window: the current stage, how long the ShenJi stays in battle now and at the next
// stage, what the stage gives the ShenJi and the role, the cost of the next stage and the stage button.

#include <cstdint>
#include <vector>

#include "GameLogic/martial/shenji/ShenJiBasePage.h"

namespace LumoGame {

class ShenJiStagePage : public ShenJiPageBase {
 public:
  static constexpr const char* kName = "ShenJiStagePage";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshCurrentChildPage() override;
  void RefreshUI();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void RefreshBaseInfo();
  void RefreshSJAttr();
  void RefreshWJAttr();
  void RefreshLimit();
  void OnClickStageBtn();
  const ResDef::ShenJiUpStarConfig* NextRow() const;

  std::vector<ShenJiAttrItemEx*> m_myAttrItems;
  engine::ui::Text* m_textStage = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_goNextTime = nullptr;
  engine::ui::Text* m_textNextTime = nullptr;
  engine::Node* m_btnStage = nullptr;
};

}  // namespace LumoGame
