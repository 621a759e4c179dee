// Every request that the game layer sends has a handler on the development server. The requests are the message
// records that the game's sources build a package of (a record named as a request, or one handed to the send
// calls), found by name in the command union; the handlers are the service's own table. A feature whose request
// the server does not know fails here, rather than as a time-out in a window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/AnyMessage.h"
#include "TestPaths.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

namespace fs = std::filesystem;

// Command ids by their record's name, as the command union makes them.
std::map<std::string, uint16_t> CommandsByName() {
  std::map<std::string, uint16_t> commands;
  for (uint32_t cmd = 1; cmd <= UINT16_MAX; ++cmd) {
    if (auto message = net::MakeMessage(static_cast<uint16_t>(cmd))) {
      commands.emplace(std::string(message->Name()), static_cast<uint16_t>(cmd));
    }
  }
  return commands;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of the records that a source sends: a request built in place, any record handed to a send call, and a
// request kept in a variable that goes to a call of a sending helper. A request record that the game only reads
// (a battle to verify) is none of these.
void AddSentNames(const std::string& text, std::set<std::string>& names) {
  static const std::regex kBuilt(R"(net::(CS\w+Req)\{)");
  static const std::regex kHanded(
      R"(\b(?:Send|SendCSMsg|Request)(?:<[^>]*>)?\(\s*(?:(?:ProtoUtil::)?BuildCSMsg\(\s*)?net::(CS\w+))");
  static const std::regex kHandedOn(
      R"(\b\w*(?:Send|Request|BuildCSMsg)\w*(?:<[^>]*>)?\(\s*(?:this,\s*)?(?:std::move\(\s*)?(\w+)\b)");
  static const std::regex kDeclared(R"(net::(CS\w+Req)\s*&?\s+(\w+)\b)");
  auto each = [](const std::string& statement, const std::regex& pattern, auto&& take) {
    for (std::sregex_iterator it(statement.begin(), statement.end(), pattern), end; it != end; ++it) take(*it);
  };
  // Statement by statement, and only those that name a record or a sending call: the patterns stay cheap.
  std::set<std::string> handedOn;
  std::vector<std::pair<std::string, std::string>> declared;
  std::istringstream statements(text);
  for (std::string statement; std::getline(statements, statement, ';');) {
    const bool record = statement.find("net::CS") != std::string::npos;
    const bool call = statement.find("Send") != std::string::npos || statement.find("Request") != std::string::npos ||
                      statement.find("BuildCSMsg") != std::string::npos;
    if (record) each(statement, kBuilt, [&](const std::smatch& m) { names.insert(m[1]); });
    if (record && call) each(statement, kHanded, [&](const std::smatch& m) { names.insert(m[1]); });
    if (call) each(statement, kHandedOn, [&](const std::smatch& m) { handedOn.insert(m[1]); });
    if (record) each(statement, kDeclared, [&](const std::smatch& m) { declared.emplace_back(m[1], m[2]); });
  }
  for (const auto& [type, variable] : declared) {
    if (handedOn.contains(variable)) names.insert(type);
  }
}

// The commands the game layer sends, by id, with the source that first names each.
std::map<uint16_t, std::string> SentCommands() {
  const auto commands = CommandsByName();
  std::map<uint16_t, std::string> sent;
  const fs::path root = testpaths::SourceRoot() / "src" / "GameLogic";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::set<std::string> names;
    AddSentNames(FileText(entry.path()), names);
    for (const std::string& name : names) {
      if (auto found = commands.find(name); found != commands.end()) {
        sent.emplace(found->second, fs::relative(entry.path(), root).string() + " sends " + name);
      }
    }
  }
  return sent;
}

class RequestCoverageTest : public devserver::testing::HandlerTest {};

TEST_F(RequestCoverageTest, EveryRequestTheGameSendsHasAHandler) {
  const auto sent = SentCommands();
  ASSERT_GT(sent.size(), 100u) << "the game's sources were not found under " << testpaths::SourceRoot();
  for (const auto& [cmd, where] : sent) {
    EXPECT_TRUE(service_.HandlerOf(cmd)) << cmd << ": " << where << ", which the server does not answer";
  }
}

}  // namespace
