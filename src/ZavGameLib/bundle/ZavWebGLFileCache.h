#pragma once

// Downloaded text files of the web edition, kept until they are fetched once.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"

namespace ZavGame {

class ZavWebGLFileCache : public BBehaviourSingleton<ZavWebGLFileCache> {
 public:
  // Reads the files (downloads them in the web edition); files of `listCanSkip` may be missing. After a failed
  // load `error` says why and nothing of that load is kept. A file loaded again replaces the text held.
  engine::Task StartLoad(std::vector<std::string> listFile, std::vector<std::string> listCanSkip);
  // The text, which leaves the cache; none when it is not held.
  std::optional<std::string> FetchFileContent(const std::string& fileName);
  const std::optional<std::string>& error() const { return m_thisLoadError; }

 private:
  std::map<std::string, std::string> m_contentCache;
  std::optional<std::string> m_thisLoadError;
};

}  // namespace ZavGame
