#pragma once

// What rich texts look up while they lay out: emoticon frames by tag, the maker of link parameters, the
// sprite tool that gives icons their sprites, and the atlas names of sprites. Filled at start and during play,
// never emptied.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Image;
}

namespace LumoGame {

// Gives an image a sprite by name (the sprite helper).
class ISpriteTool {
 public:
  virtual ~ISpriteTool() = default;
  virtual void SetSprite(engine::ui::Image& image, const std::string& spriteName, bool bSetNativeSize,
                         bool isFirstSmooth) = 0;
};

// One link inside a rich text: made from its bracket tag, shows a text and acts when tapped.
class IZavLinkParam {
 public:
  virtual ~IZavLinkParam() = default;
  virtual void InitParam(const std::string& strFormat, const std::any& parmValue) = 0;
  virtual std::string GetText() = 0;
  virtual void LinkOnClick() = 0;
};

class IZavLinkParamCreator {
 public:
  virtual ~IZavLinkParamCreator() = default;
  virtual std::shared_ptr<IZavLinkParam> CreateParam() = 0;
};

// The frames of one emoticon: (atlas name, icon name), frame numbers counting from 1.
struct ExpressionFrameData {
  std::vector<std::pair<std::string, std::string>> m_listFrameIcon;
  void AddOneFrameIcon(int frameIdx, std::string atlas, std::string icon);
};

class RichTextCfgHelper {
 public:
  static void AddExpressData(const std::string& format, std::string atlasName, std::string iconName, int frameNo);
  static const ExpressionFrameData* GetExpressionData(const std::string& format);

  static void SetCreateLinkParamFunc(std::shared_ptr<IZavLinkParamCreator> creator);
  static std::shared_ptr<IZavLinkParam> CreateLinkParam(const std::string& formatString);

  static void SetSpriteTool(ISpriteTool* tool) { m_spriteTool = tool; }
  static void SetSprite(engine::ui::Image& image, const std::string& spriteName);

  static void SetSpecialSpriteAtlas(const std::string& spriteName, std::string atlasName);
  static void SetCommonAtlasName(std::string atlasName) { m_commonAtlasName = std::move(atlasName); }
  static const std::string& GetAtlasName(const std::string& spriteName);

  // No icons are recognised until the prefix is set.
  static void SetIconPrefix(std::string prefix) { m_iconPrefix = std::move(prefix); }
  static const std::string& IconPrefix() { return m_iconPrefix; }

  static constexpr const char* m_iconUpJianTouName = "[icon_Com_img_37]";

  // Empties every table, for tests.
  static void Reset();
  // Every table as it stands, for a test that empties them to put back what later tests rely on.
  struct Tables {
    std::shared_ptr<IZavLinkParamCreator> linkParamCreator;
    std::map<std::string, ExpressionFrameData> expression;
    std::map<std::string, std::string> specialSpriteAtlasName;
    ISpriteTool* spriteTool = nullptr;
    std::string commonAtlasName;
    std::string iconPrefix;
  };
  static Tables Save();
  static void Restore(Tables tables);

 private:
  static inline std::shared_ptr<IZavLinkParamCreator> LinkParamCreator;
  static inline std::map<std::string, ExpressionFrameData> m_dicExpression;
  static inline std::map<std::string, std::string> m_specialSpriteAtlasName;
  static inline ISpriteTool* m_spriteTool = nullptr;
  static inline std::string m_commonAtlasName;
  static inline std::string m_iconPrefix;
};

}  // namespace LumoGame
