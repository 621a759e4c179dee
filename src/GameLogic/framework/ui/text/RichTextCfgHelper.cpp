/*
 * Keeps the shared lookup tables of rich texts in static members, so one filling serves the texts
 * laid out after it. A lookup that finds nothing answers with null, with the common atlas name or
 * by doing nothing, and the layout builds on this: a null emoticon entry tells the parser that a
 * tag is no emoticon.
 */
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"

namespace LumoGame {

void ExpressionFrameData::AddOneFrameIcon(int frameIdx, std::string atlas, std::string icon) {
  auto frame = std::make_pair(std::move(atlas), std::move(icon));
  // Numbers below 1 or past the end append; others push the frame at that place back. With two
  // frames held, number 2 lands between them and number 5 becomes the third.
  if (static_cast<int>(m_listFrameIcon.size()) < frameIdx || frameIdx < 1) {
    m_listFrameIcon.push_back(std::move(frame));
  } else {
    m_listFrameIcon.insert(m_listFrameIcon.begin() + (frameIdx - 1), std::move(frame));
  }
}

void RichTextCfgHelper::AddExpressData(const std::string& format, std::string atlasName, std::string iconName,
                                       int frameNo) {
  m_dicExpression[format].AddOneFrameIcon(frameNo, std::move(atlasName), std::move(iconName));
}

const ExpressionFrameData* RichTextCfgHelper::GetExpressionData(const std::string& format) {
  // The pointer leads into the map and outlives later additions, but not Reset or Restore.
  auto it = m_dicExpression.find(format);
  return it == m_dicExpression.end() ? nullptr : &it->second;
}

void RichTextCfgHelper::SetCreateLinkParamFunc(std::shared_ptr<IZavLinkParamCreator> creator) {
  LinkParamCreator = std::move(creator);
}

std::shared_ptr<IZavLinkParam> RichTextCfgHelper::CreateLinkParam(const std::string& formatString) {
  if (!LinkParamCreator) return nullptr;
  auto param = LinkParamCreator->CreateParam();
  // The parameter starts with an empty value; RichTextItem initialises it again with its own data.
  if (param) param->InitParam(formatString, std::any());
  return param;
}

void RichTextCfgHelper::SetSprite(engine::ui::Image& image, const std::string& spriteName) {
  if (m_spriteTool != nullptr) m_spriteTool->SetSprite(image, spriteName, false, false);
}

void RichTextCfgHelper::SetSpecialSpriteAtlas(const std::string& spriteName, std::string atlasName) {
  m_specialSpriteAtlasName[spriteName] = std::move(atlasName);
}

const std::string& RichTextCfgHelper::GetAtlasName(const std::string& spriteName) {
  auto it = m_specialSpriteAtlasName.find(spriteName);
  // The reference points into the table or at the common name, so copy it before changing either.
  return it == m_specialSpriteAtlasName.end() ? m_commonAtlasName : it->second;
}

RichTextCfgHelper::Tables RichTextCfgHelper::Save() {
  return {LinkParamCreator, m_dicExpression, m_specialSpriteAtlasName, m_spriteTool, m_commonAtlasName, m_iconPrefix};
}

void RichTextCfgHelper::Restore(Tables tables) {
  LinkParamCreator = std::move(tables.linkParamCreator);
  m_dicExpression = std::move(tables.expression);
  m_specialSpriteAtlasName = std::move(tables.specialSpriteAtlasName);
  m_spriteTool = tables.spriteTool;
  m_commonAtlasName = std::move(tables.commonAtlasName);
  m_iconPrefix = std::move(tables.iconPrefix);
}

void RichTextCfgHelper::Reset() {
  LinkParamCreator.reset();
  m_dicExpression.clear();
  m_specialSpriteAtlasName.clear();
  m_spriteTool = nullptr;
  m_commonAtlasName.clear();
  m_iconPrefix.clear();
}

}  // namespace LumoGame
