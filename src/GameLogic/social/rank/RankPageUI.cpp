/*
 * Draws one ranking board as a recycled list. The page fetches the board's entries and gives the
 * loop list a row count, and the list calls back with an index whenever it needs a row filled. A
 * row keeps the board number and a copy of its entry, and picks its fields and text formats by
 * that number. One placeholder row follows the last entry while the board holds fewer entries than
 * its configured MaxShow. Clicks on a row or head lead to the chat UI's player detail, except on
 * the PvP board, which answers with a tip.
 */
#include "GameLogic/social/rank/RankPageUI.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameProto/res/TextDefine.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kPvpBoard = 110;
// A team member's head sits on a node half the size of a head widget.
constexpr float kTeamHeadScale = 0.5f;

// The boards whose rows show the value text.
const std::vector<int32_t> kRowValueBoards{102, 107, 108, 109, 110, 112, 114, 115, 118, 119, 128, 130};

// An entry can come without ranked values, so code that reads values[0] directly has to pass this
// check first.
bool HasValues(const net::CSPlayerRankData& entry) { return entry.SpecParamCnt() != 0; }

}  // namespace

// ---- RankPageUIItem ----

void RankPageUIItem::BindMemberProperty() {
  m_values.Bind(*this);
  Bind(m_imgSelectBg, "m_imgSelectBg");
  Bind(m_imgMedal, "m_imgMedal");
  Bind(m_imgNum, "m_imgNum");
  Bind(m_textNum, "m_textNum");
  Bind(m_goValue, "m_goValue");
  Bind(m_goPlayer, "m_goPlayer");
  Bind(m_textName, "m_textName");
  Bind(m_textMenPai, "m_textMenPai");
  Bind(m_goTeam, "m_goTeam");
  Bind(m_goTeamHead, "m_imgTeamHead");
  Bind(m_imgHead, "m_imgHead");
  Bind(m_textNoPlayer, "m_textNoPlayer");
  // This node is only the template that SetTeam clones, so it stays hidden itself.
  m_goTeamHead->SetActive(false);
  OnClick("m_btnRow", &RankPageUIItem::OnCliCkBtn);
  OnClick("m_imgHead", &RankPageUIItem::OnCliCkBtn);
}

// Fills the row for one board. A null entry makes it the placeholder, which still shows its place
// but swaps the player and value nodes for the no-player text. The same row is filled again for
// other entries, so those nodes are switched in both directions here.
void RankPageUIItem::Refresh(int32_t board, const net::CSPlayerRankData* entry, int32_t place) {
  m_imgSelectBg->SetActive(false);
  m_kingRankListType = board;
  // The row keeps a copy, so a later click does not depend on the list that the pointer led into.
  m_curPlaydata = entry != nullptr ? std::optional(*entry) : std::nullopt;
  SetPlace(place);
  m_goValue->SetActive(entry != nullptr);
  m_goPlayer->SetActive(entry != nullptr);
  m_textNoPlayer->SetActive(entry == nullptr);
  if (entry == nullptr) {
    // The early return skips SetTeam, so a row that showed a team before must drop its heads here.
    m_goTeam->SetActive(false);
    return;
  }
  SetValues(*entry);
}

// Place 3 gives the medal and no number, place 4 the number and no medal. A place below 1 would
// show neither, since both tests fail.
void RankPageUIItem::SetPlace(int32_t place) {
  bool medal = place >= 1 && place <= 3;
  m_imgMedal->GetNode().SetActive(medal);
  if (medal) UISpriteHelper::Instance().SetSprite(*m_imgMedal, UICommonCfg::GetRankImg(place));
  m_imgNum->SetActive(place > 3);
  m_textNum->GetNode().SetActive(place > 3);
  m_textNum->SetText(std::to_string(place));
}

// Writes the texts of the row's current board, so Refresh must have stored the board number
// before. The code up to SetTeam copes with an entry without values; the switch at the end reads
// the first value directly and therefore comes after the return.
void RankPageUIItem::SetValues(const net::CSPlayerRankData& entry) {
  const int32_t board = m_kingRankListType;
  const auto& values = entry.SpecParam;
  auto& texts = TextConfigMgr::Instance();
  m_values.ShowFor(board, kRowValueBoards);
  m_textMenPai->GetNode().SetActive(!RankBoards::IsTeamBoard(board));
  m_textName->SetText(entry.BaseData.RoleName);
  m_values.m_textLevel->SetText(lumo::Format("LV.{0}", entry.BaseData.Level));
  SetHead(entry);
  if (board == 104 || board == 105) m_values.SetChapter(AtOrEmpty(values, 0));
  if (board == 102) m_values.m_textFightValue->SetText(texts.GetMillionFormatStr(entry.BaseData.FightVal));
  if (board == 103) {
    // Cleared first, so that a reused row does not keep another player's realm when no config row
    // matches the value.
    m_values.m_textJingJie->SetText("");
    if (const auto* realm = JingJieConfigMgr::Instance().GetExpConfigByLevel(AtOrEmpty(values, 0))) {
      m_values.m_textJingJie->SetText(G::R(TextDefine::LabelId21180041, realm->Name, realm->StageName));
    }
  }
  if (board != kPvpBoard) {
    const ResDef::MenPaiBaseConfig* sect = MenPaiCfgMgr::Instance().GetMenPaiBaseCfg(entry.BaseData.MenPaiID);
    m_textMenPai->SetText(
        G::R(TextDefine::ID_LABEL_RANK_MENPAI, sect != nullptr ? sect->Name : G::R(TextDefine::ID_LABEL_COMM_NONE)));
  }
  // The PvP board reuses the sect text for the entry's server, whose world id is the second value.
  if (board == kPvpBoard) m_textMenPai->SetText(RankBoards::ServerName(AtOrEmpty(values, 1)));
  if (board == 106 && HasValues(entry)) {
    m_values.m_textXY->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_PROGRESS, values[0]));
  }
  SetTeam(entry);
  if (!HasValues(entry)) {
    // Without values, board 128 still gets a text: tier 0.
    if (board == 128) m_values.m_textFightValue->SetText(G::R(TextDefine::ID_LABEL_MYSTICALGROTTO_HOW_TIER, 0));
    return;
  }
  const int32_t first = values[0];
  switch (board) {
    case 107:
    case 109:
    case 110:
    case 112:
      m_values.m_textFightValue->SetText(texts.GetMillionFormatStr(static_cast<uint64_t>(first)));
      break;
    // This damage is split over two values, so it goes through WorldBossDamage instead of using
    // the first value alone.
    case 108:
      m_values.m_textFightValue->SetText(texts.GetMillionFormatStr(RankBoards::WorldBossDamage(values)));
      break;
    case 114:
    case 115:
    case 118:
    case 119:
    case 130:
      m_values.m_textFightValue->SetText(std::to_string(first));
      break;
    case 120:
    case 121:
    case 122:
    case 123:
      m_values.m_textXY->SetText(G::R(TextDefine::ID_LABEL_XY_PROGRESS, first));
      break;
    case 128:
      m_values.m_textFightValue->SetText(G::R(TextDefine::ID_LABEL_MYSTICALGROTTO_HOW_TIER, first));
      break;
    default:
      break;
  }
}

// Shows the heads of the other team members and the first-clear time. Cloned head nodes are kept
// and reused: their number grows to the largest team this row has shown, and the surplus is
// hidden. A row with four clones that gets an entry with two mates switches clones 2 and 3 off.
void RankPageUIItem::SetTeam(const net::CSPlayerRankData& entry) {
  if (!RankBoards::IsTeamBoard(m_kingRankListType) || !HasValues(entry)) {
    m_goTeam->SetActive(false);
    return;
  }
  size_t count = entry.TeamMatesData.size();
  while (m_teamHeads.size() < count) {
    m_teamHeads.push_back(&engine::World::Current().Clone(*m_goTeamHead, &m_goTeam->GetTransform()));
  }
  for (size_t i = 0; i < m_teamHeads.size(); ++i) {
    const bool member = i < count;
    const auto* mate = member ? &entry.TeamMatesData[i] : nullptr;
    // The ranked player already has the row's main head, and a mate with role id 0 is not shown.
    // Both still keep their slot, because index i has to mean the same mate in TeamMatesData, in
    // the clones and in the click handler.
    bool shown = member && mate->RoleID != 0 && mate->RoleID != entry.BaseData.RoleID;
    if (member) {
      if (PlayerHeadItem* head = TeamHead(i)) {
        head->SetValue(mate->Head, mate->HeadSex, 0, std::string());
        head->SetLvActive(false);
      }
    }
    m_teamHeads[i]->SetActive(shown);
  }
  m_goTeam->SetActive(true);
  // On team boards the first value is the clear time in seconds; the line break puts the clock
  // under the date.
  m_values.m_textFirstPass->SetText(RankBoards::TimeText(static_cast<uint32_t>(entry.SpecParam[0]), " \n"));
}

// The head widget is made at the first fill and reused afterwards. If it cannot be made, the row
// goes without it and the next fill tries again.
void RankPageUIItem::SetHead(const net::CSPlayerRankData& entry) {
  if (m_playerHeadItem == nullptr) {
    m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_imgHead->GetTransform(), true);
    if (m_playerHeadItem == nullptr) return;
    m_playerHeadItem->BinkAction({this, &RankPageUIItem::OnCliCkBtn});
  }
  m_playerHeadItem->SetValue(entry.BaseData, true);
  m_playerHeadItem->SetLvActive(false);
  if (auto* list = gameObject()->GetComponentInParent<engine::ui::ScrollRect>()) m_playerHeadItem->SetScrollRect(list);
}

// The head widget of team member index, made on the member's cloned head node at first use.
PlayerHeadItem* RankPageUIItem::TeamHead(size_t index) {
  // Widgets are added in slot order, and a failed one is stored as null so that later slots keep
  // their index. SetTeam must have cloned the nodes up to this index before the call.
  while (m_playerHeadItems.size() <= index) {
    const size_t member = m_playerHeadItems.size();
    auto* head = CreateWidgetByType<PlayerHeadItem>(&m_teamHeads[member]->GetTransform(), true);
    if (head != nullptr) {
      // The click carries the slot, not the mate, so it opens whichever mate the row's current
      // entry has there.
      head->BinkAction(lumo::Callback<void()>(this, [this, member] { OnCliCkFriendBtn(member, true); }));
      head->transform()->SetLocalScale({kTeamHeadScale, kTeamHeadScale, 1.0f});
    }
    m_playerHeadItems.push_back(head);
  }
  return m_playerHeadItems[index];
}

// The PvP test comes first, so on that board even a placeholder row answers with the tip;
// elsewhere a placeholder ignores the click.
void RankPageUIItem::OnCliCkBtn() {
  if (m_kingRankListType == kPvpBoard) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_PVP_RANK_DETAIL_TIP));
    return;
  }
  if (!m_curPlaydata) return;
  const auto& base = m_curPlaydata->BaseData;
  if (auto* chat = GameEvent::Get<IChatUI>()) chat->ShowPlayerDetail(base.RoleID, base.RoleName, base.WorldID);
}

void RankPageUIItem::OnCliCkFriendBtn(size_t index, bool isTeamMember) {
  if (m_kingRankListType == kPvpBoard) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_PVP_RANK_DETAIL_TIP));
    return;
  }
  if (!m_curPlaydata) return;
  auto* chat = GameEvent::Get<IChatUI>();
  if (chat == nullptr) return;
  if (!isTeamMember) {
    OnCliCkBtn();
    return;
  }
  // The slot was fixed when the head was made, while the row's entry may since have been replaced
  // by one with fewer mates.
  if (index >= m_curPlaydata->TeamMatesData.size()) return;
  const auto& mate = m_curPlaydata->TeamMatesData[index];
  chat->ShowPlayerDetail(mate.RoleID, mate.RoleName, mate.WorldID);
}

// ---- RankPageUI ----

void RankPageUI::BindMemberProperty() {
  // The list starts with no rows; RefreshData sets the real count once a board is known.
  m_loopListViewWidget = CreateWidget<RankPageList>("m_scrollRect");
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &RankPageUI::OnGetItemByIndex});
}

void RankPageUI::RegisterEvent() { AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged, &RankPageUI::RefreshData); }

void RankPageUI::OnPageShowed(int32_t /*oldShowType*/, int32_t newShowType) {
  // Showing the same board again does no work. The page starts with board 0, so the first real
  // board passes this test and loads.
  if (newShowType == m_kingRankListType) return;
  m_kingRankListType = newShowType;
  RefreshData();
}

void RankPageUI::RefreshData() {
  m_playerRankDatas = PlayerRankDataMgr::Instance().GetCurTypeRankList(m_kingRankListType);
  RefreshAllRankItem();
}

// With MaxShow 100, 30 entries give 31 rows, the last being the placeholder, and 100 entries give
// exactly 100. A null list counts as no entries.
int32_t RankPageUI::RowCount() const {
  size_t entries = m_playerRankDatas ? m_playerRankDatas->size() : 0;
  return static_cast<int32_t>(entries) + (CheckShowWaitting() ? 1 : 0);
}

void RankPageUI::RefreshAllRankItem() {
  auto* view = m_loopListViewWidget->LoopRectView();
  // The count is set before the refresh, so that the rows are refilled against the new list.
  view->SetListItemCount(RowCount(), true);
  view->RefreshAllShownItem();
}

bool RankPageUI::CheckShowWaitting() const {
  const auto* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(m_kingRankListType));
  size_t entries = m_playerRankDatas ? m_playerRankDatas->size() : 0;
  // A negative MaxShow is raised to 0 before the cast, as it would otherwise become a huge
  // unsigned limit and keep the placeholder on show.
  return cfg != nullptr && entries < static_cast<size_t>(std::max(cfg->MaxShow, 0));
}

// Fills the row for a zero-based index; the place shown is index + 1. An index equal to the entry
// count is the placeholder and passes a null entry.
engine::Node* RankPageUI::OnGetItemByIndex(engine::ui::LoopListView& /*list*/, int index) {
  if (index < 0 || index >= RowCount()) return nullptr;
  RankPageUIItem* row = m_loopListViewWidget->CreateItem();
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  size_t entries = m_playerRankDatas ? m_playerRankDatas->size() : 0;
  const net::CSPlayerRankData* entry =
      static_cast<size_t>(index) < entries ? &(*m_playerRankDatas)[static_cast<size_t>(index)] : nullptr;
  row->Refresh(m_kingRankListType, entry, index + 1);
  return row->gameObject();
}

}  // namespace LumoGame
