#pragma once

// The display language, chosen from the build's local area, and what depends on it: translated sprites, the
// choice of price text, and the voice service's start settings.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/platform/ZVoiceIm.h"
#include "GameLogic/framework/tables/Text.h"

namespace engine {
class Node;
}

namespace LumoGame {

std::string_view LocalAreaName(LocalAreaType area);

// The voice service's application key and secret of each area group; settings of the build.
struct VoiceKeys {
  std::string key, secret;
};
struct VoiceSettings {
  VoiceKeys tw, us, other;
};

class LocalizationManager {
 public:
  enum class ResLanguageType : int32_t {
    RES_LANGUAGE_TYPE_CH = 0,
    RES_LANGUAGE_TYPE_TW = 1,
    RES_LANGUAGE_TYPE_EN = 2,
    RES_LANGUAGE_TYPE_TH = 3,
    RES_LANGUAGE_TYPE_MAX = 4,
  };

  // saveLanguage stores the language number under "Select_Language_Type" of the common flags.
  LocalizationManager(LocalAreaType area, VoiceSettings voice, std::function<void(int32_t)> saveLanguage);

  // The game's instance, for the local area of the packaged configuration; made at first use.
  static LocalizationManager& Instance();
  // Makes the instance again from the packaged configuration, which the boot has just read.
  static void InitInstance();

  bool IsEnglish() const { return m_currentLanguageType == ResLanguageType::RES_LANGUAGE_TYPE_EN; }
  // The translated sprite of each image under the node, while the language has translations.
  void TranslateImages(engine::Node& root);
  // The path to load a resource from: its translation's while the language needs one.
  const std::string& TransPath(const std::string& path) const { return m_needTranslate ? GetResTransPath(path) : path; }

  ResLanguageType CurrentLanguageType() const { return m_currentLanguageType; }
  void SetCurrentLanguageType(ResLanguageType language);
  bool NeedTranslate() const { return m_needTranslate; }
  ResLanguageType GetLocalAreaDefaultLanguage() const;

  // The translated sprite's name, when the sprite has one.
  std::optional<std::string> TryGetTranslateAtlas(const std::string& sprite);
  // No translated resource paths are registered, so every path comes back as it is.
  const std::string& GetResTransPath(const std::string& path) const { return path; }
  // sdkCountryInfo is the platform's "area|rest" text, empty without an SDK.
  bool IsDollarPrice(std::string_view sdkCountryInfo) const;
  void GetMoneyShowText(std::string& showText, const std::string& showPrice1, const std::string& showPrice2,
                        std::string_view sdkCountryInfo) const;
  // The price label of goods: homeText in the home area, elsewhere the show price for the platform's country.
  std::string MoneyShowText(std::string homeText, const std::string& showPrice1, const std::string& showPrice2) const;
  // A goods' price as every shop window writes it: the home money text with the price in the CN area, the
  // platform's show price elsewhere.
  std::string PriceText(int32_t price, const std::string& showPrice1, const std::string& showPrice2) const;
  // A gift's button text: "Free" for goods without a price, which have no show price to give, else `PriceText`.
  std::string GiftPriceText(int32_t price, const std::string& showPrice1, const std::string& showPrice2) const;
  // A former price given as a show price, which may carry its currency sign already; the home money text gets
  // one only when it does not, so that no price reads with two signs.
  std::string FormerPriceText(const std::string& showPrice) const;
  // A discount label of `tenths` (8 is 80 per cent of the price): a percentage in area TH, the tenths elsewhere.
  std::string DiscountText(int32_t tenths) const;
  VoiceInitCfg GetVoiceInitCfg() const;

 private:
  LocalAreaType area_;
  VoiceSettings voice_;
  std::function<void(int32_t)> saveLanguage_;
  ResLanguageType m_currentLanguageType = ResLanguageType::RES_LANGUAGE_TYPE_MAX;
  bool m_needTranslate = false;
  ResDictionary<std::string, ResDef::UIAtlasConvConfig> m_atlasDict;
};

}  // namespace LumoGame
