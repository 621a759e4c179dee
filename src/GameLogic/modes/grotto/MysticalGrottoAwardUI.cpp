/*
 * Fills a window with two tabs of grotto rewards, one by rank and one by tier. The window's
 * OnCreate binds the pages to a SwitchPageMgr; a page's OnCreate reads its rows from
 * MysticalGrottoConfigMgr and fills a list of row items, whose SetValue in turn fills a list of
 * reward icons. The rewards come from config, so a request is sent just for the rank board, and
 * its answer reaches the page as an event. Templates are switched off, and what is made from them
 * is switched on while filling.
 */
#include "GameLogic/modes/grotto/MysticalGrottoAwardUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankBandView.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kGrottoRankBoard = net::CSRankIDCommonList::RANKID_PLAYER_MYSTICAL_GROTTO;
// These ids tie a page to its tab, so a page has to be bound and opened under the same one.
constexpr int32_t kRankTab = 0;
constexpr int32_t kTierTab = 1;

// Rows are picked by the current player's level, so the same booty id can show different icons to
// different players. An id with no fitting row gives an empty list and so a reward row without
// icons.
std::vector<const ResDef::BootyConfig*> FittingRows(int32_t bootyId) {
  return BootyConfigMgr::Instance().GetBootyRowsForLevel(static_cast<uint32_t>(bootyId), CurrentPlayerLevel());
}

}  // namespace

// ---- rank rewards

void MysticalGrottoRankAwardPageItem::ScriptGenerator() {
  Bind(m_imgTop, "m_imgTop");
  Bind(m_goNormal, "m_goNormal");
  Bind(m_textNormal, "m_goNormal/m_textNormal");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_goTemplate, "m_goTemplate");
}

void MysticalGrottoRankAwardPageItem::SetValue(const ResDef::MysticalGrottoRankBootyConfig& row) {
  m_goTemplate->SetActive(false);
  ShowRankBand(*m_imgTop, *m_goNormal, *m_textNormal, row.RankMin, row.RankMax);
  const std::vector<const ResDef::BootyConfig*> rows = FittingRows(row.BootyID);
  // The callback captures rows by reference, so it has to run before SetValue returns; the same
  // holds for the other lists filled here.
  FillList(m_items, rows.size(), &m_rectAwardParent->GetTransform(), m_goTemplate, [&](RewardItemEx& icon, size_t i) {
    icon.gameObject()->SetActive(true);
    icon.InitItem(rows[i]);
    icon.SetDefalutCB(rows[i]->ItemID, 1);
  });
}

std::string MysticalGrottoRankAwardPageItem::RangeText() const { return m_textNormal->GetText(); }
bool MysticalGrottoRankAwardPageItem::ShowsBadge() const { return m_imgTop->GetNode().ActiveSelf(); }

void MysticalGrottoRankAwardPage::ScriptGenerator() {
  Bind(m_rectAward, "m_rectAward");
  Bind(m_goTemplate, "m_goTemplate");
  Bind(m_textRank, "m_textRank");
}

void MysticalGrottoRankAwardPage::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &MysticalGrottoRankAwardPage::OnRankChanged);
}

// The label shows the unranked text until the answer to the closing request reaches OnRankChanged;
// otherwise it would keep whatever text it was built with.
void MysticalGrottoRankAwardPage::OnCreate() {
  m_goTemplate->SetActive(false);
  const auto rows = MysticalGrottoConfigMgr::Instance().MysticalGrottoRankList();
  FillList(m_items, rows.size(), &m_rectAward->GetTransform(), m_goTemplate,
           [&](MysticalGrottoRankAwardPageItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.SetValue(rows[i]);
           });
  m_textRank->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
  PlayerRankNetMgr::Instance().PlayerRankReq(static_cast<int32_t>(kGrottoRankBoard), 1);
}

void MysticalGrottoRankAwardPage::OnRankChanged(net::CSRankIDCommonList type) {
  // The event names the board that changed, and a change on another board must not touch this
  // label.
  if (type != kGrottoRankBoard) return;
  const net::CSSelfInfo* self =
      PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(static_cast<int32_t>(kGrottoRankBoard));
  // Rank 0 stands for unranked, as does a missing record: 0 gives the label text, 12 gives "12".
  m_textRank->SetText(self != nullptr && self->Ranking != 0 ? std::to_string(self->Ranking)
                                                            : G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

// ---- tier rewards

void MysticalGrottoLevelAwardItem::ScriptGenerator() {
  Bind(m_textLevel, "m_textLevel");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_goTemplate, "m_goTemplate");
}

void MysticalGrottoLevelAwardItem::SetValue(const ResDef::MysticalGrottoTierBootyConfig& row) {
  m_goTemplate->SetActive(false);
  m_textLevel->SetText(std::to_string(row.Tier));
  const std::vector<const ResDef::BootyConfig*> rows = FittingRows(row.BootyID);
  FillList(m_items, rows.size(), &m_rectAwardParent->GetTransform(), m_goTemplate, [&](RewardItemEx& icon, size_t i) {
    icon.gameObject()->SetActive(true);
    icon.InitItem(rows[i]);
    // Tier rewards are shown without a count, unlike the rank rows, which leave the icon as
    // InitItem set it up.
    icon.ActiveNum(false);
    icon.SetDefalutCB(rows[i]->ItemID, 1);
  });
}

void MysticalGrottoLevelAwardPage::ScriptGenerator() {
  Bind(m_rectAward, "m_rectAward");
  Bind(m_goTemplate, "m_goTemplate");
}

void MysticalGrottoLevelAwardPage::OnCreate() {
  m_goTemplate->SetActive(false);
  const auto rows = MysticalGrottoConfigMgr::Instance().MysticalGrottoBootyList();
  FillList(m_items, rows.size(), &m_rectAward->GetTransform(), m_goTemplate,
           [&](MysticalGrottoLevelAwardItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.SetValue(rows[i]);
           });
}

// ---- the window

MysticalGrottoAwardUI::MysticalGrottoAwardUI() = default;
// A unique_ptr needs its target type complete where the destructor is generated. Defaulting it
// here asks that of this one source file and not of everything that includes the header.
MysticalGrottoAwardUI::~MysticalGrottoAwardUI() = default;

void MysticalGrottoAwardUI::ScriptGenerator() {
  Bind(m_tfPageNode, "bg/m_tfPageNode");
  Bind(m_tfTabNode, "bg/m_tfTabNode");
  Bind(m_itemTabItem, "bg/m_itemTabItem");
  OnClick("bg/m_btnClose", &MysticalGrottoAwardUI::Close);
}

void MysticalGrottoAwardUI::OnCreate() {
  m_itemTabItem->SetActive(false);
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfPageNode->GetTransform(), this);
  // Both pages are bound before the tabs are created, so both ids are known by then.
  m_switchPageMgr->BindChildPage<MysticalGrottoRankAwardPage>(kRankTab, TextDefine::LabelId21180292);
  m_switchPageMgr->BindChildPage<MysticalGrottoLevelAwardPage>(kTierTab, TextDefine::LabelId21180366);
  m_switchPageMgr->CreatTabByPrefab<WelfareTabItem>(kRankTab, m_itemTabItem, true);
}

}  // namespace LumoGame
