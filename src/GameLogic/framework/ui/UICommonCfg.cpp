/*
 * Turns plain game values (quality levels, ranks, types, item rows) into the text, sprite names
 * and colours the UI shows. The lookups by quality pick a text id or sprite name from a nine-entry
 * table, and text ids are then read through TextConfigMgr. Quality colours take one step more: the
 * text table holds them as hex digits, which ParseColor turns into an engine colour. Currency
 * names and icons go through the item tables instead, and the star functions write straight into
 * the node they are given. Init sets the shared icon prefix, so it must run before icon tags for
 * rich text are built.
 */
#include "GameLogic/framework/ui/UICommonCfg.h"

#include <cctype>
#include <optional>
#include <regex>

#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// A table of eight quality levels (0 to 7), with the value for any other level last: colour and name text ids,
// or sprite names.
template <class T>
using QualityTable = std::array<T, 9>;
using QualityTexts = QualityTable<int32_t>;
using QualitySprites = QualityTable<const char*>;

// Levels 0 to 7 index the table directly; anything else, such as -1 or 12, takes entry 8. Callers
// can therefore pass an unchecked level, but a new level needs both a wider table and a wider
// range here.
template <class T>
T Pick(const QualityTable<T>& table, int32_t level) {
  return level >= 0 && level <= 7 ? table[level] : table[8];
}

// The value for a place counted from 1 (a rank, a difficulty, a body type), or none past the table's end.
template <class T, size_t N>
std::optional<T> ByPlace(const std::array<T, N>& table, int32_t place) {
  // Place 3 in a table of three reads entry 2, while 0, negative places and 4 give no value. The
  // lower bound is tested first because place 0 would otherwise index entry -1.
  return place >= 1 && static_cast<size_t>(place) <= N ? std::optional<T>(table[place - 1]) : std::nullopt;
}

// Colours come through here too, as strings of hex digits, so editing a text row can change a
// colour as well as a label.
std::string TextOf(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// A place outside 1 to 3 gives an empty string without asking the text table.
std::string TextAt(const std::array<int32_t, 3>& ids, int32_t place) {
  std::optional<int32_t> id = ByPlace(ids, place);
  return id ? TextOf(*id) : std::string();
}

// Takes channels from 0 to 255 and does not clamp them; the colour is fully opaque.
engine::Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

// The helper receives the same prefix that GetRichIconName writes into its tags. Change it only
// here, or the tags built and the tags recognised no longer agree.
void UICommonCfg::Init() {
  RichIconPrefix = "[icon_";
  RichTextCfgHelper::SetSpriteTool(&UISpriteHelper::Instance());
  RichTextCfgHelper::SetIconPrefix(RichIconPrefix);
}

// Returns false and logs a warning when the sprite cannot be set, so a bad name does not throw
// into the calling window. The sprite is looked up before the image is touched, so a failed lookup
// leaves the old picture in place.
bool UICommonCfg::SetSprite(engine::ui::Image& image, const std::string& spriteName, bool bSetNativeSize) {
  try {
    image.SetSprite(engine::tpl::TemplateLibrary::Default().Sprite(spriteName));
  } catch (const std::exception& e) {
    ZLogger::Warning("no sprite {0}: {1}", spriteName, std::string(e.what()));
    return false;
  }
  // Resizing comes after the sprite is set because the native size is that of the current sprite.
  if (bSetNativeSize) {
    image.SetNativeSize();
  }
  return true;
}

// ---- Colour texts ----

int32_t UICommonCfg::HexToDecimal(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 15;
}

// Reads two digits per channel starting at `offset`: "84582A" at 0 gives 132, 88 and 42, each
// scaled to the range 0 to 1. A leading '#' is not skipped, so the caller must pass an offset
// beyond it.
engine::Color UICommonCfg::ParseColor(const std::string& text, size_t offset) {
  // A colour text shorter than six digits is a content mistake; white keeps the text readable.
  if (offset + 6 > text.size()) {
    ZLogger::Warning("bad colour text '{0}' at {1}", text, static_cast<int32_t>(offset));
    return {1, 1, 1, 1};
  }
  auto byte = [&](size_t at) { return 16 * HexToDecimal(text[at]) + HexToDecimal(text[at + 1]); };
  // This is 1/255, so the byte 255 maps to about 1.0.
  constexpr float kScale = 0.003921569f;
  engine::Color color{byte(offset) * kScale, byte(offset + 2) * kScale, byte(offset + 4) * kScale, 1.0f};
  // Alpha is read only when both of its digits are there. At offset 0, eight characters set it,
  // while six or seven leave the colour opaque.
  if (offset + 7 < text.size()) {
    color.a = byte(offset + 6) * kScale;
  }
  return color;
}

// The '#' is added here, so the colour text itself must be bare digits.
std::string UICommonCfg::GetColorDesc(const std::string& desc, int32_t qualityLv) {
  return lumo::Format("<color=#{0}>{1}</color>", GetColorText(qualityLv), desc);
}

// Works in two passes: the loop drops each closing tag, then the regex drops the opening ones, so
// "<color=#2B7E2A>Hi</color>" becomes "Hi". Only an opening tag with exactly six hex digits
// matches; other markup stays in the text.
std::string UICommonCfg::RemoveColorFormat(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  static const std::string kClose = "</color>";
  for (size_t i = 0; i < text.size();) {
    // Near the end of the text `compare` sees fewer characters than the tag has and reports a
    // difference, so it needs no length check.
    if (text.compare(i, kClose.size(), kClose) == 0) {
      i += kClose.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  // Static because building a regex is costly; it is compiled on the first call and reused.
  static const std::regex kOpen("<color=#[a-fA-F0-9]{6}>");
  return std::regex_replace(out, kOpen, "");
}

engine::Color UICommonCfg::GetQualityColor(int32_t qualityLv, bool isTop) {
  return ParseColor(GetColorText(qualityLv, isTop), 0);
}
engine::Color UICommonCfg::GetHasOutlineQualityColor(int32_t qualityLv, bool isTop) {
  return ParseColor(GetHasOutlineColorText(qualityLv, isTop), 0);
}
engine::Color UICommonCfg::GetQualityOutLineColor(int32_t quality) {
  return ParseColor(GetOutlineColorText(quality), 0);
}

// ---- Texts by quality ----

std::string UICommonCfg::GetColorText(int32_t qualityLv, bool) {
  // The level alone decides here; `isTop` makes a difference only in GetHasOutlineColorText. Level
  // 3, for example, reads text 20010122, and an unknown level gets the same colour as level 1.
  static constexpr QualityTexts kIds{20010073, 20010120, 20010121, 20010122, 20010123,
                                     20010124, 20010125, 20010129, 20010120};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetHasOutlineColorText(int32_t qualityLv, bool isTop) {
  static constexpr QualityTexts kIds{20010073, 20010021, 20010022, 20010023, 20010024,
                                     20010025, 20010026, 20010128, 20010021};
  // Level 7 has two colours: 20010127 when `isTop` is set, and the table's 20010128 otherwise.
  // Below level 7 the flag changes nothing.
  if (qualityLv == 7 && isTop) {
    return TextOf(20010127);
  }
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetOutlineColorText(int32_t qualityLv) {
  static constexpr QualityTexts kIds{20010114, 20010114, 20010115, 20010116, 20010117,
                                     20010118, 20010119, 20010120, 20010114};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetColorName(int32_t qualityLv) {
  static constexpr QualityTexts kIds{20010053, 20010053, 20010054, 20010055, 20010056,
                                     20010057, 20010058, 20010071, 20010053};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetColorPetName(int32_t qualityLv) {
  // Level 7 shares the level 1 name here, as it does in the two tables that follow, whereas
  // GetColorName has a separate text for it.
  static constexpr QualityTexts kIds{20300034, 20300034, 20300035, 20300036, 20300037,
                                     20300038, 20300039, 20300034, 20300034};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetColorQiYuanName(int32_t qualityLv) {
  static constexpr QualityTexts kIds{20540014, 20540014, 20540015, 20540016, 20540017,
                                     20540018, 20540019, 20540014, 20540014};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetColorFaBaoHunLingName(int32_t qualityLv) {
  static constexpr QualityTexts kIds{20560013, 20560013, 20560014, 20560015, 20560016,
                                     20560017, 20560018, 20560013, 20560013};
  return TextOf(Pick(kIds, qualityLv));
}

std::string UICommonCfg::GetEquipQualityName(int32_t qualityType) {
  static constexpr QualityTexts kIds{20100011, 20100011, 20100012, 20100013, 20100014,
                                     20100015, 20100016, 20100111, 20100011};
  return TextOf(Pick(kIds, qualityType));
}

// ---- Sprites by quality ----

std::string UICommonCfg::GetItemQualityImgName(int32_t qualityLv) {
  static constexpr QualitySprites kNames{
      "common_board_quality_white", "common_board_quality_white",  "common_board_quality_green",
      "common_board_quality_blue",  "common_board_quality_purple", "common_board_quality_orange",
      "common_board_quality_red",   "common_board_quality_cai",    "common_board_quality_white"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetPetQualityImgName(int32_t qualityType) {
  // Level 7 uses the orange board of level 5, while an unknown level gets the white one.
  static constexpr QualitySprites kNames{"cw_board_quality_white", "cw_board_quality_white",  "cw_board_quality_green",
                                         "cw_board_quality_blue",  "cw_board_quality_purple", "cw_board_quality_orange",
                                         "cw_board_quality_red",   "cw_board_quality_orange", "cw_board_quality_white"};
  return Pick(kNames, qualityType);
}

std::string UICommonCfg::GetSkillQualityImgName(int32_t qualityLv) {
  // These strings are lookup keys, not display text, so every letter, "bule" included, has to
  // match the sprite's own name. The fallback is a different sprite from the one for level 1.
  static constexpr QualitySprites kNames{"Com_frame_skill_white", "Com_frame_skill_white",  "Com_frame_skill_green",
                                         "Com_frame_skill_bule",  "Com_frame_skill_purple", "Com_frame_skill_yellow",
                                         "Com_frame_skill_red",   "Com_frame_skill_qicai",  "ty_frame_icon_white"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetEquipTipQualityImgName(int32_t qualityLv) {
  // Only levels 4, 5 and 6 have their own board; levels 0 to 3 share theirs with level 7.
  static constexpr QualitySprites kNames{
      "common_tips_board_01_cai", "common_tips_board_01_cai",    "common_tips_board_01_cai",
      "common_tips_board_01_cai", "common_tips_board_01_purple", "common_tips_board_01_orange",
      "common_tips_board_01_red", "common_tips_board_01_cai",    "Com_QtyBgImg_whitedi"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetQualityReForge(int32_t qualityLv) {
  // The level becomes the last digit, so 5 gives "js_icon_pztz_05". Level 1 and everything outside
  // 2 to 7 end in 01.
  if (qualityLv >= 2 && qualityLv <= 7) {
    return "js_icon_pztz_0" + std::to_string(qualityLv);
  }
  return "js_icon_pztz_01";
}

std::string UICommonCfg::GetTianFuQualityBgIcon(int32_t qualityLv) {
  static constexpr QualitySprites kNames{"tf_bk",
                                         "tf_bk_pinzhi_white",
                                         "tf_bk_pinzhi_green",
                                         "tf_bk_pinzhi_blue",
                                         "tf_bk_pinzhi_purple",
                                         "tf_bk_pinzhi_gold",
                                         "tf_bk_pinzhi_red",
                                         "tf_bk_pinzhi_gold",
                                         "tf_bk"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetCardQualityImgBgName(int32_t qualityLv) {
  // Levels 0 to 2 share one picture, and so do 6 and 7. GetCardQualityBKName groups the levels the
  // same way and its names lack only the "_d", so change both tables together.
  static constexpr QualitySprites kNames{"kp_img_kp_lv_d",   "kp_img_kp_lv_d",   "kp_img_kp_lv_d",
                                         "kp_img_kp_lan_d",  "kp_img_kp_zi_d",   "kp_img_kp_cheng_d",
                                         "kp_img_kp_hong_d", "kp_img_kp_hong_d", "kp_img_kp_lv_d"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetCardQualityBKName(int32_t qualityLv) {
  static constexpr QualitySprites kNames{"kp_img_kp_lv",   "kp_img_kp_lv",   "kp_img_kp_lv",
                                         "kp_img_kp_lan",  "kp_img_kp_zi",   "kp_img_kp_cheng",
                                         "kp_img_kp_hong", "kp_img_kp_hong", "kp_img_kp_lv"};
  return Pick(kNames, qualityLv);
}

std::string UICommonCfg::GetXianDaoQualityIcon(uint32_t quality) {
  static constexpr std::array<const char*, 4> kNames{"xdxd_jn01", "xdxd_jn02", "xdxd_jn03", "xdxd_jn04"};
  // Values above 4 become 0 before the cast, so a large unsigned number cannot turn into a valid
  // or negative place. ByPlace rejects 0, and the first icon is used.
  return ByPlace(kNames, quality > 4 ? 0 : static_cast<int32_t>(quality)).value_or("xdxd_jn01");
}

// ---- Other lookups ----

std::string UICommonCfg::GetRankImg(int32_t rank) {
  static constexpr std::array<const char*, 3> kNames{"ph_icon_jin", "ph_icon_yin", "ph_icon_tong"};
  // Ranks outside 1 to 3 give an empty name, so the caller must be ready to show no medal.
  return ByPlace(kNames, rank).value_or("");
}

std::string UICommonCfg::GetRankImgByXiaoFei(int32_t rank) {
  static constexpr std::array<const char*, 3> kNames{"xf_icon_jin", "xf_icon_yin", "xf_icon_tong"};
  return ByPlace(kNames, rank).value_or("");
}

std::string UICommonCfg::GetRankImgBgByXiaoFei(int32_t rank) {
  static constexpr std::array<const char*, 3> kNames{"xf_dt_01", "xf_dt_02", "xf_dt_03"};
  // Unlike the medal icons, the background has a fourth picture for every rank outside 1 to 3.
  return ByPlace(kNames, rank).value_or("xf_dt_04");
}

std::string UICommonCfg::GetChatChannelIconByType(int32_t type) {
  switch (type) {
    case 1:
    case 2:
      return "lt_icon_shijiepindao";
    case 3:
    case 4:
      return "lt_icon_kuafupingdao";
    // Type 5 deliberately yields an empty name, while an unknown type still gets the default
    // picture.
    case 5:
      return {};
    default:
      return "liaotian_img_016";
  }
}

std::string UICommonCfg::GetSexIcon(int32_t bodyType) {
  static constexpr std::array<const char*, 2> kNames{"common_img_boy", "common_img_girl"};
  return ByPlace(kNames, bodyType).value_or("");
}

std::string UICommonCfg::GetLevelDifficultName(int32_t difficult) {
  return TextAt({20010153, 20010154, 20010155}, difficult);
}

std::string UICommonCfg::GetChapterDifficultName(int32_t difficult) {
  // The first id is also the level 1 name in GetEquipQualityName, so editing that text changes
  // both places.
  return TextAt({20100011, 20040006, 20040007}, difficult);
}

std::string UICommonCfg::GetEquipPosName(int32_t pos) {
  static constexpr int32_t kIds[] = {20100040, 20100041, 20100042, 20100043, 20100044};
  // Positions 2 to 6 map to entries 0 to 4, so position 4 reads 20100042. Position 1 and any
  // unknown position read 20100039.
  return TextOf(pos >= 2 && pos <= 6 ? kIds[pos - 2] : 20100039);
}

std::string UICommonCfg::GetGoodTypeName(int32_t goodsType) {
  return TextOf(goodsType == 2 ? 20100047 : goodsType == 3 ? 20100048 : 20100046);
}

std::string UICommonCfg::GetOfficerBgRes(const ResDef::MenPaiNpcConfig& npcConfig) {
  // Sort ids share a text in groups: 1 alone, 2 with 3, and 4 with 5. Any other id gives an empty
  // string.
  switch (npcConfig.SortID) {
    case 1:
      return TextOf(21180003);
    case 2:
    case 3:
      return TextOf(21180004);
    case 4:
    case 5:
      return TextOf(21180005);
    default:
      return {};
  }
}

std::string UICommonCfg::GetEquipPinJieName(int32_t pinjie) {
  return TextConfigMgr::Instance().NumberToChinese(pinjie) + TextOf(20100038);
}

// Raises only the first byte of the name, which matters when the number is written in Latin
// letters. The empty check guards `name[0]`, and the cast to unsigned char is needed because
// `toupper` is undefined for negative values, which bytes of UTF-8 text can be.
std::string UICommonCfg::GetEquipPinJieLabel(int32_t pinjie) {
  std::string name = GetEquipPinJieName(pinjie);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string UICommonCfg::GetEquipGradeMark(int32_t pinjie) {
  // Writes the grade in digits, where GetEquipPinJieName uses the text manager's number words.
  return std::to_string(pinjie) + TextConfigMgr::Instance().GetText(ResDef::TextDefine::LabelId21180102);
}

// The same sprite for every argument; it is also the fallback in GetEquipStarImageName.
std::string UICommonCfg::GetEquipStarBottomName(int32_t) { return "js_icon_cuilian_00"; }

// ---- Currency ----

namespace {

// Goes from currency type to item id to item row. The result can be null, so both callers check it
// before reading a name or icon.
std::shared_ptr<ItemConfigData> CurrencyItem(int32_t currencyType) {
  uint32_t itemId = ItemConfigMgr::Instance().GetItemIdByCurrencyType(static_cast<uint32_t>(currencyType));
  return ItemConfigDataMgr::Instance().GetItemConfig(itemId);
}

}  // namespace

std::string UICommonCfg::GetCurrencyName(int32_t currencyType) {
  auto item = CurrencyItem(currencyType);
  return item ? item->ItemName() : std::string();
}

std::string UICommonCfg::GetCurrencyIconName(int32_t currencyType, bool isRichText) {
  auto item = CurrencyItem(currencyType);
  // Returning here keeps an unknown currency from producing a rich-text tag with no sprite name in
  // it.
  if (!item) return {};
  return isRichText ? GetRichIconName(item->IconName()) : item->IconName();
}

std::string UICommonCfg::GetRichIconName(const std::string& spriteName) {
  // With the prefix from Init, "coin" becomes "[icon_coin]"; the closing bracket is part of the
  // format, not of the prefix.
  return lumo::Format("{0}{1}]", RichIconPrefix, spriteName);
}

std::string UICommonCfg::ItemCfgIconNameBySex(const ResDef::GoodsConfig* cfg) {
  return cfg == nullptr ? std::string() : PickIcon(cfg->IconName_Man, cfg->IconName_Women);
}

std::string UICommonCfg::GetCurrencyColor(int32_t currencyType, const std::string& str, bool isRealMoney) {
  // Only types 2 and 3 have a colour of their own; other currencies come back unchanged unless
  // `isRealMoney` is set.
  if (!isRealMoney && currencyType != 2 && currencyType != 3) {
    return str;
  }
  // Real money wins over the type: type 2 with the flag set reads 20010016, not 20010015. The
  // amount is passed as the argument of that text, which supplies the markup around it.
  int32_t id = isRealMoney ? 20010016 : currencyType == 2 ? 20010015 : 20010014;
  return TextConfigMgr::Instance().GetText(id, {lumo::FormatArg(str)});
}

// ---- Buttons ----

std::string UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType type, std::string& outLineColor) {
  // Every path sets `outLineColor` to six digits, so the Outline overload can parse it without a
  // check. A value that matches no case ends below the switch with a white outline and an empty
  // sprite name.
  switch (type) {
    case ConfirmUIBtnIconType::Confirm:
    case ConfirmUIBtnIconType::Orange:
    case ConfirmUIBtnIconType::IsGray:
      outLineColor = "84582A";
      return "common_btn_big_yellow";
    case ConfirmUIBtnIconType::Cancle:
    case ConfirmUIBtnIconType::Green:
      outLineColor = "2B7E2A";
      return "common_btn_big_green";
    case ConfirmUIBtnIconType::Gray:
      outLineColor = "88725b";
      return "Com_btn_013";
    case ConfirmUIBtnIconType::Hoary:
      outLineColor = "88725b";
      return "Com_btn_004";
    case ConfirmUIBtnIconType::DarkGray:
      outLineColor = "5b514a";
      return "Com_btn_015";
  }
  outLineColor = "ffffff";
  return {};
}

std::string UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType type) {
  std::string unused;
  return GetConfirmUIBtnIcon(type, unused);
}

// Colours only the text's outline; the returned sprite name still has to be put on the button's
// image by the caller.
std::string UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType type, engine::ui::Outline& txtOutLine) {
  std::string outline;
  std::string sprite = GetConfirmUIBtnIcon(type, outline);
  txtOutLine.SetEffectColor(ParseColor(outline, 0));
  return sprite;
}

std::string UICommonCfg::GetBtnTxtOtlColorByBtnName(const std::string& btnName) {
  static const std::pair<const char*, const char*> kTable[] = {
      {"common_btn_median_yellow", "84582a"},
      {"common_btn_median_green", "2B7E2A"},
      {"common_btn_big_yellow", "84582a"},
      {"common_btn_big_green", "2B7E2A"},
      {"Com_btn_003", "84582a"},
      {"Com_btn_004", "88725b"},
      {"Com_btn_005", "88725b"},
      {"Com_btn_006", "88725b"},
      {"Com_btn_009", "2B7E2A"},
      {"Com_btn_010", "a1481d"},
      {"Com_btn_011", "a1481d"},
      {"Com_btn_012", "a1481d"},
      {"Com_btn_013", "84582a"},
      {"Com_btn_014", "84582a"},
      {"Com_btn_015", "84582a"},
      {"Com_btn_018", "ffb700"},
      {"Com_btn_019", "ffb700"},
      {"Com_btn_020", "ffb700"},
  };
  // The match is exact and case-sensitive. An unlisted name gives an empty string, which
  // ParseColor would log and turn into white.
  for (const auto& [name, colour] : kTable) {
    if (btnName == name) {
      return colour;
    }
  }
  return {};
}

// ---- Stars and HP colours ----

std::string UICommonCfg::GetFashionDefaultStarImageName(int32_t curStar) {
  return curStar > kMaxShowFashionStarCount ? "zd_icon_tar_02" : "sz_icon_star";
}

void UICommonCfg::SetFashionStar(int32_t curStar, int32_t /*maxStar*/, FashionStarNode& node, float spacing) {
  // Stars past the maximum start a second round. If the maximum were 5, 5 stars would show as 5
  // and 7 as 2; the real count goes to the node as the third argument.
  int32_t shown = curStar > kMaxShowFashionStarCount ? curStar - kMaxShowFashionStarCount : curStar;
  node.SetStar(shown, kMaxShowFashionStarCount, curStar);
  // In the second round the default image is the one that filled stars have in the first. The
  // places not yet reached again therefore look like first-round stars, not empty ones.
  node.SetDefaultImage(GetFashionDefaultStarImageName(curStar));
  node.SetCurImage(GetFashionStarImageName(curStar));
  node.SetSpacing(spacing);
}

std::string UICommonCfg::GetFashionStarImageName(int32_t curStar) {
  return curStar > kMaxShowFashionStarCount ? "zd_icon_tar_01" : "zd_icon_tar_02";
}

engine::Color UICommonCfg::GetBosssHpImgSpriteColor(int32_t index) {
  static const std::array<engine::Color, 9> kColors{Bytes(255, 215, 0),   Bytes(129, 210, 47),  Bytes(191, 188, 26),
                                                    Bytes(255, 199, 0),   Bytes(176, 153, 255), Bytes(0, 215, 168),
                                                    Bytes(254, 138, 255), Bytes(0, 218, 112),   Bytes(128, 200, 227)};
  // Colours repeat every nine bars, so index 10 takes entry 1. In C++ the remainder keeps the sign
  // of the index, so -1 stays -1 and takes the separate colour, while -9 gives 0 and the first
  // entry.
  int32_t r = index % 9;
  return r < 0 ? Bytes(243, 220, 136) : kColors[r];
}

// The reference is to a function static, so callers may keep it for as long as the program runs.
const engine::Color& UICommonCfg::GetRedColor() {
  static const engine::Color kRed = Bytes(218, 57, 65);
  return kRed;
}

const std::array<engine::Color, 9>& UICommonCfg::HpColors() {
  // The same nine colours as in GetBosssHpImgSpriteColor but in another order: entries 1 and 3 are
  // swapped, and so are 4 and 7. An index into one table does not fit the other.
  static const std::array<engine::Color, 9> kColors{Bytes(255, 215, 0),   Bytes(255, 199, 0),   Bytes(191, 188, 26),
                                                    Bytes(129, 210, 47),  Bytes(0, 218, 112),   Bytes(0, 215, 168),
                                                    Bytes(254, 138, 255), Bytes(176, 153, 255), Bytes(128, 200, 227)};
  return kColors;
}

std::string UICommonCfg::GetEquipStarImageName(GoodsInfo* piece, bool isMin, bool isNext) {
  const ResDef::EquipStarLvSuitConfig* row = nullptr;
  if (piece != nullptr) {
    // `isMin` is tested first and wins when both flags are set. A null piece and a missing row
    // both end at the default icon.
    row = isMin    ? piece->GetEquipMinStarLvSuitConfig()
          : isNext ? piece->GetEquipNextStarLvSuitConfig()
                   : piece->GetEquipStarLvSuitConfig();
  }
  return row ? row->Icon : "js_icon_cuilian_00";
}

void UICommonCfg::SetEquipStar(const GoodsInfo* piece, FashionStarNode& node) {
  // The node is cleared rather than left alone, so a reused node does not keep the stars of the
  // previous piece.
  if (piece == nullptr) {
    node.SetStar(0, 0);
    return;
  }
  // Stars are counted from the piece's wake-up minimum: level 7 with a minimum of 5 and a limit of
  // 10 shows 2 of 5. The casts make the subtraction signed, so a level below the minimum goes
  // negative and is clamped to 0 below.
  const auto shown = static_cast<int32_t>(piece->EquipStarLv()) - static_cast<int32_t>(piece->EquipWakeUpMinStarLv());
  // Without a current player the limit is 0, which the subtraction and clamp below turn into no
  // star places.
  const int32_t most = CurPlayerData() ? CurPlayerData()->EquipData().EquipMaxUpStarNum(piece) : 0;
  node.SetStar(std::max(shown, 0), std::max(most - static_cast<int32_t>(piece->EquipWakeUpMinStarLv()), 0));
}

}  // namespace LumoGame
