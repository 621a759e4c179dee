/*
 * Checks the texts a player reads: lookup, markup and number formatting in TextConfigMgr, and the
 * choice of language, prices and sprites in LocalizationManager. The fixture writes a small text
 * table in which T is the word for ten and W the unit of ten thousand, so a result shows which row
 * it used. Most LocalizationManager checks build a manager for each area they need; the last test
 * works on the shared instance and the saved settings.
 */
#include <gtest/gtest.h>

#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "TableFixture.h"

using LumoGame::TextConfigMgr;
using ResDef::TextConfig;
using ResDef::TextDefine;

namespace {

class TextConfigMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BLogger::SetLevel(20);
    std::vector<TextConfig> rows = {{1, 1, "<cid=3>Gold</cid> x{0}"},
                                    {2, 0, "<cid=1>a</cid>-<cid=2>b</cid>|<cid=>c</cid>|<cid=1>x\ny</cid>"},
                                    {3, 2, "{0} and {1}"},
                                    {20010027, 1, "{0}W"},
                                    {20010130, 1, "{0}W!"},
                                    {20010040, 0, "T"},
                                    {static_cast<uint32_t>(TextDefine::ID_LABEL_SHOP_MONEY), 1, "${0}"}};
    // Ids 20010030 to 20010039 hold the digits 0 to 9, from which the number texts are put
    // together.
    for (int d = 0; d < 10; ++d)
      rows.push_back({static_cast<uint32_t>(20010030 + d), 0, std::string(1, char('0' + d))});
    scope.Put(rows);
  }
  lumo::test::SourceScope scope;
};

}  // namespace

TEST_F(TextConfigMgrTest, LookupAndMarkup) {
  TextConfigMgr texts;
  EXPECT_EQ(texts.GetText(5), "id:5");
  EXPECT_EQ(texts.GetText(-1), "id:-1");
  EXPECT_EQ(texts.GetText(1, {5}), "Gold x5");
  // An empty cid is stripped as well, but a tag pair with a line break inside stays as it is.
  EXPECT_EQ(texts.GetText(2), "a-b|c|<cid=1>x\ny</cid>");
  EXPECT_EQ(texts.GetText(3, {1}), "{0} and {1}");  // wrong argument count: unformatted
  EXPECT_EQ(texts.GetText(TextDefine::ID_LABEL_TEN), "T");
}

// Unlike the lookup by id, a result's text keeps its cid tags. A Ret without a row gives a message
// with the id, and a default result gives an empty text.
TEST_F(TextConfigMgrTest, ResultTexts) {
  TextConfigMgr texts;
  EXPECT_EQ(texts.GetText(net::ProtoResult{}), "");
  EXPECT_EQ(texts.GetText(net::ProtoResult{.Ret = 999}), "Error msg not in textConf, id:999");
  EXPECT_EQ(texts.GetText(net::ProtoResult{.Ret = 1, .Params = {"7"}}), "<cid=3>Gold</cid> x7");
  EXPECT_EQ(texts.GetText(net::ProtoResult{.Ret = 3, .Params = {"7"}}), "{0} and {1}");
}

TEST_F(TextConfigMgrTest, NumbersInWords) {
  TextConfigMgr texts;
  // The digit one is left out before ten and zero after it: 11 is T1, 20 is 2T.
  const std::vector<std::pair<int, std::string>> cases = {{0, "0"},   {7, "7"},    {10, "T"},   {11, "T1"}, {19, "T9"},
                                                          {20, "2T"}, {35, "3T5"}, {99, "9T9"}, {123, "1"}};
  for (const auto& [n, words] : cases) EXPECT_EQ(texts.NumberToChinese(n), words) << n;
  EXPECT_EQ(texts.NumToChineseLikeYear(2024), "2024");
  EXPECT_EQ(texts.NumToChineseLikeYear(0), "");
}

TEST_F(TextConfigMgrTest, TenThousands) {
  TextConfigMgr texts;
  EXPECT_EQ(texts.GetThousandFormatStr(100000), "100000");
  // Whole ten-thousands, with a "+" where more was rounded away and none for a round amount.
  EXPECT_EQ(texts.GetThousandFormatStr(100001), "10W+");
  EXPECT_EQ(texts.GetThousandFormatStr(200000), "20W");
  // The limit moves to 1000000 but the unit stays ten thousand, so 1000001 reads 100.
  EXPECT_EQ(texts.GetMillionFormatStr(1000001), "100W+");
  EXPECT_EQ(texts.GetMillionFormatStr(2000000), "200W");
  // With a number of decimals the text uses the other unit row and cuts the fraction instead of
  // adding a plus: 12.3456 becomes 12.34. An all-zero fraction is dropped, but 10.050 keeps its
  // zeros.
  EXPECT_EQ(texts.GetThousandFormatStr(123456, 100000, 2), "12.34W!");
  EXPECT_EQ(texts.GetThousandFormatStr(120000, 100000, 2), "12W!");
  EXPECT_EQ(texts.GetThousandFormatStr(100500, 100000, 3), "10.050W!");
  // Rounded down, never to more than the amount, however large it is.
  EXPECT_EQ(texts.GetThousandFormatStr(199999), "19W+");
  EXPECT_EQ(texts.GetThousandFormatStr(199999, 100000, 1), "19.9W!");
  // A 32-bit float would already hold this amount as 200000000 and read 20000.
  EXPECT_EQ(texts.GetThousandFormatStr(199999999, 1000000, 1), "19999.9W!");
  // Zero decimals here means the whole fraction, not none.
  EXPECT_EQ(texts.GetThousandFormatStr(1234567, 1000000, 0), "123.4567W!");
  EXPECT_EQ(LumoGame::G::R("Win {0}"), "Win {0}");
  EXPECT_EQ(LumoGame::G::R("Win {0}", 3), "Win 3");
}

TEST(LocalizationManager, AreasDecideLanguageVoiceAndPrices) {
  using L = LumoGame::LocalizationManager;
  using A = LumoGame::LocalAreaType;
  LumoGame::VoiceSettings voice{{"twk", "tws"}, {"usk", "uss"}, {"k", "s"}};
  std::vector<int32_t> saved;
  // The constructor hands the chosen language to the callback, 0 for CN; the managers below pass a
  // null callback.
  L cn(A::CN, voice, [&](int32_t v) { saved.push_back(v); });
  EXPECT_FALSE(cn.NeedTranslate());
  EXPECT_FALSE(cn.TryGetTranslateAtlas("x"));
  EXPECT_EQ(saved, std::vector<int32_t>{0});
  std::string text = "orig";
  cn.GetMoneyShowText(text, "$1", "1B", "");
  EXPECT_EQ(text, "orig");

  L tw(A::TW, voice, nullptr);
  EXPECT_EQ(tw.CurrentLanguageType(), L::ResLanguageType::RES_LANGUAGE_TYPE_TW);
  EXPECT_EQ(tw.GetVoiceInitCfg().serverZone, LumoGame::ServerZone::HongKong);
  EXPECT_EQ(tw.GetVoiceInitCfg().speechLanguage, LumoGame::SpeechLanguage::SPEECHLANG_TRADITIONAL);
  EXPECT_EQ(tw.GetVoiceInitCfg().voiceKey, "twk");
  // Language and voice zone are chosen apart: INDO reads English but uses the China zone.
  L indo(A::INDO, voice, nullptr);
  EXPECT_EQ(indo.CurrentLanguageType(), L::ResLanguageType::RES_LANGUAGE_TYPE_EN);
  EXPECT_EQ(indo.GetVoiceInitCfg().serverZone, LumoGame::ServerZone::China);

  L us(A::US, voice, nullptr);
  // Among these cases US|1 alone escapes the dollar price; another country, a missing or extra
  // part and an empty string all get it.
  for (auto [info, dollar] : std::vector<std::pair<const char*, bool>>{
           {"US|1", false}, {"CN|1", true}, {"US", true}, {"US|1|2", true}, {"", true}})
    EXPECT_EQ(us.IsDollarPrice(info), dollar) << info;
  // Without the platform's country the price outside the home area is the dollar one.
  EXPECT_EQ(cn.MoneyShowText("6 yuan", "$0.99", "15 THB"), "6 yuan");
  EXPECT_EQ(us.MoneyShowText("6 yuan", "$0.99", "15 THB"), "$0.99");
  L th(A::TH, voice, nullptr);
  EXPECT_EQ(th.DiscountText(7), "70%");
  EXPECT_EQ(us.DiscountText(7), "7");
}

// A price reads with one currency sign: the home money text in the home area, the platform's show price elsewhere,
// a former price given as a show price keeps the sign it carries, and no former price reads as nothing, not a
// bare sign.
TEST_F(TextConfigMgrTest, PricesReadWithOneCurrencySign) {
  using L = LumoGame::LocalizationManager;
  // The amounts passed below differ by one so that the result tells its source: CN formats 30 with
  // the fixture's shop money row, US ignores 31 and takes the first string.
  L cn(LumoGame::LocalAreaType::CN, {}, nullptr);
  L us(LumoGame::LocalAreaType::US, {}, nullptr);
  EXPECT_EQ(cn.PriceText(30, "$29", "¥29"), "$30") << "the home money text";
  EXPECT_EQ(us.PriceText(31, "$30", "¥30"), "$30") << "the show price";
  for (const L* area : {&cn, &us}) {
    EXPECT_EQ(area->FormerPriceText("$30"), "$30");
    EXPECT_EQ(area->FormerPriceText("30"), "$30");
    EXPECT_EQ(area->FormerPriceText(""), "");
  }
}

TEST(LocalizationManager, TranslatedSprites) {
  lumo::test::SourceScope scope;
  // The sprite name in the second column is looked up and the one in the fourth is returned.
  scope.Put(std::vector<ResDef::UIAtlasConvConfig>{{"a", "btn_ok", "a_en", "btn_ok_en"}});
  LumoGame::LocalizationManager en(LumoGame::LocalAreaType::US, {}, nullptr);
  EXPECT_EQ(en.TryGetTranslateAtlas("btn_ok"), "btn_ok_en");
  EXPECT_FALSE(en.TryGetTranslateAtlas("other"));
  EXPECT_EQ(en.GetResTransPath("fx/a"), "fx/a");
}

// The game's instance takes the local area of the packaged configuration and keeps the language it chose.
TEST(LocalizationManager, TheGamesInstanceFollowsThePackagedArea) {
  using LumoGame::LocalizationManager;
  // The area must be set before InitInstance, which takes the language from it.
  LumoGame::BaseConfigInfo::localAreaType = LumoGame::LocalAreaType::US;
  LocalizationManager::InitInstance();
  EXPECT_TRUE(LocalizationManager::Instance().IsEnglish());
  EXPECT_TRUE(LocalizationManager::Instance().NeedTranslate());
  EXPECT_EQ(LumoGame::ClientSaveData::Instance().GetSaveData<LumoGame::CommFlagSaveData>().Select_Language_Type, 2);

  // A second InitInstance follows the new area and replaces the saved language, 2 becoming 0.
  LumoGame::BaseConfigInfo::localAreaType = LumoGame::LocalAreaType::CN;
  LocalizationManager::InitInstance();
  EXPECT_FALSE(LocalizationManager::Instance().IsEnglish());
  EXPECT_FALSE(LocalizationManager::Instance().NeedTranslate());
  EXPECT_EQ(LumoGame::ClientSaveData::Instance().GetSaveData<LumoGame::CommFlagSaveData>().Select_Language_Type, 0);
}
