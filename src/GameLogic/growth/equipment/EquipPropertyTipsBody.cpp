// The body of the item tips: a piece's base attributes with level and star bonuses, its extra attributes, gems
// and suit; a goods item's gem attributes, description and box contents.

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/equipment/ImpactValues.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Null when the item has no config or its config is not that of an equipment piece. The methods
// that draw a piece return at once in that case.
const ResDef::EquipConfig* EquipRowOf(const GoodsInfo& info) {
  return info.ConfigData() ? info.ConfigData()->EquipCfg() : nullptr;
}

// A piece has four base attributes with three rows apiece: base, level bonus, star bonus. That
// makes 12 rows, and attribute 2 owns rows 6, 7 and 8.
constexpr size_t kBaseEntries = 4;
constexpr size_t kRowsPerEntry = 3;
constexpr size_t kStoneHoles = 6;
constexpr float kNarrowStoneCell = 155;
constexpr float kWideStoneCell = 185;
constexpr float kStoneCellHeight = 40;
constexpr size_t kSuitRows = 4;
// Extra attributes beyond the fourth are not drawn.
constexpr size_t kMaxExtraAttrs = 4;
constexpr const char* kLevelColor = "008C0D";
constexpr const char* kStarColor = "D66F00";
// The function values of a goods item that lead to a contents list; any other value shows the
// description alone.
constexpr uint8_t kFuncBootyBox = 2;
constexpr uint8_t kFuncItemPackage = 3;
constexpr float kSmallScale = 0.9f;

const ResDef::AttrDataConfig* AttrRow(int32_t id) {
  return AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(id);
}

// The share by which a piece's prefix raises its attributes. It is 0 without a prefix, so callers
// can write 1 + param without a test: 200 with a param of 0.1 becomes 220, and without a prefix it
// stays 200.
float LevelParamOf(const GoodsInfo& info) {
  const auto* prefix = info.GetEquipPrefixParamConfig();
  return prefix ? prefix->LevelParam : 0.0f;
}

// The last value of the level row's attributes of a type: the bonus of the piece's level, capped by its grade.
float LevelValueOf(const GoodsInfo& piece, const ResDef::EquipConfig& row, int32_t type) {
  auto& cfg = ItemConfigMgr::Instance();
  const auto* cap =
      cfg.GetEquipMaxUpLevelConfig(static_cast<uint32_t>(row.PinJie), static_cast<uint32_t>(piece.EquipQuality()));
  // A piece at level 35 whose cap is 30 gets the bonus of level 30. Without a cap row the limit is
  // 0, so the lookup is made for level 0.
  const uint32_t level = std::min(piece.Level(), cap ? cap->MaxLevel : 0u);
  const auto* levelRow = cfg.GetEquipUpLevelCfg(static_cast<uint32_t>(piece.EquipPos()), level);
  return levelRow != nullptr ? LastImpactValue(levelRow->ImpactData, type) : 0.0f;
}

// The star bonus has a fixed part and a part that grows with the base: 15 from the star row plus
// 200 at a rate of 0.1 gives 35. The caller passes the base with the prefix already counted, so
// the prefix raises this bonus too.
float StarValueOf(const GoodsInfo& piece, int32_t type, float base) {
  const auto* star = piece.GetEquipUpStarLvConfig();
  if (star == nullptr) return 0;
  return SumImpactValue(star->ImpactData, type) + base * star->AttrAddRate;
}

// Builds a fresh parameter for every row because Init changes the one it is given. The change text
// is switched off, so the arrow stands alone as the mark of a better value.
void DrawRow(EquipProTipItem& row, const std::string& name, float value, bool percent, bool arrow) {
  EquipProTipItemParam param;
  param.m_proName = name;
  param.m_val = value;
  param.m_isPercent = percent;
  param.m_change = arrow;
  param.m_isShowChangeVal = false;
  row.Init(param);
}

}  // namespace

// Draws up to four base attributes and marks those that beat the piece held in m_otherGoodsInfo.
// With isOtherInfo the level bonus is left out.
void EquipPropertyTipsWidget::ShowBaseInfo(bool isOtherInfo) {
  const auto* row = EquipRowOf(*m_goodsInfo);
  if (row == nullptr) return;
  AdjustIconNum(m_baseProList, kBaseEntries * kRowsPerEntry, &m_goBasePro->GetTransform(), m_itemPro);
  const auto* other = m_otherGoodsInfo ? EquipRowOf(*m_otherGoodsInfo) : nullptr;
  // The size test guards the fixed indices below: unless the pool has exactly 12 rows, nothing is
  // drawn.
  for (size_t i = 0; i < kBaseEntries && m_baseProList.size() == kBaseEntries * kRowsPerEntry; ++i) {
    auto* baseRow = m_baseProList[kRowsPerEntry * i];
    auto* levelRow = m_baseProList[kRowsPerEntry * i + 1];
    auto* starRow = m_baseProList[kRowsPerEntry * i + 2];
    const auto& impact = row->ImpactData[i];
    const int32_t type = impact.DataType;
    const bool shown = type != 0 && impact.Value > 0;
    // The three rows are switched together first, so an unused attribute also hides what an
    // earlier piece left there.
    for (auto* r : {baseRow, levelRow, starRow}) r->gameObject()->SetActive(shown);
    if (!shown) continue;
    const auto* attr = AttrRow(type);
    const std::string name = attr ? attr->AttrName : "";
    const bool percent = attr && attr->IsShowPercent == 1;
    const float base = impact.Value * (1 + LevelParamOf(*m_goodsInfo));
    // A level bonus of 0 also hides its row further down, which is how isOtherInfo removes the
    // line.
    const float level = isOtherInfo ? 0 : LevelValueOf(*m_goodsInfo, *row, type);
    const float star = StarValueOf(*m_goodsInfo, type, base);
    // Entry i is set against entry i of the other piece, each with its own prefix, and without
    // level or star bonus. 200 with a prefix of 0.1 counts as 220 and beats a plain 210; equal
    // values give no arrow.
    const bool better =
        other != nullptr && base - (1 + LevelParamOf(*m_otherGoodsInfo)) * other->ImpactData[i].Value > 0;
    DrawRow(*baseRow, name, base, percent, better);
    // Has to follow the common switch above, which turned this row on. A bonus of 0 hides it
    // again, and filling a hidden row does no harm.
    levelRow->gameObject()->SetActive(level > 0);
    DrawRow(*levelRow, G::R(TextDefine::ID_LABEL_EQUIP_LEVELUP), level, percent, false);
    levelRow->SetNameColor(UICommonCfg::ParseColor(kLevelColor));
    levelRow->SetValColor(UICommonCfg::ParseColor(kLevelColor));
    // After DrawRow, because the plus sign is put in front of the text that DrawRow has just
    // written.
    levelRow->SetExtraAttr();
    starRow->gameObject()->SetActive(star > 0);
    DrawRow(*starRow, G::R(TextDefine::ID_LABEL_EQUIP_UPSTAR), star, percent, false);
    starRow->SetNameColor(UICommonCfg::ParseColor(kStarColor));
    starRow->SetValColor(UICommonCfg::ParseColor(kStarColor));
    starRow->SetExtraAttr();
  }
}

// Lists the extra attributes of the piece, with an arrow on those that beat a matching one on the
// other piece.
void EquipPropertyTipsWidget::ShowAddInfo() {
  const auto& extra = m_goodsInfo->ExtraAttrData();
  if (!extra || extra->ExtraAttrList.empty()) {
    // Emptying the pool along with hiding the block leaves no rows of a previously shown piece
    // behind.
    AdjustIconNum(m_addProList, 0, &m_goAddPro->GetTransform(), m_itemPro);
    m_goAddPro->SetActive(false);
    return;
  }
  m_goAddPro->SetActive(true);
  const size_t count = std::min(extra->ExtraAttrList.size(), kMaxExtraAttrs);
  AdjustIconNum(m_addProList, count, &m_goAddPro->GetTransform(), m_itemPro);
  // The conditional yields a temporary optional, and binding it to a const reference keeps it
  // alive to the end of the method. It is empty when there is no other piece, which switches the
  // comparison off.
  const auto& other = m_otherGoodsInfo ? m_otherGoodsInfo->ExtraAttrData() : std::nullopt;
  for (size_t i = 0; i < count && i < m_addProList.size(); ++i) {
    const auto& entry = extra->ExtraAttrList[i];
    auto* row = m_addProList[i];
    const bool shown = entry.AttrID != 0 && entry.AttrValue > 0;
    row->gameObject()->SetActive(shown);
    if (!shown) continue;
    std::string name;
    bool percent = false;
    // A non-zero ZhaoShiID takes both name and percent flag from its own table instead of the
    // attribute's. If that table has no row, the name is empty and the value is plain.
    if (entry.ZhaoShiID != 0) {
      const auto* zhaoShi = ItemConfigMgr::Instance().GetZhaoShiAttrConfig(entry.ZhaoShiID);
      name = zhaoShi ? zhaoShi->ZhaoShiName : "";
      percent = zhaoShi && zhaoShi->IsShowPercent == 1;
    } else {
      const auto* attr = AttrRow(entry.AttrID);
      name = attr ? attr->AttrName : "";
      percent = attr && attr->IsShowPercent == 1;
    }
    const float value = entry.AttrValue * (1 + LevelParamOf(*m_goodsInfo));
    bool better = false;
    if (other) {
      for (size_t j = 0; j < std::min(other->ExtraAttrList.size(), count); ++j) {
        const auto& theirs = other->ExtraAttrList[j];
        // Matches by attribute or by ZhaoShiID. The test for non-zero keeps two entries that both
        // lack a ZhaoShiID from matching on 0.
        const bool match =
            theirs.AttrID == entry.AttrID || (entry.ZhaoShiID != 0 && entry.ZhaoShiID == theirs.ZhaoShiID);
        // The search goes on after a match, so with several matches the last one decides: a value
        // of 10 against 8 and then 12 ends without an arrow.
        if (match) better = value - (1 + LevelParamOf(*m_otherGoodsInfo)) * theirs.AttrValue > 0;
      }
    }
    DrawRow(*row, name, value, percent, better);
  }
}

// Draws one row per hole that the piece's config gives a type. Gem j belongs to hole j, so both
// lists are read with the same index.
void EquipPropertyTipsWidget::ShowStoneInfo() {
  const auto* row = EquipRowOf(*m_goodsInfo);
  if (row == nullptr) return;
  AdjustIconNum(m_stoneProList, kStoneHoles, &m_gridLgStonePro->GetNode().GetTransform(), m_itemStone);
  const auto& stones = m_goodsInfo->EquipHoleStone();
  // The count is signed; raising a negative one to 0 keeps it from turning into a huge unsigned
  // number.
  const auto stoneCnt = static_cast<size_t>(std::max(m_goodsInfo->StoneCnt(), 0));
  // Index 4 is the fifth hole. A piece whose config has it uses the small font for its gems even
  // while few are set.
  const bool fifthHoleTyped = row->OpenHoleList[4].StoneType != 0;
  size_t holes = 0;
  for (size_t j = 0; j < kStoneHoles && j < m_stoneProList.size(); ++j) {
    auto* stoneRow = m_stoneProList[j];
    const bool typed = row->OpenHoleList[j].StoneType != 0;
    stoneRow->gameObject()->SetActive(typed);
    if (!typed) continue;
    ++holes;
    // A typed hole without a gem shows the empty look. Both bounds are needed: the count says how
    // many gems are set, the list size keeps the index valid.
    if (j >= stoneCnt || j >= stones.size()) {
      stoneRow->Init();
      stoneRow->SetStoneExpand(true);
      continue;
    }
    const auto* gem = ItemConfigMgr::Instance().GetStoneCfg(stones[j].StoneID);
    const auto* first = gem ? &gem->ImpactData[0] : nullptr;
    // A gem without a config row, or without a positive first attribute, hides its row. The hole
    // has been counted by then and still weighs in the grid's layout.
    if (first == nullptr || first->DataType == 0 || first->Value <= 0) {
      stoneRow->gameObject()->SetActive(false);
      continue;
    }
    const auto* attr = AttrRow(first->DataType);
    const auto config = ItemConfigData::GetItemConifgData(stones[j].StoneID);
    // The row shows the gem's first attribute only. Whether it reads as a percentage is decided by
    // the row from the value, not by the attribute's config.
    stoneRow->Init(attr ? attr->AttrName : "", first->Value, config ? config->IconName() : "", gem->Quality);
    stoneRow->SetStoneExpand(stoneCnt <= static_cast<size_t>(MIN_STONECNT_AFFECT) && !fifthHoleTyped);
  }
  // Either many holes or many gems call for two columns, so a piece with many empty holes gets
  // them as well.
  SetStoneGrid(holes > static_cast<size_t>(MIN_STONECNT_AFFECT) || stoneCnt > static_cast<size_t>(MIN_STONECNT_AFFECT));
  m_goStonePro->SetActive(holes > 0 || stoneCnt > 0);
}

// Many gems share two narrow columns; a few take wider cells.
void EquipPropertyTipsWidget::SetStoneGrid(bool twoColumns) {
  using Grid = engine::ui::GridLayoutGroup;
  m_gridLgStonePro->SetConstraint(twoColumns ? Grid::Constraint::FixedColumnCount : Grid::Constraint::Flexible);
  m_gridLgStonePro->SetConstraintCount(2);
  m_gridLgStonePro->SetCellSize(twoColumns ? glm::vec2{kNarrowStoneCell, kStoneCellHeight}
                                           : glm::vec2{kWideStoneCell, kStoneCellHeight});
}

// Lists the suit's steps, drawing those that the number of worn pieces reaches as active, and ends
// with a line that sets that number against the largest step.
void EquipPropertyTipsWidget::ShowSuitInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // Another player's piece counts the suit on that player's worn pieces.
  const PlayerEquipData* wornSet = &player->EquipData();
  if (m_isOtherPlayer) {
    // If the other player's data is not there, the count falls back to the current player's worn
    // pieces.
    if (const auto& other = ChatSys::Instance().GetOtherPlayerData()) wornSet = &other->EquipData();
  }
  const auto* suit = m_goodsInfo->GetEquipSuitConfig();
  m_goSuitPro->SetActive(suit != nullptr);
  if (suit == nullptr) return;
  m_textSuitName->SetText(suit->SuitName);
  AdjustIconNum(m_suitProList, kSuitRows, &m_goSuitPro->GetTransform(), m_goTextSuit);
  const int32_t worn = wornSet->GetEquippedSuitNum(*m_goodsInfo);
  // Collects the largest piece count among the used steps for the closing line: steps of 2 and 4
  // give 4.
  int32_t most = 0;
  for (size_t i = 0; i < kSuitRows && i < m_suitProList.size(); ++i) {
    const auto& step = suit->SuitActiveList[i];
    auto* line = m_suitProList[i];
    line->gameObject()->SetActive(step.Num >= 1);
    // A step with a count below 1 is an unused slot of the config; its line is hidden and it does
    // not affect the largest count.
    if (step.Num < 1) continue;
    most = std::max(most, step.Num);
    const auto* attr = AttrRow(step.ImpactData.DataType);
    const bool percent = attr && attr->IsShowPercent == 1;
    // A share of 0.05 is written as 5 percent, while a plain 12.9 is cut to "12".
    const std::string value = percent ? EquipDesItem::PlainNumber(step.ImpactData.Value * 100) + "%"
                                      : std::to_string(static_cast<int64_t>(std::floor(step.ImpactData.Value)));
    const std::string namePart = attr ? attr->AttrName + " +" : "";
    const std::string pieces = G::R(TextDefine::ID_LABEL_EQUIP_JIAN, step.Num) + UITextFormatHelper::kLabelColon;
    // Reaching the number is enough: with 3 pieces worn, the step for 2 is active and the step for
    // 4 is not; with 4 worn, both are.
    if (worn < step.Num) {
      line->Init(pieces + namePart + value, false);
    } else {
      // An active line goes through a text template that takes the name part and the value
      // separately, whereas an inactive one is joined here and coloured by the row.
      line->Init(G::R(TextDefine::ID_LABEL_EQUIP_PRO_SUIT_RGB, pieces + namePart, value), true);
    }
  }
  // With no piece of the suit worn the count line is hidden, though its text is still set.
  m_goActiveSuitCnt->SetActive(worn != 0);
  m_textActiveSuitCnt->SetText(G::R(TextDefine::ID_LABEL_EQUIP_HAS_ACTIVE_SUIT_CNT_RGB, worn, most));
}

// For items that are not equipment. A gem shows its attributes and description; other goods show a
// description, a box's contents or a package's choices, depending on their function value.
void EquipPropertyTipsWidget::ShowGoodInfo() {
  if (GoodsInfo::IsNull(m_goodsInfo.get()) || GoodsInfo::IsEquip(m_goodsInfo.get())) return;
  const auto* goods = m_goodsInfo->ConfigData() ? m_goodsInfo->ConfigData()->GoodsConfig() : nullptr;
  if (GoodsInfo::IsStone(*m_goodsInfo)) {
    const auto* gem = ItemConfigMgr::Instance().GetStoneCfg(m_goodsInfo->ItemID());
    // Gems borrow the row pool that the base attributes of a piece use, here with two rows, one
    // for each attribute read.
    AdjustIconNum(m_baseProList, 2, &m_goBasePro->GetTransform(), m_itemPro);
    for (size_t i = 0; i < 2 && i < m_baseProList.size(); ++i) {
      const auto* impact = gem ? &gem->ImpactData[i] : nullptr;
      const bool shown = impact && impact->DataType != 0 && impact->Value > 0;
      m_baseProList[i]->gameObject()->SetActive(shown);
      if (!shown) continue;
      const auto* attr = AttrRow(impact->DataType);
      DrawRow(*m_baseProList[i], attr ? attr->AttrName : "", impact->Value, attr && attr->IsShowPercent == 1, false);
    }
    // Set even without a goods row, so that the description of an item shown earlier does not
    // stay.
    m_textGoodDes->SetText(goods ? goods->FuncDesc : "");
    return;
  }
  if (goods == nullptr) return;
  switch (goods->Func.FuncValue) {
    case kFuncBootyBox:
      ShowBoxContents(*goods);
      break;
    case kFuncItemPackage:
      ShowPackageContents(*goods);
      break;
    default:
      // Nothing comes out of it: no empty contents header under the description.
      m_goDes->SetActive(false);
      m_textGoodDes->SetText(goods->FuncDesc);
      break;
  }
}

// The drop rates come from the server once; their answer redraws the tips.
void EquipPropertyTipsWidget::ShowBoxContents(const ResDef::GoodsConfig& goods) {
  const auto* answer = ItemConfigDataMgr::Instance().GetCsClickBoxItemRes(goods.ItemID);
  // Without an answer yet, the contents are hidden and the request goes out; the description is
  // not touched on this pass. Every call made before the answer is stored sends another request.
  if (answer == nullptr) {
    m_goDes->SetActive(false);
    EquipNetMgr::Instance().ClickBoxItemReq(goods.ItemID);
    return;
  }
  const auto& entries = answer->ItemShowRateList;
  AdjustIconNum(m_desItemList, entries.size(), &m_goDes->GetTransform(), m_itemReward);
  m_textGoodDes->SetText(goods.FuncDesc);
  // An empty answer still sets the description but hides the contents header and the note on
  // rates.
  m_goRateTipText->SetActive(!entries.empty());
  m_goDes->SetActive(!entries.empty());
  for (size_t i = 0; i < entries.size() && i < m_desItemList.size(); ++i) {
    auto* icon = m_desItemList[i];
    const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(entries[i].BootyID);
    // An entry needs both an item config under its BootyID and at least one booty row. The second
    // test also protects the front() call below.
    const bool shown = ItemConfigData::GetItemConifgData(entries[i].BootyID) != nullptr && rows && !rows->empty();
    icon->gameObject()->SetActive(shown);
    if (!shown) continue;
    const BootyBaseShowData data = BootyHelper::GetBaseShowData(*rows->front());
    icon->RefreshData(data, data.Num);
    icon->transform()->SetLocalScale({kSmallScale, kSmallScale, 1});
    // The lambda copies data because the loop variable is gone by the time the icon is clicked.
    icon->SetCallBack(
        {this, [data](RewardItemEquip*) { EquipItem::SimpleClickBootyFunc(data, 0, true, false, false, true); }});
  }
}

// The choices come from the local booty config, so no request is needed. The first function
// parameter is the booty id, and each row under it becomes an icon of its own, where a box shows
// one icon per entry from its first row.
void EquipPropertyTipsWidget::ShowPackageContents(const ResDef::GoodsConfig& goods) {
  const auto* rows =
      BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(goods.Func.ArrFuncParam[0]));
  const bool any = rows != nullptr && !rows->empty();
  m_goRateTipText->SetActive(any);
  m_goDes->SetActive(any);
  // Leaves before the text and the icons are touched; their block is already hidden.
  if (!any) return;
  // The choose prompt takes the place of the item's own description.
  m_textGoodDes->SetText(G::R(TextDefine::ID_LABEL_CHOOSE_BOX_CHOOSE_SUB_ITEM));
  AdjustIconNum(m_desItemList, rows->size(), &m_goDes->GetTransform(), m_itemReward);
  for (size_t i = 0; i < rows->size() && i < m_desItemList.size(); ++i) {
    const BootyBaseShowData data = BootyHelper::GetBaseShowData(*(*rows)[i]);
    auto* icon = m_desItemList[i];
    // Switched on explicitly, since ShowBoxContents uses the same icon pool and may have hidden
    // this one.
    icon->gameObject()->SetActive(true);
    icon->RefreshData(data, data.Num);
    icon->transform()->SetLocalScale({kSmallScale, kSmallScale, 1});
    icon->SetCallBack(
        {this, [data](RewardItemEquip*) { EquipItem::SimpleClickBootyFunc(data, 0, true, false, false, true); }});
  }
}

}  // namespace LumoGame
