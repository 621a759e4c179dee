/*
 * Declares a sliding page and the items it lists. Each item points at one table row and works out
 * its lock from it, while the page owns the open state, the cool-down and the timers behind both.
 * Taps on items are handled by the page, so an item never sends anything itself.
 */
#pragma once

// The expression panel of multi-player battles: the player shows an animated expression above their character,
// unlocks paid expressions, and waits a cool-down between two.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/PlayerLevel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RichTextItem;

class BattleEmojiPageItem : public UIEventItem<BattleEmojiPageItem> {
 public:
  static constexpr const char* kName = "BattleEmojiPageItem";
  static constexpr float kFrameSeconds = 0.06f;

  // Keeps the address, not a copy: the row has to outlive the item or be replaced by another
  // SetData.
  void SetData(const ResDef::MultiplayerExpressionConfig& row) { m_data = &row; }
  const ResDef::MultiplayerExpressionConfig* Data() const { return m_data; }
  void UpdateInfo();
  bool IsLocked() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  RichTextItem* m_richTextEmoji = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Text* m_textLockTip = nullptr;
  const ResDef::MultiplayerExpressionConfig* m_data = nullptr;
};

class BattleEmojiPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleEmojiPage";
  static constexpr float kClosedX = 375;
  // Local x positions: opening moves the page 290 units to the left, from 375 to 85, and y stays
  // the same.
  static constexpr float kOpenX = 85;
  static constexpr float kY = -70;
  static constexpr float kMoveSeconds = 0.15f;

  void OnClickEmojiBtn();
  void SetBtnImg();
  void ClosePage();
  void OnClickEmojiItem(BattleEmojiPageItem* item);

  bool IsShow() const { return m_isShow; }
  bool IsCd() const { return m_isCd; }
  const std::vector<BattleEmojiPageItem*>& Items() const { return m_listEmojiItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnVisible() override;
  void OnHidden() override;
  void OnDestroy() override;

 private:
  void Reset();
  void ShowClosed();
  void BuildItems();
  void EndCd();
  void ShowEmoji(const ResDef::MultiplayerExpressionConfig& row);
  void UnlockByItems(const ResDef::MultiplayerExpressionConfig& row);
  void UnlockByCurrency(const ResDef::MultiplayerExpressionConfig& row);

  engine::Node* m_btnEmoji = nullptr;
  engine::ui::Image* m_imgBtnState = nullptr;
  engine::Node* m_tfEmojiPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemEmoji = nullptr;
  std::vector<BattleEmojiPageItem*> m_listEmojiItem;
  // Flips at the start of a slide, not at its end, so during the closing slide it is already false
  // while the panel is still visible.
  bool m_isShow = false;
  // Set only when an expression is sent; cleared by m_cdTimer or by a reset of the page.
  bool m_isCd = false;
  float m_cdTime = 0;
  GameTimerPtr m_cdTimer;
  // Hides the panel once the closing slide is over; must be cancelled before the panel is opened
  // again.
  GameTimerPtr m_hideTimer;
};

}  // namespace LumoGame
