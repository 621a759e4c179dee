#pragma once

// What the reward rows of the PvP windows share: a title, a progress bar with its text, the get button with its
// label or the claimed mark, and the row's reward icons.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
namespace net {
struct CSBootyAwardList;
}

namespace LumoGame {

class AchieveAwardItem;

class PvpAwardRow : public UIWindowWidget {
 public:
  struct State {
    std::string title;
    bool isGet = false;
    bool canGet = false;
    bool showBar = false;
    int64_t count = 0;
    int64_t target = 0;
  };

  bool CanGet() const { return m_state.canGet; }

 protected:
  void ScriptGenerator() override;
  void Fill(State state, const net::CSBootyAwardList& awards, bool defaultAniOff);
  virtual void OnGetClick() = 0;

 private:
  void OnGetPressed();

  State m_state;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  std::vector<AchieveAwardItem*> m_rewards;
};

// The reward icons of an entry, from the row's icon template.
void FillAwardIcons(UIWindowBase& owner, std::vector<AchieveAwardItem*>& icons, engine::Node& parent,
                    engine::Node& proto, const net::CSBootyAwardList& awards, bool defaultAniOff);

}  // namespace LumoGame
