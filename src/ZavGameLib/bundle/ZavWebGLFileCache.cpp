/*
 * Loads a set of text files in one go, then hands each text out once by moving it from the map to
 * the caller.
 */
#include "ZavGameLib/bundle/ZavWebGLFileCache.h"

#include "ZavGameLib/bundle/AssetBundleDepend.h"

namespace ZavGame {

engine::Task ZavWebGLFileCache::StartLoad(std::vector<std::string> listFile, std::vector<std::string> listCanSkip) {
  m_thisLoadError.reset();
  auto files = std::make_shared<AsyncTextFileSet>();
  // listFile is copied here, not moved, because the loop below still needs its names.
  co_await files->StartLoad(listFile, std::move(listCanSkip));
  if (!files->error().empty()) {
    m_thisLoadError = files->error();
    co_return;
  }
  for (const std::string& name : listFile) {
    const std::string* text = files->GetFileContent(name);
    // Skipped and empty files are not stored, so FetchFileContent gives none for them unless an
    // earlier load left a text.
    if (text != nullptr && !text->empty()) m_contentCache[name] = *text;
  }
}

std::optional<std::string> ZavWebGLFileCache::FetchFileContent(const std::string& fileName) {
  auto found = m_contentCache.find(fileName);
  if (found == m_contentCache.end()) return std::nullopt;
  std::string text = std::move(found->second);
  m_contentCache.erase(found);
  return text;
}

}  // namespace ZavGame
