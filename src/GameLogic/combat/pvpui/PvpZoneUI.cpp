/*
 * Lists the worlds of an area in groups of two. BindMemberProperty copies the world ids and then
 * starts the list, which asks OnGetItemByIndex for one group at a time. Each group works out its
 * two worlds from its index and hands them to its item widgets. The ids must be in place before
 * the list starts, because the callback reads them.
 */
#include "GameLogic/combat/pvpui/PvpZoneUI.h"

#include <string>

#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void PvpZoneUIItem::ScriptGenerator() {
  Bind(m_textSort, "m_textSort");
  Bind(m_textName, "m_textName");
}

void PvpZoneUIItem::SetWorld(int32_t worldId) {
  // The id itself is the number in the label. The name below falls back to the id in digits when
  // the world is unknown.
  m_textSort->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_PVP_ZONE_SERVER, {worldId}));
  const WorldInfo* world = DataCenterSys::Instance().DirMgr().GetWorldInfo(worldId);
  m_textName->SetText(world ? world->name : std::to_string(worldId));
}

// Exactly two world widgets, made from the group's own template.
void PvpZoneUIItemGroup::ScriptGenerator() {
  engine::Node* proto = nullptr;
  engine::Node* parent = nullptr;
  Bind(parent, "m_tfChildNode");
  Bind(proto, "m_tfChildNode/m_itemZone");
  // The template is only a source for copies; left active, it would appear beside them as an extra
  // entry.
  proto->SetActive(false);
  for (auto& item : m_items) item = CreateWidgetByPrefab<PvpZoneUIItem>(*proto, &parent->GetTransform(), true);
}

void PvpZoneUIItemGroup::SetWorlds(const std::vector<int32_t>& worlds, int32_t index) {
  for (size_t slot = 0; slot < COUNT_IN_GROUP; ++slot) {
    // Group 2 covers positions 4 and 5. With five worlds, position 4 is shown and position 5 is
    // hidden.
    const size_t at = static_cast<size_t>(index) * COUNT_IN_GROUP + slot;
    PvpZoneUIItem* item = m_items[slot];
    if (!item) continue;
    // Set on every call in both directions, since a reused group may still show or hide slots for
    // its earlier index.
    item->Show(at < worlds.size());
    if (at < worlds.size()) item->SetWorld(worlds[at]);
  }
}

void PvpZoneUI::ScriptGenerator() {
  Bind(m_textTitle, "ImageBg/ImageTitle/m_textTitle");
  Bind(m_itemZoneDroup, "m_goScrollRect/Viewport/m_tfContent/m_itemZoneDroup");
  OnClick("ImageBg/m_btnClose", &PvpZoneUI::Close);
}

void PvpZoneUI::BindMemberProperty() {
  const PvpDataMgr& data = PvpDataMgr::Instance();
  m_textTitle->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_PVP_TITLE_ZONE, {data.GetCurPvpAreaID()}));
  // Has to come before InitListView, which may ask for groups at once.
  m_worlds = data.GetAreaInfoList();
  m_list = CreateWidget<PvpZoneUIList>("m_goScrollRect");
  m_list->LoopRectView()->InitListView(kOpenEndedCount, {this, &PvpZoneUI::OnGetItemByIndex});
}

// A null item ends the open-ended list after the last group.
engine::Node* PvpZoneUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0) return nullptr;
  // With five worlds, index 2 starts at position 4 and is built, while index 3 would start at 6
  // and gets null. Widening before the multiplication keeps a large index from overflowing int.
  if (static_cast<size_t>(index) * PvpZoneUIItemGroup::COUNT_IN_GROUP >= m_worlds.size()) return nullptr;
  PvpZoneUIItemGroup* group = m_list->CreateItem(*m_itemZoneDroup);
  if (!group) return nullptr;
  group->UpdateItem(index);
  group->SetWorlds(m_worlds, index);
  return group->gameObject();
}

}  // namespace LumoGame
