#pragma once

// A loopback HTTP server for the web edition's tests: serves the files of a folder, counts the requests for each
// and can be told to fail a file a number of times.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace restest {

class BundleWebServer {
 public:
  explicit BundleWebServer(std::filesystem::path folder);
  ~BundleWebServer();

  // The base address, ending with "/".
  std::string BaseUrl() const;
  int Requests(const std::string& name);
  // The next `times` requests for the file answer 500.
  void FailNext(const std::string& name, int times);

 private:
  boost::asio::awaitable<void> Accept();
  boost::asio::awaitable<void> Serve(boost::asio::ip::tcp::socket socket);
  // The status and body for a file name.
  std::pair<int, std::string> Answer(const std::string& name);

  std::filesystem::path m_folder;
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
  std::thread m_thread;
  std::mutex m_mutex;
  std::map<std::string, int> m_requests;
  std::map<std::string, int> m_failures;
};

}  // namespace restest
