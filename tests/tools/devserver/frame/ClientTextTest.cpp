// The texts that players send, as the server meets them on a store that writes every role: a name that is not
// clean text or is longer than the client allows is refused at role creation and rename, also when it is too long
// for the request to decode; chat and signature texts are made valid and must still fit their room; and a request
// whose handler or offloaded work throws is logged, and answered as failed where it can be, while the server goes
// on.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/text/NameText.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"
#include "ZavProtoBase/SecureFrame.h"
#include "devserver/frame/GameService.h"
#include "devserver/net/Router.h"
#include "devserver/store/AccountStore.h"
#include "devserver/web/AuthService.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using devserver::AccountStore;
using devserver::GameService;
using ResDef::TextDefine;

constexpr int32_t Text(TextDefine id) { return static_cast<int32_t>(id); }

// A connection that is handed the bytes a client writes, frames and all.
class WireConnection : public devserver::testing::RecordingConnection {
 public:
  using GameConnection::OnBytes;
  using RecordingConnection::RecordingConnection;
};

class ClientTextTest : public ::testing::Test {
 protected:
  ClientTextTest() { AsVeteran(); }
  ~ClientTextTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  devserver::StoredRole Veteran() const { return *accounts_.RoleOf(veteranUin_, 1); }
  // The veteran's role in play, as after its login.
  void AsVeteran() {
    connection_->uin = veteranUin_;
    connection_->roleId = Veteran().roleId;
    service_.LoadRoleStates(Veteran());
  }
  // An account of the first world without a role yet.
  void AsNewcomer() {
    connection_->uin = newcomerUin_;
    connection_->roleId = 0;
  }
  // The veteran's stored row, read back as the next server would read it.
  nlohmann::json StoredVeteran() const {
    return nlohmann::json::parse(storefile::RoleRowText(folder_, Veteran().roleId));
  }
  // The request as the service meets a whole package from the connection.
  template <class Req>
  void Send(Req req) {
    service_.OnPackage(*connection_, net::BuildCSMsg(std::move(req), ++echo_));
  }
  template <class T>
  T Last() const {
    const auto found = connection_->Received<T>();
    EXPECT_FALSE(found.empty()) << T::kName;
    return found.empty() ? T{} : found.back();
  }
  // The package of the request with its name field, the last of it, replaced by `field` behind its length, written
  // as a client that does not keep to the protocol would write it, framed.
  // A `declared` length other than the field's own runs past the package's end.
  template <class Req>
  std::vector<uint8_t> WithNameField(Req req, size_t nameAt, const std::string& field, size_t declared = 0) {
    PbWriteBuf out(4096);
    EXPECT_EQ(net::BuildCSMsg(std::move(req), ++echo_).pack(out), 0);
    std::vector<uint8_t> pkg(out.used().begin(), out.used().end());
    pkg.resize(nameAt);
    auto put32 = [&](size_t at, uint32_t value) {
      for (int i = 0; i < 4; ++i) pkg[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    pkg.resize(nameAt + 4);
    put32(nameAt, static_cast<uint32_t>(declared != 0 ? declared : field.size()));
    pkg.insert(pkg.end(), field.begin(), field.end());
    put32(4, static_cast<uint32_t>(pkg.size()));
    return SecureFrame::BuildXxtea(pkg, 1, service_.Key());
  }
  // A name of `length` bytes with its terminator, longer than the protocol's room.
  template <class Req>
  std::vector<uint8_t> WithLongName(Req req, size_t nameAt, size_t length) {
    return WithNameField(std::move(req), nameAt, std::string(length, 'x') + '\0');
  }

  // The answer of `/auth` to the name, as the service gives it.
  nlohmann::json AuthAnswer(const std::string& name, const std::string& password = "pw") {
    devserver::Request request{.method = "GET", .path = "/auth", .query = {{"uuid", name}, {"passwd", password}}};
    // A login that writes answers from the store's writer, once its write is kept.
    auto later = std::make_shared<std::promise<devserver::Response>>();
    auto answer = router_.Dispatch(request, [later](devserver::Response response) { later->set_value(response); });
    return nlohmann::json::parse(answer ? answer->body : later->get_future().get().body);
  }

  fs::path folder_ = fs::temp_directory_path() /
                     ("lumo-texts-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  AccountStore accounts_{folder_, "veteran"};
  // The service's log, which its worker writes to as well.
  bool Logged(const std::string& a, const std::string& b) {
    std::lock_guard lock(logMutex_);
    return std::ranges::any_of(log_, [&](const std::string& line) {
      return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
    });
  }
  std::mutex logMutex_;
  std::vector<std::string> log_;
  GameService service_{accounts_, "LumoDevFrameKey!", [this](const std::string& line) {
                         std::lock_guard lock(logMutex_);
                         log_.push_back(line);
                       }};
  std::shared_ptr<WireConnection> connection_ = std::make_shared<WireConnection>(service_);
  uint32_t veteranUin_ = accounts_.Authenticate("veteran", "veteran")->uin;
  uint32_t newcomerUin_ = accounts_.Authenticate("newcomer", "names")->uin;
  uint32_t echo_ = 0;
  devserver::AuthService auth_{accounts_};
  devserver::Router router_ = [this] {
    devserver::Router router;
    auth_.AddRoutes(router);
    return router;
  }();
};

TEST_F(ClientTextTest, ANameThatIsBlankOrNotCleanTextIsRefusedAtCreationAndRename) {
  constexpr int32_t kEmpty = Text(TextDefine::ID_TIPS_PLS_ENTER_NAME);
  constexpr int32_t kNotAllowed = Text(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
  const std::string veteranName = Veteran().name;
  const struct {
    std::string name;
    int32_t refusal;
  } cases[] = {
      {"", kEmpty},
      {"   ", kEmpty},                            // spaces only trim to nothing
      {"\t\xe3\x80\x80\xc2\xa0", kEmpty},         // a tab, the ideographic and the no-break space
      {"\xff\xfe\xc0\xaf", kNotAllowed},          // no UTF-8 at all, an overlong slash among it
      {"Old\xff\xfe\xc0\xaf", kNotAllowed},       // a good start
      {"Kai\xed\xa0\x80", kNotAllowed},           // a surrogate
      {std::string("Kai\0Lee", 7), kNotAllowed},  // a NUL
      {"Kai\nLee", kNotAllowed},                  // a line break
      {"Kai\x7fLee", kNotAllowed},                // delete
      {"Kai\xc2\x85Lee", kNotAllowed},            // the C1 next-line control
      {"Kai\u202eeeL", kNotAllowed},              // the right-to-left override: it shows as "KaiLee"
      {"Kai\u2067Lee\u2069", kNotAllowed},        // a right-to-left isolate
      {"Kai\u200bLee", kNotAllowed},              // the zero-width space
      {"Kai\u200dLee", kNotAllowed},              // the zero-width joiner
      {"\ufeffKaiLee", kNotAllowed},              // the byte order mark
      {"Kai\u00adLee", kNotAllowed},              // the soft hyphen
      {"KaiLee\ufe0f", kNotAllowed},              // a variation selector
      {"\u3164", kNotAllowed},                    // the Hangul filler, drawn as nothing
      {"Kai\U000e0041", kNotAllowed},             // a tag character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    AsVeteran();
    Send(net::CSRoleRenameReq{.RoleName = c.name});
    EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, c.refusal);
    EXPECT_EQ(Veteran().name, veteranName);

    AsNewcomer();
    Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = c.name});
    EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, c.refusal);
    EXPECT_FALSE(accounts_.RoleOf(newcomerUin_, 1));
  }
  AsVeteran();
  EXPECT_EQ(StoredVeteran().value("name", std::string()), veteranName);

  // Six Chinese characters count twelve, the most the client allows, and are kept trimmed.
  Send(net::CSRoleRenameReq{.RoleName = " 山川湖海风云\u3000"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, 0);
  EXPECT_EQ(StoredVeteran().value("name", std::string()), "山川湖海风云");

  // An emoji's variation selector sits on it.
  AsNewcomer();
  Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = "Kai\u2764\ufe0f"});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, 0);
  ASSERT_TRUE(accounts_.RoleOf(newcomerUin_, 1));
  EXPECT_EQ(accounts_.RoleOf(newcomerUin_, 1)->name, "Kai\u2764\ufe0f");
}

// Each name at role creation, at rename and as an account name. A role's name must show something and must not
// read as the game's own messages or as another role's: blanks of every kind are no name, a mark needs a letter to
// sit on, and the reserved names and the taken ones are matched in any width, case and way of writing an accent.
// An account name, which no other player sees, follows the same rule for blanks and marks and must be clean text, so
// that the store stays readable.
TEST_F(ClientTextTest, ANameThatReadsAsBlankOrAsAnothersIsRefusedAtCreationAndRename) {
  constexpr int32_t kEmpty = Text(TextDefine::ID_TIPS_PLS_ENTER_NAME);
  constexpr int32_t kNotAllowed = Text(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
  constexpr int32_t kTaken = Text(TextDefine::ID_TIPS_ROLE_NAME_TAKEN);
  constexpr int kNoAccount = 8;  // an empty name opens no account, nor a wrong password
  constexpr int kNotCleanText = 10;
  constexpr int kOpensAlike = -1;  // /auth opens the account of an earlier name that reads alike, and makes none
  // Other roles of the world hold these names, their accounts the same names (the password of /auth here).
  ASSERT_TRUE(accounts_.CreateRole(accounts_.Authenticate("renee", "pw")->uin, 1, "Ren\u00e9e", 2));
  for (const char* held : {"Nguy\u1ec5n", "Admln", "Alex", "Boss", "\u0418\u0432\u0430\u043d", "\ufb01ona", "Karlax",
                           "\u0395\u03bb\u03ad\u03bd\u03b7"}) {
    ASSERT_TRUE(accounts_.CreateRole(accounts_.Authenticate(held, "pw")->uin, 1, held, 2)) << held;
  }
  const std::string veteranName = Veteran().name;
  const struct {
    std::string name;
    int32_t role;         // the answer at creation and at rename
    int account;          // the answer of /auth, 0 with a new account
    size_t declared = 0;  // a length of the name field that runs past the package's end
  } cases[] = {
      {"\u2003\u2003\u2003", kEmpty, kNoAccount},                     // em spaces
      {"\u2800\u2800\u2800", kEmpty, kNoAccount},                     // braille blanks
      {"\u0301\u0308\u0327", kNotAllowed, kNotCleanText},             // combining marks alone: home shows no name
      {"\u0301\u0301", kNotAllowed, kNotCleanText},                   //
      {"Lin \u0301", kNotAllowed, kNotCleanText},                     // a mark on a space
      {"\u0591", kNotAllowed, kNotCleanText},                         // a Hebrew accent alone
      {"\u0e47\u0e47", kNotAllowed, kNotCleanText},                   // Thai marks alone
      {"\u094d", kNotAllowed, kNotCleanText},                         // the Devanagari virama alone
      {"Lin \u0e47", kNotAllowed, kNotCleanText},                     // a Thai mark on a space
      {"\ufffc", kNotAllowed, kNotCleanText},                         // the object replacement character
      {"Kai\ufffd", kNotAllowed, kNotCleanText},                      // the replacement character
      {"\ue000", kNotAllowed, kNotCleanText},                         // private use
      {"Kai\u0378", kNotAllowed, kNotCleanText},                      // unassigned
      {"\uffff", kNotAllowed, kNotCleanText},                         // a noncharacter
      {"GM", kNotAllowed, 0},                                         // reserved, at creation too
      {"System", kNotAllowed, 0},                                     //
      {"sYsTeM Lin", kNotAllowed, 0},                                 //
      {"\uff27\uff2d", kNotAllowed, kOpensAlike},                     // fullwidth "GM", shown as "G M"
      {"\uff21\uff44\uff4d\uff49\uff4e", kNotAllowed, 0},             // fullwidth "Admin"
      {"\u0410dmin", kNotAllowed, kOpensAlike},                       // a Cyrillic capital A
      {"\U0001d400dmin", kNotAllowed, kOpensAlike},                   // mathematical bold
      {"G\u039c", kNotAllowed, kOpensAlike},                          // a Greek capital Mu
      {"\u24bc\u24c2", kNotAllowed, kOpensAlike},                     // circled
      {"\u0405ystem", kNotAllowed, kOpensAlike},                      // a Cyrillic capital Dze
      {"GM\u2010Lin", kNotAllowed, 0},                                // a hyphen, which reads as "GM-Lin"
      {"\u3010GM\u3011\u5c0f\u660e", kNotAllowed, 0},                 // CJK brackets and a Chinese name
      {"Rene\u0301e", kTaken, 0},                                     // "Renée" decomposed
      {"REN\u00c9E", kTaken, kOpensAlike},                            //
      {"\uff32\uff45\uff4e\u00e9\uff45", kTaken, kOpensAlike},        // fullwidth, the accent composed
      {"Ren\u00e9e\u2003\u2800", kTaken, kOpensAlike},                // blanks after it
      {"Nguye\u0302\u0303n", kTaken, kOpensAlike},                    // decomposed
      {"\u0395\u03bb\u03b5\u0301\u03bd\u03b7", kTaken, kOpensAlike},  // decomposed
      {"\u0410dmln", kTaken, kOpensAlike},                            // a Cyrillic capital A
      {"\u0391lex", kTaken, kOpensAlike},                             // a Greek capital Alpha
      {"\u039aarlax", kTaken, kOpensAlike},                           // a Greek capital Kappa
      {"\u0412\u043ess", kTaken, kOpensAlike},                        // a Cyrillic capital Ve and small o
      {"\u0438\u0432\u0430\u043d", kTaken, kOpensAlike},              // in small letters
      {"fiona", kTaken, kOpensAlike},                                 // without the ligature
      {"Reed", kNotAllowed, 0, 40},                                   // unterminated, longer than the package
      {"Kai\u202eeeL", kNotAllowed, kNotCleanText},                   // the right-to-left override
      {"Kai\u200bLee", kNotAllowed, kNotCleanText},                   // the zero-width space
      {"Kai\nLee", kNotAllowed, kNotCleanText},                       // a line break
      {"Old\xff\xfe", kNotAllowed, kNotCleanText},                    // not UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    AsVeteran();
    if (c.declared != 0) {
      const auto rename = WithNameField(net::CSRoleRenameReq{}, net::CSPkgHead::kSize, c.name, c.declared);
      connection_->OnBytes(rename.data(), rename.size());
    } else {
      Send(net::CSRoleRenameReq{.RoleName = c.name});
    }
    EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, c.role) << "rename";
    EXPECT_EQ(Veteran().name, veteranName);

    AsNewcomer();
    if (c.declared != 0) {
      const auto create =
          WithNameField(net::CSRoleCreateReq{.BodyType = 1}, net::CSPkgHead::kSize + 6, c.name, c.declared);
      connection_->OnBytes(create.data(), create.size());
    } else {
      Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = c.name});
    }
    EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, c.role) << "creation";
    EXPECT_FALSE(accounts_.RoleOf(newcomerUin_, 1));

    const size_t accounts = storefile::AccountNames(folder_).size();
    EXPECT_EQ(AuthAnswer(c.name)["ret"], c.account == kOpensAlike ? 0 : c.account) << "account";
    EXPECT_EQ(storefile::AccountNames(folder_).size(), accounts + (c.account == 0 ? 1 : 0)) << "accounts made";
  }
  // The veteran's name with a Cyrillic "е" is the veteran's account: it opens with the veteran's password only.
  EXPECT_EQ(AuthAnswer("v\u0435teran")["ret"], kNoAccount);
  EXPECT_EQ(AuthAnswer("v\u0435teran", "veteran")["uin"], veteranUin_);
  for (const std::string& name : storefile::AccountNames(folder_)) {
    EXPECT_TRUE(engine::names::CharactersAllowed(name)) << ::testing::PrintToString(name);
  }

  // A name is one role's however its accent is written, whichever way comes first.
  AsNewcomer();
  Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = "Zoe\u0308"});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, 0);
  AsVeteran();
  Send(net::CSRoleRenameReq{.RoleName = "Zo\u00eb"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, kTaken);
  EXPECT_EQ(StoredVeteran().value("name", std::string()), veteranName);
}

TEST_F(ClientTextTest, ANameLongerThanTheClientAllowsIsRefusedAsTooLongEvenWhenItCannotDecode) {
  constexpr int32_t kTooLong = Text(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN);
  const std::string veteranName = Veteran().name;
  Send(net::CSRoleRenameReq{.RoleName = "Thirteenchars"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, kTooLong) << "the client counts twelve at most";
  Send(net::CSRoleRenameReq{.RoleName = "七个中文字符号"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, kTooLong) << "seven Chinese characters count fourteen";

  // Longer than the request's room: the package does not decode, and the client is still told.
  connection_->Clear();
  const auto rename = WithLongName(net::CSRoleRenameReq{}, net::CSPkgHead::kSize, 80);
  connection_->OnBytes(rename.data(), rename.size());
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, kTooLong);

  AsNewcomer();
  const auto create = WithLongName(net::CSRoleCreateReq{.BodyType = 1}, net::CSPkgHead::kSize + 6, 200);
  connection_->OnBytes(create.data(), create.size());
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, kTooLong);
  EXPECT_FALSE(accounts_.RoleOf(newcomerUin_, 1));
  EXPECT_EQ(Veteran().name, veteranName);

  // A name counts as it reads: six Greek letters count twelve, one of them typed with its accent apart too.
  Send(net::CSRoleCreateReq{.BodyType = 1, .RoleName = "\u0391\u03bb\u03b5\u0301\u03be\u03b7\u03c2"});
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, 0);
}

// A name field whose last byte is not its terminator is refused, never cut to the bytes before it.
TEST_F(ClientTextTest, ANameFieldWithoutItsTerminatorIsRefusedNotCut) {
  constexpr int32_t kNotAllowed = Text(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
  const std::string veteranName = Veteran().name;
  const auto rename = WithNameField(net::CSRoleRenameReq{}, net::CSPkgHead::kSize, "Reed");
  connection_->OnBytes(rename.data(), rename.size());
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, kNotAllowed);
  EXPECT_EQ(Veteran().name, veteranName);

  AsNewcomer();
  const auto create = WithNameField(net::CSRoleCreateReq{.BodyType = 1}, net::CSPkgHead::kSize + 6, "abcd");
  connection_->OnBytes(create.data(), create.size());
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, kNotAllowed);
  EXPECT_FALSE(accounts_.RoleOf(newcomerUin_, 1));
  EXPECT_TRUE(Logged("undecodable package", "-24"));

  // The same name with its terminator makes the role.
  const auto terminated = WithNameField(net::CSRoleCreateReq{.BodyType = 1}, net::CSPkgHead::kSize + 6, "abcd\0"s);
  connection_->OnBytes(terminated.data(), terminated.size());
  EXPECT_EQ(Last<net::CSRoleCreateRes>().Result.Ret, 0);
  ASSERT_TRUE(accounts_.RoleOf(newcomerUin_, 1));
  EXPECT_EQ(accounts_.RoleOf(newcomerUin_, 1)->name, "abcd");
}

TEST_F(ClientTextTest, ChatAndSignatureTextsAreMadeValidAndMustStillFitTheirRoom) {
  Send(net::CSChatSpeakReq{.ChatType = 2, .Text = "Old\xff\xfe friend"});
  ASSERT_EQ(Last<net::CSChatSpeakRes>().Result.Ret, 0);
  const auto echoed = Last<net::CSChatNotifySpeak>();
  ASSERT_EQ(echoed.ChatItemData.size(), 1u);
  EXPECT_EQ(echoed.ChatItemData[0].Text, "Old\uFFFD\uFFFD friend");

  Send(net::CSChatSpeakReq{.ChatType = 2, .Text = std::string(200, '\xff')});
  EXPECT_EQ(Last<net::CSChatSpeakRes>().Result.Ret, Text(TextDefine::ID_CHAT_MSG_TOO_LONG))
      << "made valid, it would not fit a message";

  Send(net::CSSetPersonalSignReq{.Sign = "Wind\xc0\xaf over the lake"});
  EXPECT_EQ(Last<net::CSSetPersonalSignRes>().Result.Ret, 0);
  EXPECT_EQ(Veteran().sign, "Wind\uFFFD\uFFFD over the lake");
  EXPECT_EQ(StoredVeteran().value("sign", std::string()), "Wind\uFFFD\uFFFD over the lake");
  EXPECT_EQ(Last<net::CSNotifyRoleDataDirty>().RoleData.BaseData->Sign, "Wind\uFFFD\uFFFD over the lake");

  Send(net::CSSetPersonalSignReq{.Sign = std::string(100, '\xff')});
  EXPECT_EQ(Last<net::CSSetPersonalSignRes>().Result.Ret, Text(TextDefine::ID_LABEL_SETTING_SIGN_TOO_LONG));
  EXPECT_TRUE(lumo::utf8::IsValid(Veteran().sign));
}

TEST_F(ClientTextTest, AHandlerThatThrowsIsLoggedAnsweredAsFailedAndTheServerGoesOn) {
  service_.Script(net::CSRoleRenameReq::kCmd, [](devserver::GameContext&) { throw std::runtime_error("no ink"); });
  Send(net::CSRoleRenameReq{.RoleName = "Reed"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, devserver::kResultFailed);
  EXPECT_TRUE(Logged("2033", "no ink"));

  // Answered before it failed: the client is not told twice.
  service_.Script(net::CSSetPersonalSignReq::kCmd, [](devserver::GameContext& context) {
    context.Reply(net::CSSetPersonalSignRes{});
    throw 7;
  });
  connection_->Clear();
  Send(net::CSSetPersonalSignReq{.Sign = "Reed"});
  ASSERT_EQ(connection_->Received<net::CSSetPersonalSignRes>().size(), 1u);
  EXPECT_EQ(Last<net::CSSetPersonalSignRes>().Result.Ret, 0);

  service_.ClearScripts();
  Send(net::CSRoleRenameReq{.RoleName = "Reed"});
  EXPECT_EQ(Last<net::CSRoleRenameRes>().Result.Ret, 0);
  EXPECT_EQ(Veteran().name, "Reed");

  // Work handed to the worker, a battle's re-run, fails on the worker or in its answer on the loop: both go on.
  std::promise<void> answered;
  service_.Offload([] { throw std::runtime_error("the record is torn"); }, [] {});
  service_.Offload([] {}, [] { throw std::runtime_error("the answer is lost"); });
  service_.Offload([] {}, [&] { answered.set_value(); });
  ASSERT_EQ(answered.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_TRUE(Logged("offloaded work", "the record is torn"));
  EXPECT_TRUE(Logged("offloaded work", "the answer is lost"));
}

}  // namespace
