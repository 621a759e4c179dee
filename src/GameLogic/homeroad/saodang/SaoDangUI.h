/*
 * Declares the window that sends sweep requests and shows their rewards as they come in. A button
 * press clears the old results and sends one request per run; each answer is stored in
 * SaoDangDataMgr, whose refresh event brings SetPanel to rebuild the blocks, and the Reveal
 * coroutine then switches them on. No new sweep starts while runs are still pending.
 */
#pragma once

// The sweep window: a block of rewards per sweep run, revealed one after another, and the sweep-once and
// sweep-all buttons for the level chosen on the chapter page.

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Ref.h"

namespace engine::ui {
class Text;
}
namespace net {
struct CSBootyAwardList;
}

namespace LumoGame {

class AchieveAwardItem;

class SaoDangUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SaoDangUIItem";

  void SetValue(size_t index, const net::CSBootyAwardList& awards);
  engine::Node* GetAnimation() const { return m_goAnimatin; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goAnimatin = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  std::vector<AchieveAwardItem*> m_resPanels;
};

class SaoDangUI : public UIWindow {
 public:
  static constexpr const char* kName = "SaoDangUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<SaoDangUIItem*>& Items() const { return m_saoDangUIItems; }
  int32_t MaxSaoDangCount() const { return m_maxSaoDangCount; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetPanel();
  void ShowEmptyHint(bool empty);
  void StartSaoDang(int32_t runs);
  bool CanSweepSelected() const;
  void OnSaoOne() { StartSaoDang(1); }
  void OnSaoAll() { StartSaoDang(m_maxSaoDangCount); }
  // Static and given a Ref, so the coroutine can notice after each wait that the window is gone
  // and end.
  static engine::Task Reveal(lumo::Ref<SaoDangUI> window);

  int32_t m_selectDifficultType = 0;
  // Holds a level id: it is copied from CurSelectLevelId and looked up as a level.
  uint32_t m_selectChapterID = 0;
  int32_t m_saoDangCount = 1;
  // Stays 10 when the configured maximum is zero or less.
  int32_t m_maxSaoDangCount = 10;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  engine::ui::Text* m_textEmpty = nullptr;
  std::vector<SaoDangUIItem*> m_saoDangUIItems;
  std::optional<GameCoroutine> m_reveal;
};

}  // namespace LumoGame
