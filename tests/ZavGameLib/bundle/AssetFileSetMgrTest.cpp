#include "ZavGameLib/bundle/AssetFileSetMgr.h"

#include <gtest/gtest.h>

#include "Engine/platform/Platform.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

using namespace ZavGame;

namespace {

// The start-up preload list names a window and a scene; the window's bundle shares a dependency with the scene's,
// and the list names one path that no bundle holds.
TEST(AssetFileSetMgrTest, ThePreloadListsBundlesAndTheirDependenciesAreTalliedOnce) {
  engine::platform::PlatformFlags web = engine::platform::Flags();
  web.web = true;
  engine::platform::SetFlags(web);
  AssetBundleUtil::m_abHashMd5 = false;
  const std::string scene = AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath("SceneMain"));
  AsyncTextFileSet files;
  files.Set("resources.bytes", R"({"ui_login":["ui_login"]})");
  files.Set("deps.bytes", R"({"ui_login":["ui_common"],")" + scene + R"(":["ui_common","tex_sky"]})");
  files.Set("preload_webgl.bytes", R"({"list":[{"asset":"UI/Login","use_count":1,"from":0},)"
                                   R"({"asset":"SceneMain","use_count":0,"from":1},)"
                                   R"({"asset":"UI/Nowhere","use_count":1,"from":0}]})");
  AssetBundleDepend::Instance().Parse(files);
  engine::platform::ResetFlags();

  auto set = std::make_shared<WebGLAssetFileSet>();
  set->Add({.m_assetPath = "ui_login.ab", .m_hash = 1, .m_contentSize = 100});
  set->Add({.m_assetPath = "ui_common.ab", .m_hash = 2, .m_contentSize = 20});
  set->Add({.m_assetPath = scene + ".ab", .m_hash = 3, .m_contentSize = 300});
  // tex_sky.ab is not on the server's list: it is not counted.
  AssetFileSetMgr mgr;
  EXPECT_EQ(mgr.GetAssetFileInfo("ui_login.ab"), nullptr);  // no list yet
  mgr.InitAssetFileSet(set);
  ASSERT_NE(mgr.GetAssetFileInfo("ui_common.ab"), nullptr);
  EXPECT_EQ(mgr.GetAssetFileInfo("ui_common.ab")->m_hash, 2u);
  mgr.RegPersistAssetBundleList();
  mgr.RegPersistAssetBundleList();  // collecting again adds nothing
  EXPECT_EQ(mgr.Collected().size(), 3u);
  EXPECT_EQ(mgr.GetRegPersistAssetBundleTotalSize(), 420);
}

}  // namespace
