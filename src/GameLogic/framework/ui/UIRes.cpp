/*
 * Makes, releases and preloads UI nodes. Alloc, Release and Exists choose between the resource
 * layer and the built template library by whether ZResources::Imp() is set. Preload starts a batch
 * and then polls it through WaitForBatch, one step per frame, until it is finished.
 */
#include "GameLogic/framework/ui/UIRes.h"

#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/framework/foundation/ui/UIWidgetDependMgr.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/ui/UIPreloadFailConfirmMgr.h"

namespace LumoGame {

std::string UIRes::TemplateName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool UIRes::Exists(const std::string& path) {
  // With a resource layer any path counts as existing, without a lookup, so Alloc can still return
  // null for it.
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
  // Detached first, so the old parent stops counting it among its children whenever the
  // destruction takes effect.
  node.GetTransform().SetParent(nullptr);
  engine::Destroy(node);
}

namespace {

// Waits frame by frame for a preload batch, then calls on.
void WaitForBatch(WebGLPreloadOperPtr batch, lumo::Callback<void()> onDone) {
  // Checked again at each step, so the wait ends without a call once the owner is gone, even if
  // the batch is still loading.
  if (!onDone.OwnerAlive()) {
    return;
  }
  if (batch == nullptr || batch->fin) {
    onDone();
    return;
  }
  engine::World::Current().After(0, [batch, onDone] { WaitForBatch(batch, onDone); });
}

}  // namespace

void UIRes::Preload(const std::string& path, const std::string& className, const std::vector<std::string>& extra,
                    lumo::Callback<void()> onDone) {
  WebGLPreloadOperPtr batch =
      ZUIDepend::PreloadUIDepend(className, path, &extra, 10, [](std::shared_ptr<WebGLPreloadFailOper> failed) {
        UIPreloadFailConfirmMgr::Instance().OnLoadFailed(std::move(failed));
      });
  if (batch == nullptr && ZResources::Imp() == nullptr) {
    // Without a resource layer the templates are read here, so the window is made in the next frame as a loaded
    // one would be; callers never rely on the load finishing inside their call.
    auto& library = engine::tpl::TemplateLibrary::Default();
    for (const std::string& depend : UIWidgetDependMgr::Instance().GetUIDepend(className)) {
      if (library.Has(depend)) {
        library.Resolved(depend);
      }
    }
  }
  // Even a null or finished batch goes through this deferred step, so onDone never runs inside
  // Preload.
  engine::World::Current().After(0, [batch, onDone = std::move(onDone)] { WaitForBatch(batch, onDone); });
}

}  // namespace LumoGame
