/*
 * Lists the divisions from PvpConfigMgr, each with its badge, name and a sentence on what it takes
 * to be in it. OnCreate builds the rows once, as the list is configuration and the window listens
 * to no event. The sentence depends on which rank bounds a division sets, with 0 standing for a
 * bound that isn't set.
 */
#include "GameLogic/combat/pvpui/PvpDuaWeiUI.h"

#include <optional>
#include <string>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The description by the division's rank bounds; none for a combination without a text.
std::optional<std::string> DivisionDesc(const ResDef::PvpDivisionConfig& d) {
  // With MinRank and MaxRank as a pair, (0, 0) gives the score range, (0, 10) the minimum score
  // and the lowest place, (11, 50) the minimum score and both places, and (1, 1) the minimum score
  // and that single place. A pair such as (5, 0) matches none of them.
  TextConfigMgr& texts = TextConfigMgr::Instance();
  if (d.MinRank == 0 && d.MaxRank == 0)
    return texts.GetText(TextDefine::ID_LABEL_PVP_DUANWEI_SCORE1, {d.MinScore, d.MaxScore});
  if (d.MinRank == 0 && d.MaxRank >= 1)
    return texts.GetText(TextDefine::ID_LABEL_PVP_DUANWEI_SCORE2, {d.MinScore, d.MaxRank});
  if (d.MinRank >= 1 && d.MaxRank >= 1 && d.MaxRank != d.MinRank)
    return texts.GetText(TextDefine::ID_LABEL_PVP_DUANWEI_SCORE3, {d.MinScore, d.MinRank, d.MaxRank});
  if (d.MinRank != 0 && d.MaxRank == d.MinRank)
    return texts.GetText(TextDefine::ID_LABEL_PVP_DUANWEI_SCORE4, {d.MinScore, d.MinRank});
  return std::nullopt;
}

}  // namespace

void PvpDuaWeiItem::ScriptGenerator() {
  Bind(m_imgDuanwei, "m_imgDuanwei");
  Bind(m_textDuanwei, "m_textDuanwei");
  Bind(m_textDesc, "m_textDesc");
}

void PvpDuaWeiItem::SetData(const ResDef::PvpDivisionConfig& division) {
  UISpriteHelper::Instance().SetSprite(*m_imgDuanwei, division.Icon);
  m_textDuanwei->SetText(division.Name);
  // With no matching text the label keeps what it already shows.
  if (auto desc = DivisionDesc(division)) m_textDesc->SetText(*desc);
}

void PvpDuaWeiUI::ScriptGenerator() {
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemDuanWeiInfo, "ScrollView/Viewport/m_tfContent/m_itemDuanWeiInfo");
  OnClick("ImageBg/m_btnClose", &PvpDuaWeiUI::Close);
}

void PvpDuaWeiUI::OnCreate() {
  m_itemDuanWeiInfo->SetActive(false);
  const auto divisions = PvpConfigMgr::Instance().GetPvpDivisionList();
  // The list holds pointers to the config rows, hence the dereference; a row copies what it shows
  // into its labels and keeps no pointer.
  FillList(m_items, divisions.size(), &m_tfContent->GetTransform(), m_itemDuanWeiInfo,
           [&](PvpDuaWeiItem& row, size_t i) { row.SetData(*divisions[i]); });
}

}  // namespace LumoGame
