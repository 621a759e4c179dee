/*
 * Builds the world boss award window from configuration: two tabbed pages, one for awards by rank
 * and one for awards by stage. Each page makes one row per configuration entry, and each row turns
 * its booty id into icons through WorldBossAwardIcons::Fill. The templates are switched off first
 * and the copies switched on one by one. The rank page alone also depends on the server: it shows
 * the player's own rank from stored data, asks for a fresh one, and updates its text on the rank
 * event.
 */
#include "GameLogic/modes/worldboss/WorldBossAwardUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/worldboss/WorldBossCfgMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankBandView.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/WorldBoss.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

void WorldBossAwardIcons::Fill(UIWindowBase& owner, std::vector<RewardItemEx*>& items, engine::Node& parent,
                               const engine::Node& proto, uint32_t bootyId) {
  // The rows depend on the player's level at the time of the call, so one booty id can give
  // different icons later; icons already built do not follow a level change.
  const std::vector<const ResDef::BootyConfig*> shown =
      BootyConfigMgr::Instance().GetBootyRowsForLevel(bootyId, CurrentPlayerLevel());
  // The callback borrows the local list by reference, so it must not be kept for use after this
  // function returns. The caller's items vector holds the icons between calls.
  owner.FillList(items, shown.size(), &parent.GetTransform(), &proto, [&shown](RewardItemEx& icon, size_t i) {
    icon.gameObject()->SetActive(true);
    icon.InitItem(shown[i]);
    icon.ActiveName(false);
    // Item and count are given to the icon's default callback separately from InitItem, from the
    // same row.
    icon.SetDefalutCB(shown[i]->ItemID, shown[i]->ItemCnt);
  });
}

// ---- Rows

void WorldBossRankAwardPageItem::ScriptGenerator() {
  Bind(m_imgTop, "m_imgTop");
  Bind(m_goNormal, "m_goNormal");
  Bind(m_textNormal, "m_goNormal/m_textNormal");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_goTemplate, "m_goTemplate");
}

void WorldBossRankAwardPageItem::Init(const ResDef::WorldBossRankBootyConfig& row) {
  // The template lies inside the row itself, so without this it would show up as an extra icon
  // beside the real ones.
  m_goTemplate->SetActive(false);
  ShowRankBand(*m_imgTop, *m_goNormal, *m_textNormal, row.RankMin, row.RankMax);
  WorldBossAwardIcons::Fill(*this, m_items, *m_rectAwardParent, *m_goTemplate, static_cast<uint32_t>(row.BootyID));
}

void WorldBossLevelAwardItem::ScriptGenerator() {
  Bind(m_textLevel, "m_textLevel");
  Bind(m_goCurLevel, "m_goCurLevel");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_goTemplate, "m_goTemplate");
}

void WorldBossLevelAwardItem::Init(const ResDef::WorldBossStageBootyConfig& row) {
  m_goTemplate->SetActive(false);
  m_textLevel->SetText(std::to_string(row.Stage));
  // The stage just defeated: the current one once every boss is down, else the one before it.
  const WorldBossState& boss = WorldBossState::Instance();
  const int32_t stage = boss.CurWorldBossStage();
  // At current stage 5 with a boss still standing, row 4 is marked, since 4 + 1 is 5; once all are
  // down, row 5 is. At stage 1 with a boss standing, only a row for stage 0 could match, so
  // normally none is marked.
  m_goCurLevel->SetActive(boss.IsKillAllBoss() ? row.Stage == stage : row.Stage + 1 == stage);
  WorldBossAwardIcons::Fill(*this, m_items, *m_rectAwardParent, *m_goTemplate, static_cast<uint32_t>(row.BootyID));
}

// The answer is read back from the marker node, so it means something only after Init has set it.
bool WorldBossLevelAwardItem::IsCurLevel() const { return m_goCurLevel->ActiveSelf(); }

// ---- Pages

void WorldBossRankAwardPage::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_goTemplate, "m_goTemplate");
  Bind(m_textRank, "m_textRank");
}

void WorldBossRankAwardPage::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &WorldBossRankAwardPage::OnPlayerRankChangedByType);
}

void WorldBossRankAwardPage::OnCreate() {
  m_goTemplate->SetActive(false);
  // The rows appear in the order of the configuration list. Each Init reads its entry into texts
  // and icons, so the list can go when this method ends.
  const auto rows = WorldBossCfgMgr::Instance().WorldBossRankList();
  FillList(m_items, rows.size(), &m_rectAward->GetTransform(), m_goTemplate,
           [&rows](WorldBossRankAwardPageItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.Init(rows[i]);
           });
  // Shows the rank already known, or the label for no rank, so that the text is filled while the
  // request below is still on its way.
  OnPlayerRankChangedByType(static_cast<net::CSRankIDCommonList>(kWorldBossBoard));
  PlayerRankNetMgr::Instance().PlayerRankReq(kWorldBossBoard, 1);
}

void WorldBossRankAwardPage::OnPlayerRankChangedByType(net::CSRankIDCommonList type) {
  // The event carries the type of the board that changed; changes to other boards must not touch
  // this text.
  if (static_cast<int32_t>(type) != kWorldBossBoard) return;
  const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kWorldBossBoard);
  // Missing own data and a ranking of 0 both count as unranked: a ranking of 12 shows "12", while
  // 0 shows the label.
  m_textRank->SetText(self != nullptr && self->Ranking != 0 ? std::to_string(self->Ranking)
                                                            : G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

void WorldBossLevelAwardPage::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_goTemplate, "m_goTemplate");
}

void WorldBossLevelAwardPage::OnCreate() {
  m_goTemplate->SetActive(false);
  // Everything here comes from configuration and WorldBossState at creation. The page listens to
  // no event, so the marked stage stays as it was when the rows were built.
  const auto rows = WorldBossCfgMgr::Instance().WorldBossStageBootyList();
  FillList(m_items, rows.size(), &m_rectAward->GetTransform(), m_goTemplate,
           [&rows](WorldBossLevelAwardItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.Init(rows[i]);
           });
}

// ---- Window

void WorldBossAwardUI::ScriptGenerator() {
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_tfPageNode, "m_tfPageNode");
  Bind(m_itemTabItem, "TemplateTabItem/m_itemTabItem");
  OnClick("m_btnClose", &WorldBossAwardUI::Close);
}

void WorldBossAwardUI::OnCreate() {
  m_itemTabItem->SetActive(false);
  // The manager gets the tab container, the page container and this window, and must exist before
  // any page is bound.
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfPageNode->GetTransform(), this);
  m_switchPageMgr->BindChildPage<WorldBossRankAwardPage>(kRankTab, TextDefine::ID_LABEL_WORLD_BOSS_TAB_RANK_AWARD);
  m_switchPageMgr->BindChildPage<WorldBossLevelAwardPage>(kStageTab, TextDefine::ID_LABEL_WORLD_BOSS_TAB_LEVEL_AWARD);
  // Both pages are bound to their tab keys before the tabs are made from the template, so a
  // further page belongs above this call.
  m_switchPageMgr->CreatTabByPrefab<WelfareTabItem>(kRankTab, m_itemTabItem, false);
}

}  // namespace LumoGame
