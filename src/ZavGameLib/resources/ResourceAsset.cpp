#include "ZavGameLib/resources/ResourceAsset.h"

#include <set>
#include <sstream>

#include "Engine/animation/AnimationData.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

std::string TextOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

AssetPtr ReadText(const AssetSource& source) { return std::make_shared<TextAsset>(TextOf(source.bytes)); }

// "time value" pairs, one a line; any other line makes the curve unreadable.
AssetPtr ReadCurve(const AssetSource& source) {
  auto asset = std::make_shared<AnimCurveAsset>();
  std::istringstream lines(TextOf(source.bytes));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream fields(line);
    float time = 0, value = 0;
    if (!(fields >> time >> value)) return nullptr;
    asset->m_curve.AddKey(time, value);
  }
  return asset;
}

AssetPtr ReadController(const AssetSource& source) {
  try {
    return std::make_shared<AnimatorControllerAsset>(engine::LoadAnimatorController(TextOf(source.bytes)));
  } catch (const std::exception& e) {
    BLogger::Warning("animator controller {0} does not read: {1}", source.name, e.what());
    return nullptr;
  }
}

AssetPtr ReadShader(const AssetSource& source) { return std::make_shared<ShaderAsset>(source.name); }

// Templates read out of bundles share one library, so that a template finds the stock parts that a bundle it
// depends on brought in. Each template file is added once.
class BundleTemplates {
 public:
  static BundleTemplates& Instance() {
    static BundleTemplates instance;
    return instance;
  }
  const std::shared_ptr<engine::tpl::TemplateLibrary>& Library() const { return m_library; }
  void AddFilesOf(AssetBundle& bundle) {
    for (const BundleAssetPtr& file : bundle.LoadAllAssets(AssetEntryType::kTemplateFile)) {
      if (!m_added.insert(file->name).second) continue;
      m_library->AddText(TextOf(file->bytes), file->name);
    }
  }

 private:
  // A sprite that the index lists but whose bundle does not open or read leaves only its own image empty: the
  // window is made without that art, and the log names it once. A sprite that no bundle lists is an error of the
  // content.
  engine::SpritePtr SpriteOrBlank(std::string_view name) {
    if (engine::SpritePtr sprite = FindContentSprite(name)) return sprite;
    const std::string full = name.find('/') == std::string_view::npos ? "ui/" + std::string(name) : std::string(name);
    if (!AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(full))
      throw std::runtime_error("unknown sprite \"" + std::string(name) + "\"");
    if (m_blanked.insert(full).second)
      BLogger::Warning("sprite {0} is left out of its window: its bundle does not open or read", full);
    static const engine::SpritePtr blank = std::make_shared<const engine::Sprite>(
        engine::Sprite{.name = "",
                       .texture = std::make_shared<engine::Texture>(1, 1, std::vector<engine::Color32>{{0, 0, 0, 0}}),
                       .region = {0, 0, 1, 1}});
    return blank;
  }

  std::shared_ptr<engine::tpl::TemplateLibrary> m_library =
      std::make_shared<engine::tpl::TemplateLibrary>([this](std::string_view name) { return SpriteOrBlank(name); });
  std::set<std::string> m_added;
  std::set<std::string> m_blanked;
};

// In a bundle a template entry names its template; the text comes from the template files of the bundle and of
// its dependencies. As a loose file, the template is one of the built content's.
AssetPtr ReadTemplate(const AssetSource& source) {
  if (source.bundle == nullptr) {
    engine::tpl::TemplateLibrary* found = nullptr;
    try {
      found = &engine::tpl::TemplateLibrary::Default();
    } catch (const std::exception& e) {
      BLogger::Warning("the built templates do not read: {0}", e.what());
      return nullptr;
    }
    auto& library = *found;
    if (!library.Has(source.name)) return nullptr;
    // The default library lives for the process.
    std::shared_ptr<engine::tpl::TemplateLibrary> shared(&library, [](engine::tpl::TemplateLibrary*) {});
    return std::make_shared<TemplateObject>(std::move(shared), source.name);
  }
  BundleTemplates& templates = BundleTemplates::Instance();
  try {
    for (const auto& depend : source.depends) templates.AddFilesOf(*depend);
    templates.AddFilesOf(*source.bundle);
  } catch (const std::exception& e) {
    BLogger::Warning("template files of {0} do not read: {1}", source.name, e.what());
    return nullptr;
  }
  if (!templates.Library()->Has(source.name)) return nullptr;
  return std::make_shared<TemplateObject>(templates.Library(), source.name);
}

}  // namespace

TemplateObject::TemplateObject(std::shared_ptr<engine::tpl::TemplateLibrary> library, std::string name)
    : m_library(std::move(library)) {
  SetAssetName(std::move(name));
}

engine::Node& TemplateObject::Instantiate(engine::Transform* parent) {
  return m_library->Instantiate(AssetName(), parent);
}

NodeTemplate::NodeTemplate(engine::Node& prototype) : m_prototype(&prototype) { SetAssetName(prototype.Name()); }

engine::Node& NodeTemplate::Instantiate(engine::Transform* parent) {
  engine::Node& prototype = *m_prototype;  // throws once the prototype is gone
  engine::Node& copy = prototype.GetWorld().Clone(prototype, parent);
  copy.SetActive(true);
  return copy;
}

AssetKinds::AssetKinds() {
  Register({typeid(TextAsset), AssetEntryType::kText, {".bytes", ".txt", ".json", ""}, &ReadText});
  Register({typeid(ObjectTemplate), AssetEntryType::kTemplate, {".ui"}, &ReadTemplate});
  Register({typeid(ShaderAsset), AssetEntryType::kShader, {".shader"}, &ReadShader});
  Register({typeid(AnimCurveAsset), AssetEntryType::kCurve, {".curve"}, &ReadCurve});
  Register({typeid(AnimatorControllerAsset), AssetEntryType::kController, {".controller"}, &ReadController});
  RegisterContentKinds(*this);
}

AssetKinds& AssetKinds::Default() {
  static AssetKinds kinds;
  return kinds;
}

void AssetKinds::Register(AssetKind kind) {
  for (AssetKind& existing : m_kinds) {
    if (existing.type == kind.type) {
      existing = std::move(kind);
      return;
    }
  }
  m_kinds.push_back(std::move(kind));
}

const AssetKind* AssetKinds::Find(std::type_index type) const {
  for (const AssetKind& kind : m_kinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

const AssetKind* AssetKinds::FindByEntryType(std::string_view entryType) const {
  for (const AssetKind& kind : m_kinds) {
    if (kind.entryType == entryType) return &kind;
  }
  return nullptr;
}

}  // namespace ZavGame
