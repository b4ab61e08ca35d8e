#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
  /// True if the whole body arrived, with a status from 200 to 299. Otherwise `error` says why not.
  bool succeeded = false;
  /// The HTTP status, or 0 if none arrived.
  int code = 0;
  std::string body;
  std::string error;
  /// The request's tag.
  std::string tag;
};

struct HttpRequest {
  std::string url;
  std::string tag;
  std::function<void(const HttpResponse&)> onResponse;
};

/// What a request may take before it fails.
struct HttpLimits {
  double seconds = 10;
  std::size_t bodyBytes = 1 << 20;
};

/// Fetches http and https addresses in the background. Callbacks never leave the thread that owns the client.
class HttpClient {
 public:
  explicit HttpClient(HttpLimits limits = {});

  /// Abandons the requests under way, without waiting for them or calling their callbacks.
  ~HttpClient();

  /// Starts a GET and returns at once. An empty address fails without any use of the network.
  void send(HttpRequest request);

  /// Calls back for each request that has ended since the last call.
  void deliverResponses();

 private:
  class Worker;
  struct Pending;

  HttpLimits limits_;
  std::list<Pending> pending_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
