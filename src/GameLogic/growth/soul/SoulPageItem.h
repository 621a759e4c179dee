#pragma once

// A soul row of the mount and wing soul pages: the item with its held count, the attributes the used items give
// (an awakening soul shows them in its own block), and the used count against the limit.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameProto/res/TextDefine.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct SoulBaseConfig;
}

namespace LumoGame {

class HorseMainUISoulPageItemAttr;
class ProgressBarUI;
class RewardItemEx;

class SoulPageItem : public UILoopItemWidget {
 public:
  // Feeds one item to the soul when it is held; else the item's tips when no shop sells it, else a tip.
  static void OnClickSoul(int32_t soulId, int32_t itemId);

 protected:
  void ScriptGenerator() override;
  // `percentName` is the text before an awakening soul's percentage attribute.
  void Fill(const ResDef::SoulBaseConfig& row, int32_t used, int32_t limit, ResDef::TextDefine percentName);

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textLevel = nullptr;

 private:
  RewardItemEx* m_rewardItem = nullptr;
  std::vector<HorseMainUISoulPageItemAttr*> m_attrItems;
  ProgressBarUI* m_progressUI = nullptr;
  engine::Node* m_goAttr3 = nullptr;
  engine::Node* m_goPresent = nullptr;
  engine::Node* m_goNum = nullptr;
  engine::ui::Text* m_textNamePrecent = nullptr;
  engine::ui::Text* m_textValPrecent = nullptr;
  engine::ui::Text* m_textNameNum = nullptr;
  engine::ui::Text* m_textValNum = nullptr;
};

}  // namespace LumoGame
