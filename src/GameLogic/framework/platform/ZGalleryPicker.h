/*
 * Two replaceable layers stand between the game and the phone. The static calls of
 * `ZGalleryPicker` go to the installed `IGalleryPicker`, and `GalleryPickerImp` in turn asks the
 * plug-in held by `GalleryPlugins`. The permission check takes that same path, while the
 * permission request goes through `SDKLib`. If either layer is absent, the check answers 0 and a
 * pick request ends without calling back.
 */
#pragma once

// Picking a picture from the phone's gallery (a custom head picture). Permission values: 0 denied, 1 granted,
// 2 should ask.

#include <memory>
#include <string>

#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

using GalleryCallback = lumo::Callback<void(const std::string& path)>;

class IGalleryPicker {
 public:
  virtual ~IGalleryPicker() = default;
  virtual int CheckPermission() = 0;
  virtual void RequestPermission() = 0;
  virtual void GetImageFromGallery(GalleryCallback callback, const std::string& title, const std::string& mime,
                                   int maxSize) = 0;
  virtual bool IsMediaPickerBusy() = 0;
};

class ZGalleryPicker : public BaseClsTemplate<IGalleryPicker> {
 public:
  static int CheckPermission() { return m_imp ? m_imp->CheckPermission() : 0; }
  static void RequestPermission() {
    if (m_imp) m_imp->RequestPermission();
  }
  static void GetImageFromGallery(GalleryCallback callback, const std::string& title, const std::string& mime,
                                  int maxSize) {
    if (m_imp) m_imp->GetImageFromGallery(std::move(callback), title, mime, maxSize);
  }
  static bool IsMediaPickerBusy() { return m_imp && m_imp->IsMediaPickerBusy(); }
};

// The platform's gallery plug-in. None on this machine.
class IGalleryPlugin {
 public:
  virtual ~IGalleryPlugin() = default;
  virtual int CheckPermission() = 0;
  // `onPicked` gets the picked file's path, or the plug-in's answer for a cancelled pick.
  virtual void GetImageFromGallery(std::function<void(const std::string&)> onPicked, const std::string& title,
                                   const std::string& mime, int maxSize) = 0;
};

// Holds the plug-in apart from the picker, so each of the two can be installed without the other.
class GalleryPlugins : public BaseClsTemplate<IGalleryPlugin> {};

// Must be owned by a `shared_ptr`: the answer to a pick finds its way back through
// `weak_from_this`, which is empty for a picker created any other way.
class GalleryPickerImp : public IGalleryPicker, public std::enable_shared_from_this<GalleryPickerImp> {
 public:
  static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  int CheckPermission() override;
  void RequestPermission() override;
  void GetImageFromGallery(GalleryCallback callback, const std::string& title, const std::string& mime,
                           int maxSize) override;
  bool IsMediaPickerBusy() override { return false; }

 private:
  // A single slot that each request overwrites, so an answer goes to the callback of the latest
  // request.
  GalleryCallback m_loadImageCallBack;
};

}  // namespace LumoGame
