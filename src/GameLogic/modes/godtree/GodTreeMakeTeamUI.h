/*
 * Declares the panel and the two cell types it drives. The panel creates the cells and passes
 * itself to them through initMgr; the cells keep that pointer and use it to be moved under the
 * right seat. Build and skill cells share the same outline, with an own mark, a teammate setter
 * and a click handler, but have no common base beyond UIWindowWidget, so a change to the seat rule
 * has to be made in both.
 */
#pragma once

// The co-op team of the god-tree window: the level page's team panel, where every seat also shows that player's
// build (a ShenJi model) and god-tree skill. The own build and skill cells open their selection windows.

#include <cstdint>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class UIActorSkeletonWidget;
struct TeammateData;

class GodTreeBuildItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GodTreeBuildItem";

  void IsSelf(bool show);
  bool Self() const { return m_isSelf; }
  // For the player's own ShenJi, looked up in the player's data; SetShenJi below takes ids from a
  // teammate record and reads config rows.
  void SetSelfShenJi(uint32_t shenJiId);
  void SetShenJi(uint32_t shenJiId, uint32_t shenJiRefitId);
  void SetModel(uint32_t modelId);
  void SetTeammateData(const TeammateData* data, int32_t seatindex, engine::Vec3 offset);
  void initMgr(LevelPageMakeTeamUI* teamMgr) { m_teamMgr = teamMgr; }
  // The last id given to SetModel, which may still be loading; 0 means no model.
  uint32_t ModelId() const { return m_modelId; }
  void OnClick();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::Node* m_rectModel = nullptr;
  engine::Node* m_goSelf = nullptr;
  bool m_isSelf = false;
  uint32_t m_modelId = 0;
  UIActorSkeletonWidget* m_mainModel = nullptr;
  LevelPageMakeTeamUI* m_teamMgr = nullptr;
  // The offset from the latest SetTeammateData call, passed on when the cell is moved.
  engine::Vec3 m_vector3{0, 0, 0};
};

class GodTreeSkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GodTreeSkillItem";

  void IsSelf(bool show);
  bool Self() const { return m_isSelf; }
  void SetBgShow(bool isShow);
  bool BgShown() const;
  // Unlike the build cell's version this also hides the background, so it belongs before any skill
  // is set.
  void initMgr(LevelPageMakeTeamUI* teamMgr);
  void SetSkill(uint32_t skillId);
  void SetTeammateData(const TeammateData* data, int32_t seatindex, engine::Vec3 offset);
  void OnClick();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::Node* m_goSkillBg = nullptr;
  engine::ui::Image* m_imgSkillIcon = nullptr;
  engine::Node* m_goSelf = nullptr;
  engine::Vec3 m_vector3{0, 0, 0};
  bool m_isSelf = false;
  LevelPageMakeTeamUI* m_teamMgr = nullptr;
};

class GodTreeMakeTeamUI : public LevelPageMakeTeamUI {
 public:
  static constexpr const char* kName = "GodTreeMakeTeamUI";

  void RefreshTeammate(int32_t state) override;
  // Runs through the invite seats; the own cells are moved by RefreshTeammate.
  void RefreshInviteTeammate(int32_t state) override;
  // Moves `tsf` under seat `index` at `offset`.
  void SetSeatIndex(int32_t index, engine::Transform* tsf, engine::Vec3 offset);
  void CreatSelfBuildModel();
  void CreatSelfSkill();

  GodTreeBuildItem* SelfBuild() const { return m_godTreeBuildItem; }
  GodTreeSkillItem* SelfSkill() const { return m_godTreeSkillItem; }
  const std::vector<GodTreeBuildItem*>& InviteBuilds() const { return m_teamInviteBuildItems; }
  const std::vector<GodTreeSkillItem*>& InviteSkills() const { return m_teamInviteSkillItems; }
  size_t VisibleSeats() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* m_buildItem = nullptr;
  engine::Node* m_skillItem = nullptr;
  GodTreeBuildItem* m_godTreeBuildItem = nullptr;
  GodTreeSkillItem* m_godTreeSkillItem = nullptr;
  std::vector<GodTreeBuildItem*> m_teamInviteBuildItems;
  std::vector<GodTreeSkillItem*> m_teamInviteSkillItems;
  // Only the seats found in the layout, in ascending number; the two cell lists above are read
  // with the same index.
  std::vector<engine::Node*> m_inviteSeats;
  // These offsets take effect only for nodes without a RectTransform; SetSeatIndex leaves the
  // others at their template position.
  engine::Vec3 m_personOffsetVector{0, 0, 0};
  engine::Vec3 m_buildOffsetVector{-100, 100, 0};
  engine::Vec3 m_skillOffsetVector{0, -180, 0};
};

}  // namespace LumoGame
