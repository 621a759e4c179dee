#include "GameLogic/ui/UIRes.h"

#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/foundation/ui/UIWidgetDependMgr.h"
#include "GameLogic/resources/ZResources.h"

namespace LumoGame {

std::string UIRes::TemplateName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool UIRes::Exists(const std::string& path) {
  if (ZResources::Imp() != nullptr) {
    return true;
  }
  return engine::tpl::TemplateLibrary::Default().Has(TemplateName(path));
}

engine::Node* UIRes::Alloc(const std::string& path, engine::Transform* parent) {
  if (ZResources::Imp() != nullptr) {
    return ZResources::AllocGameObject(path, parent);
  }
  auto& library = engine::tpl::TemplateLibrary::Default();
  std::string name = TemplateName(path);
  if (!library.Has(name)) {
    return nullptr;
  }
  return &library.Instantiate(name, parent);
}

void UIRes::Release(engine::Node& node) {
  if (node.IsDestroyed()) {
    return;
  }
  if (ZResources::Imp() != nullptr) {
    ZResources::DestroyObject(node);
    return;
  }
  node.GetTransform().SetParent(nullptr);
  engine::Destroy(node);
}

void UIRes::Preload(const std::string& path, const std::string& className, lumo::Callback<void()> onDone) {
  // The first instance of a template builds its prototype; doing that here spreads a window's cost over the
  // frame of the request, and the window itself is made in the next frame, as a loaded one would be.
  if (ZResources::Imp() == nullptr) {
    auto& library = engine::tpl::TemplateLibrary::Default();
    for (const std::string& depend : UIWidgetDependMgr::Instance().GetUIDepend(className)) {
      if (library.Has(depend)) {
        library.Resolved(depend);
      }
    }
  } else {
    ZResources::PreloadResourceAsset(path);
  }
  engine::World::Current().After(0, std::move(onDone));
}

}  // namespace LumoGame
