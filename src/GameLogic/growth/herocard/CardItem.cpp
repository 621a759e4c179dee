/*
 * Fills one card widget in four ways that share ShowPictures for the art and differ in greying and
 * in the count line. Each way sets the count's visibility anew, and those that show it also set
 * its font size, so a reused widget keeps nothing from an earlier mode. A null card leaves the
 * widget as it was.
 */
#include "GameLogic/growth/herocard/CardItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/herocard/QunYingData.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kCountSize = 21;
constexpr int32_t kNeedSize = 26;

}  // namespace

void CardItem::ScriptGenerator() {
  Bind(m_imgDikuang, "m_imgDikuang");
  Bind(m_imgBiankuang, "m_imgBiankuang");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goNameImg, "m_goNameImg");
  Bind(m_textName, "m_textName");
  Bind(m_textNum, "m_textNum");
}

// Sets the grey state of all three images on every call, so a widget greyed for one card returns
// to colour for the next.
void CardItem::ShowPictures(const CardEntry& card, bool grey) {
  const auto quality = static_cast<int32_t>(card.Config().Quality);
  UISpriteHelper& sprites = UISpriteHelper::Instance();
  sprites.SetSprite(*m_imgDikuang, UICommonCfg::GetCardQualityImgBgName(quality));
  sprites.SetSprite(*m_imgBiankuang, UICommonCfg::GetCardQualityBKName(quality));
  sprites.SetSprite(*m_imgIcon, card.Config().CardIcon);
  UISpriteHelper::SetGray(*m_imgDikuang, grey);
  UISpriteHelper::SetGray(*m_imgBiankuang, grey);
  UISpriteHelper::SetGray(*m_imgIcon, grey);
  m_goNameImg->SetActive(true);
  m_textName->SetText(card.Config().CardName);
}

void CardItem::SetValue(const CardEntry* card) {
  if (card == nullptr) return;
  ShowPictures(*card, !card->isHave());
  // A card not held hides the count, though its text is still written below.
  m_textNum->GetNode().SetActive(card->isHave());
  m_textNum->SetFontSize(kCountSize);
  m_textNum->SetText(lumo::Format("X {0}", card->HadNum()));
}

void CardItem::SetIcon(const CardEntry* card) {
  if (card == nullptr) return;
  ShowPictures(*card, false);
  m_textNum->GetNode().SetActive(false);
}

void CardItem::SetIcon(const CardEntry* card, int32_t number) {
  if (card == nullptr) return;
  ShowPictures(*card, false);
  m_textNum->GetNode().SetActive(true);
  m_textNum->SetFontSize(kCountSize);
  m_textNum->SetText("X" + std::to_string(number));
}

void CardItem::SetHadNum(const CardEntry* card, uint32_t needed) {
  if (card == nullptr) return;
  ShowPictures(*card, false);
  m_textNum->GetNode().SetActive(true);
  m_textNum->SetFontSize(kNeedSize);
  // The colour turns on isHave alone, not on reaching the need: a held card with 2 of 5 shows a
  // green 2 followed by /5.
  const char* pattern = card->isHave() ? "<color=#50da87>{0}</color>/{1}" : "<color=#ffffff>{0}</color>/{1}";
  m_textNum->SetText(lumo::Format(pattern, card->HadNum(), needed));
}

}  // namespace LumoGame
