/*
 * Lists the difficulties of one god-tree map, each row with its number and its reward icons. The
 * window picks the map once, at creation, and each row looks up its booty by BootyID and makes an
 * icon for every booty entry. No event is subscribed here, so an open window does not follow a
 * change of the active map.
 */
#include "GameLogic/modes/godtree/GodTreeAwardUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/GodTree.h"

namespace LumoGame {

namespace {

constexpr int32_t kBootyGoods = 1;
constexpr float kTipOffset = -400;

}  // namespace

void GodTreeAwardItem::ScriptGenerator() {
  Bind(m_imgTop, "m_imgTop");
  Bind(m_goNormal, "m_goNormal");
  Bind(m_textNormal, "m_goNormal/m_textNormal");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemAward, "m_rectAwardParent/m_itemAward");
}

void GodTreeAwardItem::Init(const ResDef::GodTreeMapBaseConfig& row) {
  m_imgTop->SetActive(false);
  m_goNormal->SetActive(true);
  m_textNormal->SetText(std::to_string(row.Difficult));
  m_itemAward->SetActive(false);
  // Cleared first because a BootyID without rows skips the copy, and the rewards of an earlier row
  // would otherwise remain.
  m_bootyConfigs.clear();
  if (const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row.BootyID)) m_bootyConfigs = *rows;
  FillList(m_items, m_bootyConfigs.size(), &m_rectAwardParent->GetTransform(), m_itemAward,
           [&](RewardItemEx& icon, size_t i) {
             // The click handler captures this pointer by value, since the local is gone by the
             // time of the click. The table row it points to has to outlive the icon.
             const ResDef::BootyConfig* booty = m_bootyConfigs[i];
             icon.gameObject()->SetActive(true);
             icon.InitItem(static_cast<int32_t>(booty->ItemID), static_cast<int32_t>(booty->ItemCnt), kBootyGoods);
             icon.SetCallBack(lumo::Callback<void(RewardItemEx*)>(&icon, [booty](RewardItemEx*) {
               RewardItemEquip::ClickItemFunc(booty, nullptr, kTipOffset, true, false);
             }));
           });
}

std::string GodTreeAwardItem::DifficultText() const { return m_textNormal->GetText(); }

void GodTreeAwardUI::ScriptGenerator() {
  Bind(m_tfRoot, "bg/list/m_goContent");
  Bind(m_itemRow, "bg/list/m_goContent/m_itemRow");
  OnClick("bg/m_btnClose", &GodTreeAwardUI::Close);
}

void GodTreeAwardUI::OnCreate() {
  m_itemRow->SetActive(false);
  auto& cfg = GodTreeConfigMgr::Instance();
  const auto* rows = cfg.GetMapBaseConfigsByMapId(GodTreeDataMgr::Instance().CurActMapId());
  // Taken whenever the active id has no rows, so an id missing from the table is treated like no
  // active map.
  if (rows == nullptr) rows = cfg.GetMapBaseConfigsDefault();
  // Leaves an empty list, with the template already hidden.
  if (rows == nullptr || rows->empty()) return;
  FillList(m_items, rows->size(), &m_tfRoot->GetTransform(), m_itemRow, [&](GodTreeAwardItem& item, size_t i) {
    item.gameObject()->SetActive(true);
    item.Init(*(*rows)[i]);
  });
}

}  // namespace LumoGame
