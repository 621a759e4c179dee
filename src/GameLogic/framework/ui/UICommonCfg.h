#pragma once

// The lookups every window shares: quality levels, currencies, ranks, difficulties, equipment slots, chat
// channels, body types and button styles mapped to sprite names, colours and text ids; colour texts; rich-text
// icon tags; the star rows.

#include <array>
#include <cstdint>
#include <string>

#include "Engine/render/Color.h"

namespace engine::ui {
class Image;
class Outline;
}  // namespace engine::ui

namespace ResDef {
struct GoodsConfig;
struct MenPaiNpcConfig;
}  // namespace ResDef

namespace LumoGame {

class GoodsInfo;

class FashionStarNode;

enum class ConfirmUIBtnIconType : int32_t {
  Confirm = 0,
  Cancle = 1,
  Gray = 2,
  Hoary = 3,
  DarkGray = 4,
  Orange = 5,
  Green = 6,
  IsGray = 7,
};

class UICommonCfg {
 public:
  static void Init();
  static bool SetSprite(engine::ui::Image& image, const std::string& spriteName, bool bSetNativeSize = false);

  static int32_t HexToDecimal(char ch);
  // RRGGBB with an optional AA at `offset`. A text too short for a colour gives white.
  static engine::Color ParseColor(const std::string& text, size_t offset = 0);
  static std::string GetColorDesc(const std::string& desc, int32_t qualityLv);
  static std::string RemoveColorFormat(const std::string& text);
  static engine::Color GetQualityColor(int32_t qualityLv, bool isTop = false);
  static engine::Color GetHasOutlineQualityColor(int32_t qualityLv, bool isTop = false);
  static engine::Color GetQualityOutLineColor(int32_t quality);

  static std::string GetColorText(int32_t qualityLv, bool isTop = false);
  static std::string GetHasOutlineColorText(int32_t qualityLv, bool isTop = false);
  static std::string GetOutlineColorText(int32_t qualityLv);
  static std::string GetColorName(int32_t qualityLv);
  static std::string GetColorPetName(int32_t qualityLv);
  static std::string GetColorQiYuanName(int32_t qualityLv);
  static std::string GetColorFaBaoHunLingName(int32_t qualityLv);
  static std::string GetEquipQualityName(int32_t qualityType);

  static std::string GetItemQualityImgName(int32_t qualityLv);
  static std::string GetPetQualityImgName(int32_t qualityType);
  static std::string GetSkillQualityImgName(int32_t qualityLv);
  static std::string GetEquipTipQualityImgName(int32_t qualityLv);
  static std::string GetQualityReForge(int32_t qualityLv);
  static std::string GetTianFuQualityBgIcon(int32_t qualityLv);
  static std::string GetCardQualityImgBgName(int32_t qualityLv);
  static std::string GetCardQualityBKName(int32_t qualityLv);
  static std::string GetXianDaoQualityIcon(uint32_t quality);

  static std::string GetRankImg(int32_t rank);
  static std::string GetRankImgByXiaoFei(int32_t rank);
  static std::string GetRankImgBgByXiaoFei(int32_t rank);
  static std::string GetChatChannelIconByType(int32_t type);
  static std::string GetSexIcon(int32_t bodyType);
  // Empty for an unknown difficulty: there is no text for it.
  static std::string GetLevelDifficultName(int32_t difficult);
  static std::string GetChapterDifficultName(int32_t difficult);
  static std::string GetEquipPosName(int32_t pos);
  static std::string GetGoodTypeName(int32_t goodsType);
  // The office background of a sect NPC, by its place among the sect's NPCs.
  static std::string GetOfficerBgRes(const ResDef::MenPaiNpcConfig& npcConfig);
  static std::string GetEquipPinJieName(int32_t pinjie);
  // The grade standing alone on an item cell, as a label: "Three-tier".
  static std::string GetEquipPinJieLabel(int32_t pinjie);
  // The grade mark of an item icon: the grade in digits followed by the grade suffix text.
  static std::string GetEquipGradeMark(int32_t pinjie);
  static std::string GetEquipStarBottomName(int32_t wakeUpLv);

  // The name and icon of the item that stands for a currency; empty without one. A rich-text icon is wrapped
  // for the rich text's icon markup.
  static std::string GetCurrencyName(int32_t currencyType);
  static std::string GetCurrencyIconName(int32_t currencyType, bool isRichText = false);
  // The icon of a piece's current, lowest or next star-level suit row; "js_icon_cuilian_00" without one.
  static std::string GetEquipStarImageName(GoodsInfo* piece, bool isMin, bool isNext);
  // Fills a star row with the piece's stars above its wake-up minimum, up to its most.
  static void SetEquipStar(const GoodsInfo* piece, FashionStarNode& node);
  static std::string GetRichIconName(const std::string& spriteName);
  static std::string GetCurrencyColor(int32_t currencyType, const std::string& str, bool isRealMoney);
  // A goods row's icon for the current role's body type; empty for no row.
  static std::string ItemCfgIconNameBySex(const ResDef::GoodsConfig* cfg);

  static std::string GetConfirmUIBtnIcon(ConfirmUIBtnIconType type, std::string& outLineColor);
  static std::string GetConfirmUIBtnIcon(ConfirmUIBtnIconType type);
  static std::string GetConfirmUIBtnIcon(ConfirmUIBtnIconType type, engine::ui::Outline& txtOutLine);
  static std::string GetBtnTxtOtlColorByBtnName(const std::string& btnName);

  static std::string GetFashionDefaultStarImageName(int32_t curStar);
  // Five empty stars under the lit ones; above five the excess is lit in the second look. maxStar does not change
  // the row.
  static void SetFashionStar(int32_t curStar, int32_t maxStar, FashionStarNode& node, float spacing);
  static std::string GetFashionStarImageName(int32_t curStar);
  static engine::Color GetBosssHpImgSpriteColor(int32_t index);

  static const engine::Color& GetRedColor();
  static const std::array<engine::Color, 9>& HpColors();

  static constexpr int32_t kMaxShowFashionStarCount = 5;
  static inline std::string RichIconPrefix = "[icon_";
};

}  // namespace LumoGame
