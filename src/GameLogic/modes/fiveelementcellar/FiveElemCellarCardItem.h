#pragma once

// One card of the cellar's floor: face down until turned, then its event (a boss, a buff, a booty, the way down,
// the final award or a spirit buff) with its picture and name. A turn flips the card; what the turn shows is
// applied at the flip's middle and end, or at once when no flip is under way.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ElementDungeon.h"

namespace engine {
class Animator;
struct AnimationEvent;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FiveElemCellarCardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "FiveElemCellarCardItem";
  static constexpr int32_t kFlipMiddle = 1;
  static constexpr int32_t kFlipEnd = 2;

  void Init(int32_t index);
  void Refresh(const net::CSWuXingDungeonEventData& event);
  void ShowContent(bool isShow);
  void StartOpenCard();
  void PlayAni(const char* trigger);
  void InitPos();

  bool IsOpen() const { return m_isOpen; }
  void SetIsOpen(bool open) { m_isOpen = open; }
  int32_t Index() const { return m_index; }
  int32_t ItemType() const { return m_itemType; }
  uint32_t ItemID() const { return m_itemID; }
  bool IsFlipping() const { return m_needVerDelayShow || m_needDelayShow; }
  // The back shown now, for tests and the window's art checks.
  const engine::ui::Image& CardBack() const { return *m_imgCardBack; }
  const engine::ui::Text& Name() const { return *m_textName; }
  const engine::ui::Text& Desc() const { return *m_textDesc; }
  bool FaceShown() const;
  bool TakenShown() const;

  void OnClickClickBtn();
  void AnimEvent(int32_t id);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  using Action = std::function<void()>;

  void OnAnimatorEvent(const engine::AnimationEvent& event);
  void OnOpenClickHandle();
  static void OnBossClickHandle();
  void RefreshBoss(bool exploring);
  // Runs `step` at the flip's middle when a flip of this turned card is under way, else at once.
  void AtMiddle(Action step);
  void AtEnd(Action step);
  void SetBack(int32_t entry, bool turned);
  void SetBuffText(const std::string& desc);

  engine::Node* m_goImgContent = nullptr;
  engine::ui::Image* m_imgContent = nullptr;
  engine::ui::Image* m_imgCard = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goParent = nullptr;
  engine::ui::Image* m_imgCardBack = nullptr;
  engine::Animator* m_animator = nullptr;
  Action m_clickEvent;
  int32_t m_index = -1;
  bool m_isOpen = false;
  int32_t m_itemType = 0;
  uint32_t m_itemID = 0;
  net::CSBootyAwardList m_awardList;
  bool m_needShowReward = false;
  bool m_needDelayShow = false;
  bool m_needVerDelayShow = false;
  std::vector<Action> m_openAniVerticalDelayEvent;
  std::vector<Action> m_openAniFinishDelayEvent;
};

}  // namespace LumoGame
