/*
 * Checks permissions and forwards a gallery pick to the installed plug-in, whose answer returns
 * through the stored callback.
 */
#include "GameLogic/framework/platform/ZGalleryPicker.h"

#include "GameLogic/framework/platform/SDKLib.h"

namespace LumoGame {

int GalleryPickerImp::CheckPermission() { return GalleryPlugins::Imp() ? GalleryPlugins::Imp()->CheckPermission() : 0; }

void GalleryPickerImp::RequestPermission() { SDKLib::RequestPermission(kStoragePermission); }

void GalleryPickerImp::GetImageFromGallery(GalleryCallback callback, const std::string& title, const std::string& mime,
                                           int maxSize) {
  m_loadImageCallBack = std::move(callback);
  IGalleryPlugin* plugin = GalleryPlugins::Imp();
  if (!plugin) return;
  // The lambda holds only a weak reference, so an answer that arrives after the picker is
  // destroyed is dropped instead of touching a dead object.
  std::weak_ptr<GalleryPickerImp> self = weak_from_this();
  plugin->GetImageFromGallery(
      [self](const std::string& path) {
        auto picker = self.lock();
        if (picker && picker->m_loadImageCallBack) picker->m_loadImageCallBack.Invoke(path);
      },
      title, mime, maxSize);
}

}  // namespace LumoGame
