#include "devserver/start/DevServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/image/PictureFormat.h"
#include "Engine/net/HttpClient.h"
#include "Engine/net/Poll.h"
#include "ZavProtoBase/Crc32.h"
#include "tools/devserver/HttpGet.h"
#include "tools/devserver/StoreFile.h"

namespace devserver {
namespace {
namespace fs = std::filesystem;
namespace asio = boost::asio;
using asio::ip::tcp;
using nlohmann::json;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::uint32_t Crc(const std::string& bytes) {
  return Crc32::ComputeChecksum({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// A published version as the content builder lays it out: the root index, one index file, and an archive per
// content file, each under its entry's path.
struct PublishFolder {
  fs::path base =
      fs::temp_directory_path() / ("lumo-devserver-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::path root = base / "publish";
  std::string archive = std::string("7z\xBC\xAF\x27\x1C\0\x04 archive bytes", 22);
  std::string index;

  PublishFolder() {
    index = json{{"list", {{{"path", "hero.png"}, {"md5", "abc"}, {"size", archive.size()}, {"crc", 77}}}}}.dump();
    WriteFile(root / "hero.png", archive);
    WriteFile(root / "ui.bytes", index);
    Publish("57");
    WriteFile(base / "secret.txt", "outside");
  }
  ~PublishFolder() { fs::remove_all(base); }

  void Publish(const std::string& version) {
    json entry{{"path", "ui.bytes"}, {"md5", "def"}, {"size", index.size()}, {"crc", Crc(index)}};
    WriteFile(root / "root.bytes", json{{"ver", version}, {"plat", "linux"}, {"script", 0}, {"list", {entry}}}.dump());
  }
};

class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest() : server_(Options(), [this](const std::string& line) { Log(line); }) { server_.Http().Start(); }

  DevServerOptions Options() const {
    DevServerOptions options;
    options.publishFolder = publish_.root;
    options.version.appVersion = "1.0.3";
    return options;
  }

  void Log(const std::string& line) {
    std::lock_guard lock(logMutex_);
    log_.push_back(line);
  }
  std::vector<std::string> LogLines() {
    std::lock_guard lock(logMutex_);
    return log_;
  }

  std::string Url(const std::string& target) { return server_.Http().BaseUrl() + target; }

  // Through the engine's HTTP client, polled as the game polls it.
  engine::net::HttpResponse Fetch(const std::string& url) {
    std::optional<engine::net::HttpResponse> result;
    engine::net::HttpRequest request;
    request.url = url;
    engine::net::SendHttp(request, [&](const engine::net::HttpResponse& response) { result = response; });
    while (!result) {
      engine::net::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(result) << url;
    return result.value_or(engine::net::HttpResponse{});
  }

  json CheckVersion(const std::string& query) {
    auto response = Fetch(Url("/version?" + query));
    EXPECT_EQ(response.status, 200) << query;
    return json::parse(response.body, nullptr, false);
  }

  // A request written by hand, since an HTTP client tidies ".." out of its paths before sending.
  int RawStatus(const std::string& method, const std::string& target) {
    return RawRequestStatus(method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  }
  // The status of the answer to the bytes, 0 when the connection ended without one.
  int RawRequestStatus(const std::string& bytes) {
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), server_.Http().Port()));
    boost::system::error_code error;
    asio::write(socket, asio::buffer(bytes), error);
    socket.shutdown(tcp::socket::shutdown_send, error);
    std::string reply;
    asio::read(socket, asio::dynamic_buffer(reply), error);
    return reply.size() > 12 ? std::stoi(reply.substr(9, 3)) : 0;
  }

  PublishFolder publish_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
  DevServer server_;
};

TEST_F(DevServerTest, VersionCheckAnswersByTheClientsVersion) {
  struct Case {
    std::string query;
    int update;
    bool hasErr;
  };
  const Case cases[] = {
      {"channel=pc&ver=1.0.3.57&script=0&stage=0&repairClient=0&pid=0&haveHotNativeLib=0", 0, false},
      {"channel=pc&ver=1.0.3.56&script=0&stage=0&repairClient=0&pid=0&haveHotNativeLib=0", 1, false},
      {"ver=1.0.3", 1, false},                    // no content version yet
      {"ver=1.0.3.57&repairClient=1", 1, false},  // a repair fetches whatever differs
      {"ver=2.0.0.57", 3, true},                  // another program version
      {"ver=1.0.30.57", 3, true},
      {"channel=pc", 3, true},  // no version at all
  };
  for (const Case& c : cases) {
    json reply = CheckVersion(c.query);
    ASSERT_TRUE(reply.is_object()) << c.query;
    EXPECT_EQ(reply["update"], c.update) << c.query;
    EXPECT_EQ(reply["version"], "57") << c.query;
    EXPECT_EQ(reply["asseturl"], Url("/content")) << c.query;
    EXPECT_EQ(reply["name"], "lumo-devserver");
    EXPECT_EQ(reply.contains("err") && reply["err"].is_string() && !reply["err"].get<std::string>().empty(), c.hasErr)
        << c.query;
  }
}

TEST_F(DevServerTest, VersionCheckSeesANewPublishAtOnce) {
  EXPECT_EQ(CheckVersion("ver=1.0.3.57")["update"], 0);
  publish_.Publish("58");
  json reply = CheckVersion("ver=1.0.3.57");
  EXPECT_EQ(reply["update"], 1);
  EXPECT_EQ(reply["version"], "58");
  EXPECT_EQ(CheckVersion("ver=1.0.3.58")["update"], 0);

  fs::remove(publish_.root / "root.bytes");  // nothing published: nothing to fetch
  EXPECT_EQ(CheckVersion("ver=1.0.3.57")["update"], 0);
}

TEST_F(DevServerTest, IndexesAndFilesDownloadWithTheirChecksums) {
  auto root = Fetch(Url("/content/root.bytes"));
  ASSERT_EQ(root.status, 200);
  json rootIndex = json::parse(root.body, nullptr, false);
  ASSERT_TRUE(rootIndex.is_object());
  EXPECT_EQ(rootIndex["ver"], "57");
  for (const json& indexEntry : rootIndex["list"]) {
    auto index = Fetch(Url("/content/" + indexEntry["path"].get<std::string>()));
    ASSERT_EQ(index.status, 200);
    EXPECT_EQ(Crc(index.body), indexEntry["crc"].get<std::uint32_t>());
    json fileIndex = json::parse(index.body);
    for (const json& fileEntry : fileIndex["list"]) {
      auto file = Fetch(Url("/content/" + fileEntry["path"].get<std::string>()));
      ASSERT_EQ(file.status, 200);
      EXPECT_EQ(file.body, publish_.archive);  // binary, NUL included
      EXPECT_EQ(file.body.size(), fileEntry["size"].get<std::size_t>());
    }
  }
}

TEST_F(DevServerTest, PathsOutsideThePublishFolderAreRefused) {
  fs::create_directories(publish_.root / "sub");
  WriteFile(publish_.root / "sub" / "inner.bytes", "inner");
  fs::create_symlink(publish_.base / "secret.txt", publish_.root / "link-out");
  fs::create_directory_symlink(publish_.base, publish_.root / "dir-out");
  fs::create_symlink(publish_.root / "hero.png", publish_.root / "link-in");
  struct Case {
    std::string target;
    int status;
  };
  const Case cases[] = {
      {"/content/sub/inner.bytes", 200},
      {"/content/link-in", 200},  // a link that stays inside is fine
      {"/content/../secret.txt", 404},
      {"/content/%2e%2e/secret.txt", 404},
      {"/content/sub/../../secret.txt", 404},
      {"/content/sub/../hero.png", 404},  // no dot segments at all
      {"/content//etc/passwd", 404},
      {"/content/%2Fetc%2Fpasswd", 404},
      {"/content/link-out", 404},
      {"/content/dir-out/secret.txt", 404},
      {"/content/sub", 404},
      {"/content/missing.bytes", 404},
      {"/content/a%00b", 400},
      {"/content/a%zz", 400},
      {"/elsewhere", 404},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RawStatus("GET", c.target), c.status) << c.target;
  }
  EXPECT_EQ(RawStatus("POST", "/content/hero.png"), 405);
}

// Requests too large or malformed are answered with their status, never with a reset connection.
TEST_F(DevServerTest, OversizedAndMalformedRequestsAreAnsweredWithTheirStatus) {
  std::string manyHeaders;
  for (int i = 0; i < 10000; ++i) manyHeaders += "X-" + std::to_string(i) + ": v\r\n";
  const std::string upload(1500 * 1024, 'u');
  const std::string minuteOfVoice(1920044, 'v');  // the longest recording the client makes, as long as one is
  const auto post = [](const std::string& target, const std::string& body) {
    return "POST " + target + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
  };
  std::string chunked = "POST /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 3; ++i) chunked += "80000\r\n" + std::string(512 * 1024, 'c') + "\r\n";
  chunked += "0\r\n\r\n";
  struct Case {
    const char* name;
    std::string request;
    int status;
  };
  const Case cases[] = {
      {"a 9 KB target", "GET /content/" + std::string(9 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
      {"a 100 KB header", "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(100 * 1024, 'b') + "\r\n\r\n", 431},
      {"10000 headers", "GET / HTTP/1.1\r\nHost: x\r\n" + manyHeaders + "\r\n", 431},
      {"a 1.5 MB upload", post("/upload", upload), 413},
      {"a 1.5 MB upload in chunks", chunked, 413},
      {"a minute of voice clip", post("/voice/upload", minuteOfVoice), 200},
      {"a 1.5 MB body elsewhere", post("/auth", upload), 413},
      {"a 4 MB voice upload", post("/voice/upload", std::string(4 << 20, 'v')), 413},
      {"a bad chunk size",
       "POST /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", 400},
      {"Content-Length -1", "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n", 400},
      {"Content-Length 2^64", "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 18446744073709551616\r\n\r\n", 400},
      {"a bad request line", "GET\r\n\r\n", 400},
  };
  for (const Case& c : cases) EXPECT_EQ(RawRequestStatus(c.request), c.status) << c.name;
  EXPECT_EQ(RawStatus("GET", "/content/hero.png"), 200) << "the server still answers";
}

TEST_F(DevServerTest, LogsOneLineARequestWithoutTheQuery) {
  Fetch(Url("/version?ver=1.0.3.57&channel=pc"));
  Fetch(Url("/content/missing.bytes"));
  Fetch(Url("/content/a%0Ab"));  // an escaped line break stays escaped
  auto lines = LogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("127.0.0.1 GET /version 200 ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "127.0.0.1 GET /content/missing.bytes 404 10");
  EXPECT_EQ(lines[2], "127.0.0.1 GET /content/a%0Ab 404 10");
}

std::vector<asio::ip::address> NonLoopbackAddresses() {
  std::vector<asio::ip::address> result;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    return result;
  }
  for (ifaddrs* item = list; item != nullptr; item = item->ifa_next) {
    if (item->ifa_addr == nullptr) continue;
    if (item->ifa_addr->sa_family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(item->ifa_addr);
      asio::ip::address_v4 address(ntohl(in->sin_addr.s_addr));
      if (!address.is_loopback()) result.push_back(address);
    } else if (item->ifa_addr->sa_family == AF_INET6) {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(item->ifa_addr);
      asio::ip::address_v6::bytes_type bytes;
      std::copy(std::begin(in6->sin6_addr.s6_addr), std::end(in6->sin6_addr.s6_addr), bytes.begin());
      asio::ip::address_v6 address(bytes, in6->sin6_scope_id);
      if (!address.is_loopback()) result.push_back(address);
    }
  }
  freeifaddrs(list);
  return result;
}

TEST_F(DevServerTest, AnswersTheLoginNoticesAgreementsAndStopReasons) {
  auto notice = json::parse(Fetch(Url("/notice?cid=&ver=1.0&channelname=dev")).body);
  ASSERT_EQ(notice["list"].size(), 2u);
  EXPECT_EQ(notice["list"][0]["status"], "hot");
  EXPECT_TRUE(notice["list"][0]["url"].get<std::string>().starts_with(server_.Http().BaseUrl()));

  auto user = json::parse(Fetch(Url("/privacy?openType=user&channelname=dev")).body);
  EXPECT_EQ(user["title"], "User Agreement");
  EXPECT_EQ(user["content_url"], Url("/page/user"));
  EXPECT_EQ(json::parse(Fetch(Url("/privacy?openType=yinsi")).body)["title"], "Privacy Policy");
  EXPECT_EQ(Fetch(Url("/privacy?openType=other")).status, 400);

  EXPECT_FALSE(json::parse(Fetch(Url("/stopreason?worldid=1")).body)["stop_reason"].get<std::string>().empty());
  EXPECT_EQ(Fetch(Url("/stopreason")).status, 400);
}

// The pictures that the VIP service page downloads: whole PNGs of their own size; other names are not found.
TEST_F(DevServerTest, ServesTheSamplePicturesThatConfigurationsName) {
  for (auto [path, side] :
       {std::pair{SamplePictureService::kServiceHead, 128u}, std::pair{SamplePictureService::kServiceCode, 232u}}) {
    SCOPED_TRACE(path);
    const engine::net::HttpResponse response = Fetch(Url(path));
    ASSERT_EQ(response.status, 200);
    const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
    const auto decoded = engine::DecodePng({bytes, response.body.size()});
    ASSERT_TRUE(std::holds_alternative<engine::DecodedPng>(decoded)) << std::get<std::string>(decoded);
    EXPECT_EQ(std::get<engine::DecodedPng>(decoded).size.width, side);
    EXPECT_EQ(std::get<engine::DecodedPng>(decoded).size.height, side);
  }
  EXPECT_EQ(Fetch(Url("/sample/other.png")).status, 404);
}

// Another process holds the account store's write lock while an account registers: the registration is answered
// as the service's failure, and the name is free until one is kept, after a restart too.
TEST_F(DevServerTest, ARegistrationThatIsNotWrittenIsAnsweredAsAFailure) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  options.storeBusyTimeout = std::chrono::milliseconds(50);
  const auto auth = [&](DevServer& server, const std::string& password) {
    auto response = Fetch(server.Http().BaseUrl() + "/auth?uuid=victim&passwd=" + password);
    EXPECT_EQ(response.status, 200);
    return json::parse(response.body, nullptr, false);
  };
  {
    DevServer server(options, [](const std::string&) {});
    server.Http().Start();
    {
      storefile::WriteLock lock(options.dataFolder);
      ASSERT_TRUE(lock.Held());
      ::testing::internal::CaptureStderr();
      const json refused = auth(server, "secret");
      EXPECT_NE(::testing::internal::GetCapturedStderr().find("database is locked"), std::string::npos);
      EXPECT_EQ(refused["ret"], 1) << refused;
      EXPECT_FALSE(refused.contains("uin")) << refused;
    }
    EXPECT_EQ(auth(server, "secret")["ret"], 0);
  }
  DevServer restarted(options, [](const std::string&) {});
  restarted.Http().Start();
  EXPECT_EQ(auth(restarted, "another")["ret"], 8);
  EXPECT_EQ(auth(restarted, "secret")["ret"], 0);
}

// While a registration waits for the store under another process's lock, the web side serves every other request:
// a bystander's version check, and a wrong password, which writes nothing, are answered before the registration,
// which is answered once the lock is gone.
TEST_F(DevServerTest, ARegistrationWaitingForTheStoreHoldsUpNoOtherRequest) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  options.storeBusyTimeout = std::chrono::seconds(10);  // longer than the test holds the lock
  DevServer server(options, [](const std::string&) {});
  server.Http().Start();
  const uint16_t port = server.Http().Port();
  const uint32_t newcomer = server.Accounts().Authenticate("bystander", "pw")->uin + 1;
  std::optional<storefile::WriteLock> lock(options.dataFolder);
  ASSERT_TRUE(lock->Held());
  testing::PendingGet registration(port, "/auth?uuid=newcomer&passwd=pw");
  // The registration is in memory while its write waits.
  while (!server.Accounts().Account(newcomer)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(server.Accounts().Account(newcomer));
  const testing::HttpAnswer version = testing::HttpGet(port, "/version?ver=1.0.3");
  const testing::HttpAnswer wrong = testing::HttpGet(port, "/auth?uuid=bystander&passwd=wrong");
  EXPECT_FALSE(registration.Answered()) << "the registration was answered before the others";
  lock.reset();
  EXPECT_EQ(version.status, 200);
  EXPECT_EQ(json::parse(wrong.body, nullptr, false).value("ret", -1), 8) << wrong.body;
  const json registered = json::parse(registration.Answer().body, nullptr, false);
  EXPECT_EQ(registered.value("ret", -1), 0) << registered;
  EXPECT_TRUE(server.Accounts().CheckLoginKey(newcomer, registered.value("loginkey", "")));
}

// The game ports of a server started and stopped over the options' data folder, which it keeps there.
GamePorts GamePortsOfAStart(const DevServerOptions& options) {
  DevServer server(options, [](const std::string&) {});
  return {server.Game().Port(), server.Game().WebSocketPort()};
}

// A server started again over the data folder listens on the game ports of the last one, so that a client's
// reconnect to the address it remembers finds it; a port that another program holds is logged, and a free one taken.
TEST_F(DevServerTest, TheGamePortsAreKeptAcrossStartsOverOneDataFolder) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  const GamePorts first = GamePortsOfAStart(options);
  {
    DevServer again(options, [](const std::string&) {});
    EXPECT_EQ(again.Game().Port(), first.game);
    EXPECT_EQ(again.Game().WebSocketPort(), first.webSocket);
  }

  asio::io_context io;
  tcp::acceptor game(io, tcp::endpoint(asio::ip::address_v4::loopback(), first.game));
  tcp::acceptor webSocket(io, tcp::endpoint(asio::ip::address_v4::loopback(), first.webSocket));
  std::vector<std::string> log;
  DevServer held(options, [&log](const std::string& line) { log.push_back(line); });
  EXPECT_NE(held.Game().Port(), first.game);
  EXPECT_NE(held.Game().WebSocketPort(), first.webSocket);
  std::erase_if(log, [](const std::string& line) { return line.find("is taken") == std::string::npos; });
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find(std::to_string(first.game)), std::string::npos) << log[0];
  EXPECT_NE(log[0].find(std::to_string(held.Game().Port())), std::string::npos) << log[0];
  EXPECT_NE(log[1].find(std::to_string(first.webSocket)), std::string::npos) << log[1];
}

// The web port given is bound before the game's: a kept game port that is the same port is taken, as one that
// another program holds is, and the web side listens where it was told to.
TEST_F(DevServerTest, AKeptGamePortThatIsTheWebPortGivenGoesToTheWebSide) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  const GamePorts kept = GamePortsOfAStart(options);
  options.port = kept.game;
  std::vector<std::string> log;
  DevServer server(options, [&log](const std::string& line) { log.push_back(line); });
  server.Http().Start();
  EXPECT_EQ(server.Http().Port(), kept.game);
  EXPECT_NE(server.Game().Port(), kept.game);
  EXPECT_EQ(server.Game().WebSocketPort(), kept.webSocket);
  std::erase_if(log, [](const std::string& line) { return line.find("is taken") == std::string::npos; });
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("game: port " + std::to_string(kept.game)), std::string::npos) << log[0];
  EXPECT_EQ(Fetch(server.Http().BaseUrl() + "/version?ver=1.0.3.57").status, 200);
}

// The start that a running server's data folder refuses names the folder and that server's web address.
void ExpectRefused(const DevServerOptions& options, const std::string& runningUrl) {
  try {
    DevServer second(options, [](const std::string&) {});
    ADD_FAILURE() << "a second server started over " << options.dataFolder;
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(options.dataFolder.string()), std::string::npos) << message;
    EXPECT_NE(message.find(runningUrl), std::string::npos) << message;
  }
}

// A second server over a data folder that one serves is refused at once and touches nothing of it: the first goes on
// serving its accounts and ports. Once the first has ended, a server starts over the folder and finds them.
TEST_F(DevServerTest, ASecondServerOverADataFolderIsRefusedUntilTheFirstEnds) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  const auto auth = [this](DevServer& server, const std::string& password) {
    return json::parse(Fetch(server.Http().BaseUrl() + "/auth?uuid=first&passwd=" + password).body, nullptr, false);
  };
  std::optional<DevServer> first;
  first.emplace(options, [](const std::string&) {});
  first->Http().Start();
  const json registered = auth(*first, "pw");
  ASSERT_EQ(registered.value("ret", -1), 0) << registered;
  const GamePorts ports{first->Game().Port(), first->Game().WebSocketPort()};

  ExpectRefused(options, first->Http().BaseUrl());
  EXPECT_EQ(auth(*first, "pw")["uin"], registered["uin"]);
  EXPECT_EQ(auth(*first, "wrong")["ret"], 8);
  first.reset();

  DevServer after(options, [](const std::string&) {});
  after.Http().Start();
  EXPECT_EQ(auth(after, "pw")["uin"], registered["uin"]);
  EXPECT_EQ(after.Game().Port(), ports.game);
  EXPECT_EQ(after.Game().WebSocketPort(), ports.webSocket);
}

std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A lock file removed, moved away, replaced by another or written over under a running server leaves the folder that
// server's: a second start is refused at once, the first writes its file again (by itself too, within a second), and
// every change it answered meanwhile is kept.
TEST_F(DevServerTest, ALockFileTamperedWithUnderARunningServerLetsNoSecondServerIn) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  const fs::path file = options.dataFolder / DataFolderLock::kFileName;
  const fs::path other = options.dataFolder / "other.lock";
  const std::vector<std::pair<std::string, std::function<void()>>> tampers = {
      {"removed", [&] { fs::remove(file); }},
      {"moved-away", [&] { fs::rename(file, options.dataFolder / "stale.lock"); }},
      {"replaced",
       [&] {
         WriteFile(other, "pid 1\nweb http://127.0.0.1:1\n");
         fs::rename(other, file);
       }},
      {"written-over", [&] { std::ofstream(file, std::ios::trunc) << "pid 1\n"; }},
  };
  const auto auth = [this](DevServer& server, const std::string& name) {
    return json::parse(Fetch(server.Http().BaseUrl() + "/auth?uuid=" + name + "&passwd=pw").body, nullptr, false);
  };
  std::optional<DevServer> first;
  first.emplace(options, [](const std::string&) {});
  first->Http().Start();
  const std::string text = TextOf(file);
  ASSERT_NE(text.find("web " + first->Http().BaseUrl()), std::string::npos) << text;
  std::vector<std::pair<std::string, json>> registered;
  for (const auto& [how, tamper] : tampers) {
    tamper();
    try {
      DevServer second(options, [](const std::string&) {});
      ADD_FAILURE() << "a second server started over the folder whose lock file was " << how;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(options.dataFolder.string()), std::string::npos) << e.what();
    }
    first->Folder().Keep();
    EXPECT_EQ(TextOf(file), text) << how;
    ExpectRefused(options, first->Http().BaseUrl());
    registered.emplace_back(how, auth(*first, how));
    EXPECT_EQ(registered.back().second.value("ret", -1), 0) << how << ": " << registered.back().second;
  }
  fs::remove(file);
  while (TextOf(file) != text) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(TextOf(file), text) << "the running server did not write its removed lock file again";
  first.reset();

  DevServer after(options, [](const std::string&) {});
  after.Http().Start();
  for (const auto& [name, answer] : registered) EXPECT_EQ(auth(after, name)["uin"], answer["uin"]) << name;
}

// A server process killed outright leaves its data folder to the next start: the system lets go of its hold.
TEST_F(DevServerTest, AServerKilledOutrightLeavesItsDataFolderFree) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    try {
      DevServer server(options, [](const std::string&) {});
      const std::uint16_t port = server.Http().Port();
      if (::write(ready[1], &port, sizeof port) != sizeof port) ::_exit(1);
      for (;;) ::pause();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "the killed server did not start: %s\n", e.what());
      ::_exit(2);
    }
  }
  ::close(ready[1]);
  struct Reaped {
    explicit Reaped(pid_t child) : pid(child) {}
    Reaped(const Reaped&) = delete;
    Reaped& operator=(const Reaped&) = delete;
    ~Reaped() {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    pid_t pid;
  };
  std::optional<Reaped> running(std::in_place, child);
  std::uint16_t port = 0;
  ASSERT_EQ(::read(ready[0], &port, sizeof port), ssize_t{sizeof port});
  ::close(ready[0]);

  ExpectRefused(options, "http://127.0.0.1:" + std::to_string(port) + " (process " + std::to_string(child) + ")");
  running.reset();
  DevServer after(options, [](const std::string&) {});
  after.Http().Start();
  EXPECT_EQ(Fetch(after.Http().BaseUrl() + "/version?ver=1.0.3.57").status, 200);
}

// A data folder whose lock another process holds, while its file still names a server killed outright, is refused
// without naming that ended server as the one serving it, and starts once the lock is let go.
TEST_F(DevServerTest, AFolderHeldByAnotherProcessIsNotSaidToBeServedByTheEndedServerItsFileNames) {
  DevServerOptions options = Options();
  options.dataFolder = publish_.base / "data";
  std::filesystem::create_directories(options.dataFolder);
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::filesystem::path file = options.dataFolder / "server.lock";
  std::ofstream(file) << "pid " << ended << "\nweb http://127.0.0.1:1\n";
  const int held = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  try {
    DevServer refused(options, [](const std::string&) {});
    ADD_FAILURE() << "a server started over a folder that another process holds";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(options.dataFolder.string()), std::string::npos) << message;
    EXPECT_EQ(message.find("served by"), std::string::npos) << message;
    EXPECT_NE(message.find("process " + std::to_string(ended) + " at http://127.0.0.1:1, which has ended"),
              std::string::npos)
        << message;
  }
  ::close(held);
  DevServer after(options, [](const std::string&) {});
  after.Http().Start();
  EXPECT_EQ(Fetch(after.Http().BaseUrl() + "/version?ver=1.0.3.57").status, 200);
}

TEST_F(DevServerTest, ListensOnLoopbackOnly) {
  auto endpoints = server_.Http().Endpoints();
  ASSERT_FALSE(endpoints.empty());
  for (const auto& endpoint : endpoints) {
    auto address = asio::ip::make_address(endpoint.address);
    EXPECT_TRUE(address.is_loopback()) << endpoint.address;
    EXPECT_EQ(endpoint.port, server_.Http().Port());
    if (address.is_v6()) {
      EXPECT_EQ(Fetch("http://[::1]:" + std::to_string(endpoint.port) + "/content/root.bytes").status, 200);
    }
  }
  // Whatever other addresses this machine has, the port is closed on them.
  for (const auto& address : NonLoopbackAddresses()) {
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect(tcp::endpoint(address, server_.Http().Port()), error);
    EXPECT_TRUE(error) << "reached the server on " << address.to_string();
  }
}

TEST(DevServerStartTest, AMissingPublishFolderIsAClearError) {
  DevServerOptions options;
  options.publishFolder = fs::temp_directory_path() / "lumo-devserver-no-such-folder";
  try {
    DevServer server(options, [](const std::string&) {});
    FAIL() << "started without a publish folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace devserver
