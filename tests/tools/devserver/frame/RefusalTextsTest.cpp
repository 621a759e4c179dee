// Every answer code that the development server's handlers can send has a text in the client's table, so that the
// player reads what went wrong rather than "Error msg not in textConf". The codes are read from the server's sources:
// every text id they name (`TextDefine::NAME`, resolved by the text ids' schema), every constant named as a refusal
// (`kErr...`, `kResult...`, `kRefus...`), and every constant or number put into an answer's result (`.Ret = ...`, a
// team answer's `ReplyResult<...>(context, ...)`). A new handler's code without a text fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../../GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string SourceText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text ids by name, as the schema's compiler numbers them: "NAME value", or in a block ("block B [from S]") a
// name alone takes the block's next serial, B x 10000 + serial, counting from 1.
std::map<std::string, int64_t> TextIdsByName() {
  std::map<std::string, int64_t> ids;
  std::istringstream lines(SourceText(testpaths::SourceRoot() / "schema" / "res" / "TextDefine.schema"));
  int64_t next = -1;
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0] == "namespace" || w[0] == "texts") continue;
    if (w[0] == "block") {
      next = std::stoll(w[1]) * 10000 + (w.size() == 4 ? std::stoll(w[3]) : 1);
      continue;
    }
    const int64_t value = w.size() == 2 ? std::stoll(w[1]) : next;
    ids[w[0]] = value;
    if (next >= 0) next = value + 1;
  }
  return ids;
}

// One code the server can answer, with where the sources give it.
struct Code {
  int64_t id = 0;
  std::string from;
};

class ServerCodes {
 public:
  ServerCodes() {
    const fs::path root = testpaths::SourceRoot() / "tools" / "devserver";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".cpp" || ext == ".h") files_[entry.path().filename().string()] = SourceText(entry.path());
    }
    ReadConstants();
    for (const auto& [file, text] : files_) Collect(file, text);
  }
  const std::vector<Code>& Codes() const { return codes_; }

 private:
  // Every integer constant of the sources, by name, and those named as refusals.
  void ReadConstants() {
    static const std::regex kConstant(R"(constexpr\s+(?:u?int\d+_t|int|auto)\s+(k\w+)\s*=\s*([^;]+);)");
    for (const auto& [file, text] : files_) {
      for (std::sregex_iterator it(text.begin(), text.end(), kConstant), end; it != end; ++it) {
        values_[(*it)[1]] = {(*it)[2], file};
      }
    }
  }

  // The id of a constant's or a result's expression: a number, a text id by name, or another constant.
  void AddExpression(const std::string& expression, const std::string& from, int depth = 0) {
    static const std::regex kText(R"(TextDefine::(\w+))");
    static const std::regex kNumber(R"((?:^|[^\w.])(-?\d+)\b)");
    static const std::regex kName(R"(\b(k[A-Z]\w*)\b)");
    for (std::sregex_iterator it(expression.begin(), expression.end(), kText), end; it != end; ++it) {
      const auto found = textIds_.find((*it)[1]);
      codes_.push_back({found == textIds_.end() ? -1 : found->second, from + ": TextDefine::" + (*it)[1].str()});
    }
    if (expression.find("TextDefine::") != std::string::npos) return;
    for (std::sregex_iterator it(expression.begin(), expression.end(), kNumber), end; it != end; ++it) {
      const int64_t id = std::stoll((*it)[1]);
      if (id != 0) codes_.push_back({id, from + ": " + expression});
    }
    if (depth > 2) return;
    for (std::sregex_iterator it(expression.begin(), expression.end(), kName), end; it != end; ++it) {
      const auto found = values_.find((*it)[1]);
      if (found != values_.end())
        AddExpression(found->second.first, found->second.second + ": " + (*it)[1].str(), depth + 1);
    }
  }

  void Collect(const std::string& file, const std::string& text) {
    // Every text the server names, for a refusal or anything else it sends.
    static const std::regex kText(R"(TextDefine::(\w+))");
    for (std::sregex_iterator it(text.begin(), text.end(), kText), end; it != end; ++it) AddExpression(it->str(), file);
    // The constants named as refusals.
    static const std::regex kRefusal(
        R"(constexpr\s+(?:u?int\d+_t|int|auto)\s+(k(?:Err|Result|Refus)\w*)\s*=\s*([^;]+);)");
    for (std::sregex_iterator it(text.begin(), text.end(), kRefusal), end; it != end; ++it) {
      AddExpression((*it)[2], file + ": " + (*it)[1].str());
    }
    // What goes into an answer's result.
    static const std::regex kResult(
        R"((?:\bRet\s*=(?!=)|ReplyResult<[^>]*>\(\s*context\s*,|Refuse\w*<[^>]*>\(\s*context\s*,)\s*([^;,}{]+))");
    for (std::sregex_iterator it(text.begin(), text.end(), kResult), end; it != end; ++it) {
      AddExpression((*it)[1], file);
    }
  }

  std::map<std::string, std::string> files_;
  std::map<std::string, std::pair<std::string, std::string>> values_;  // name -> (expression, file)
  std::map<std::string, int64_t> textIds_ = TextIdsByName();
  std::vector<Code> codes_;
};

// Whether the client shows the code as a code it has no text for.
bool Unknown(LumoGame::TextConfigMgr& texts, int32_t id) {
  return texts.GetText(net::ProtoResult{.Ret = id}).starts_with("Error msg not in textConf");
}

TEST(RefusalTextsTest, EveryCodeTheServerAnswersHasATextTheClientShows) {
  LumoGame::ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>());
  LumoGame::TextConfigMgr& texts = LumoGame::TextConfigMgr::Instance();
  ASSERT_FALSE(Unknown(texts, static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_REQUEST_FAILED)))
      << "the client's text table is read";
  const ServerCodes server;
  // The check reads the codes it must: the team's refusals and a text named by the server among them.
  std::set<int64_t> seen;
  for (const Code& code : server.Codes()) seen.insert(code.id);
  EXPECT_TRUE(seen.contains(41) && seen.contains(20270080) && seen.contains(1) && seen.contains(500))
      << "the sources' codes are read";
  std::map<int64_t, std::string> missing;
  for (const Code& code : server.Codes()) {
    if (code.id < 0) {
      ADD_FAILURE() << code.from << " names no text id of the schema";
    } else if (Unknown(texts, static_cast<int32_t>(code.id))) {
      missing.emplace(code.id, code.from);
    }
  }
  for (const auto& [id, from] : missing) ADD_FAILURE() << "code " << id << " has no text (" << from << ")";
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << seen.size() << " codes have no text";
}

}  // namespace
