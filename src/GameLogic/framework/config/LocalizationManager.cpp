/*
 * Sets the display language from the local area and answers the questions that depend on either.
 * The language decides whether sprites are translated through m_atlasDict, while the area decides
 * price texts, discount labels and voice settings. Construction goes through
 * SetCurrentLanguageType, which also saves the choice and loads the sprite table when it is
 * needed. The price methods build on each other: GiftPriceText calls PriceText, which passes the
 * home text through MoneyShowText and GetMoneyShowText.
 */
#include "GameLogic/framework/config/LocalizationManager.h"

#include <cctype>
#include <memory>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Instance and InitInstance share this one holder. InitInstance replaces the object, so a
// reference obtained from Instance earlier must not be used after it.
std::unique_ptr<LocalizationManager>& Held() {
  static std::unique_ptr<LocalizationManager> instance;
  return instance;
}

void SaveLanguage(int32_t language) {
  auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
  flags.Select_Language_Type = language;
  flags.Save();
}

void CollectImages(engine::Node& node, std::vector<engine::ui::Image*>& images) {
  if (auto* image = node.GetComponent<engine::ui::Image>()) images.push_back(image);
  // The walk visits a node before its children and does not ask whether a node is active, so
  // hidden parts of a window are translated too.
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectImages(*node.Child(i), images);
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
  if (!Held()) InitInstance();
  return *Held();
}

// The voice service's keys come with the other service settings; this build has no voice service to give them to.
void LocalizationManager::InitInstance() {
  Held() = std::make_unique<LocalizationManager>(BaseConfigInfo::localAreaType, VoiceSettings{}, SaveLanguage);
}

void LocalizationManager::TranslateImages(engine::Node& root) {
  if (!m_needTranslate) return;
  std::vector<engine::ui::Image*> images;
  CollectImages(root, images);
  for (engine::ui::Image* image : images) {
    const engine::SpritePtr& sprite = image->GetSprite();
    // An image without a sprite has no name to look up.
    if (!sprite) continue;
    if (auto translated = TryGetTranslateAtlas(sprite->name)) UICommonCfg::SetSprite(*image, *translated);
  }
}

std::string_view LocalAreaName(LocalAreaType area) {
  switch (area) {
    case LocalAreaType::CN:
      return "CN";
    case LocalAreaType::TW:
      return "TW";
    case LocalAreaType::US:
      return "US";
    case LocalAreaType::INDO:
      return "INDO";
    case LocalAreaType::TH:
      return "TH";
  }
  // A value outside the enumeration counts as CN.
  return "CN";
}

LocalizationManager::LocalizationManager(LocalAreaType area, VoiceSettings voice,
                                         std::function<void(int32_t)> saveLanguage)
    : area_(area), voice_(std::move(voice)), saveLanguage_(std::move(saveLanguage)) {
  // m_currentLanguageType starts at RES_LANGUAGE_TYPE_MAX, which no area has as its default, so
  // this call does not return early. Each construction thus saves the area's default language.
  SetCurrentLanguageType(GetLocalAreaDefaultLanguage());
}

LocalizationManager::ResLanguageType LocalizationManager::GetLocalAreaDefaultLanguage() const {
  switch (area_) {
    case LocalAreaType::TW:
      return ResLanguageType::RES_LANGUAGE_TYPE_TW;
    case LocalAreaType::US:
    case LocalAreaType::INDO:
      return ResLanguageType::RES_LANGUAGE_TYPE_EN;
    case LocalAreaType::TH:
      return ResLanguageType::RES_LANGUAGE_TYPE_TH;
    default:
      return ResLanguageType::RES_LANGUAGE_TYPE_CH;
  }
}

void LocalizationManager::SetCurrentLanguageType(ResLanguageType language) {
  if (language == m_currentLanguageType) return;
  m_currentLanguageType = language;
  if (saveLanguage_) saveLanguage_(static_cast<int32_t>(language));
  m_needTranslate = language != ResLanguageType::RES_LANGUAGE_TYPE_CH;
  // The table is loaded, keyed by the original sprite name, only for a language that needs it;
  // RES_LANGUAGE_TYPE_CH shows the sprites as they are.
  if (m_needTranslate) m_atlasDict.Init([](const ResDef::UIAtlasConvConfig& r) { return r.SpriteName; });
}

std::optional<std::string> LocalizationManager::TryGetTranslateAtlas(const std::string& sprite) {
  if (const auto* row = m_atlasDict.Find(sprite)) return row->LocaleSprite;
  return std::nullopt;
}

bool LocalizationManager::IsDollarPrice(std::string_view info) const {
  if (info.empty()) return true;
  const size_t bar = info.find('|');
  // Only text with exactly one bar can name the home area. In area TW, "TW|x" gives false, while
  // "US|x", "TW" and "TW|x|y" all give true.
  if (bar == std::string_view::npos || info.find('|', bar + 1) != std::string_view::npos) return true;
  return info.substr(0, bar) != LocalAreaName(area_);
}

void LocalizationManager::GetMoneyShowText(std::string& showText, const std::string& showPrice1,
                                           const std::string& showPrice2, std::string_view sdkCountryInfo) const {
  // In CN the caller's text stays as passed in, which is how the home text survives. Elsewhere it
  // is overwritten, by showPrice1 for a dollar price and showPrice2 for a local one.
  if (area_ == LocalAreaType::CN) return;
  showText = IsDollarPrice(sdkCountryInfo) ? showPrice1 : showPrice2;
}

std::string LocalizationManager::MoneyShowText(std::string homeText, const std::string& showPrice1,
                                               const std::string& showPrice2) const {
  GetMoneyShowText(homeText, showPrice1, showPrice2, ZZavLib::GetSdkCountryInfo());
  return homeText;
}

std::string LocalizationManager::PriceText(int32_t price, const std::string& showPrice1,
                                           const std::string& showPrice2) const {
  return MoneyShowText(G::R(ResDef::TextDefine::ID_LABEL_SHOP_MONEY, price), showPrice1, showPrice2);
}

std::string LocalizationManager::GiftPriceText(int32_t price, const std::string& showPrice1,
                                               const std::string& showPrice2) const {
  // Zero is caught before PriceText, which outside CN would return a show price whatever the
  // number is.
  if (price == 0) return G::R(ResDef::TextDefine::ID_LABEL_AD_FREE);
  return PriceText(price, showPrice1, showPrice2);
}

std::string LocalizationManager::FormerPriceText(const std::string& showPrice) const {
  if (showPrice.empty()) return {};
  // Only the first character is tested: "30" is put into the money text, "$30" comes back
  // unchanged. The cast is needed because isdigit is undefined for negative values, and a sign's
  // first UTF-8 byte can be negative as a char.
  const bool bare = std::isdigit(static_cast<unsigned char>(showPrice.front())) != 0;
  return bare ? G::R(ResDef::TextDefine::ID_LABEL_SHOP_MONEY, showPrice) : showPrice;
}

std::string LocalizationManager::DiscountText(int32_t tenths) const {
  // 8 tenths read "80%" in TH and "8" elsewhere. Widening to int64_t first keeps the
  // multiplication from overflowing.
  return area_ == LocalAreaType::TH ? std::to_string(int64_t{tenths} * 10) + "%" : std::to_string(tenths);
}

VoiceInitCfg LocalizationManager::GetVoiceInitCfg() const {
  switch (area_) {
    case LocalAreaType::TW:
      return {voice_.tw.key, voice_.tw.secret, ServerZone::HongKong, SpeechLanguage::SPEECHLANG_TRADITIONAL};
    case LocalAreaType::US:
      return {voice_.us.key, voice_.us.secret, ServerZone::Singapore, SpeechLanguage::SPEECHLANG_ENGLISH};
    // CN, INDO and TH all share the settings in voice_.other.
    default:
      return {voice_.other.key, voice_.other.secret, ServerZone::China, SpeechLanguage::SPEECHLANG_MANDARIN};
  }
}

}  // namespace LumoGame
