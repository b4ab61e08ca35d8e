#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Scratch.h"

namespace support {

struct Reply {
  int status = 200;
  std::string body;
};

/// An HTTP server on a free loopback port, which gives every request the same reply.
class LoopbackServer {
 public:
  /// Without a reply, the server leaves each connection hanging.
  explicit LoopbackServer(std::optional<Reply> reply);
  ~LoopbackServer();

  /// Such as "127.0.0.1:40000".
  const std::string& host() const { return host_; }

  /// The first line of each request so far, such as "GET /path HTTP/1.1".
  std::vector<std::string> requests() const;

 private:
  void serve(int connection);

  ScopedVariable noProxy_{"no_proxy", "127.0.0.1"};
  std::optional<Reply> reply_;
  int listener_;
  std::string host_;
  std::vector<int> connections_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace support
