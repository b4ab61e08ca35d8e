#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
struct HttpResponse;
}

namespace quillby {

/// Reports that a screen was shown. The answer is only logged, and a hit that fails is lost.
class GoogleAnalytics final : public engine::Node {
 public:
  /// Sends the hit and returns at once. With no analytics host set it fails without leaving the machine.
  void call_google_analytics(const std::string& screenName);

 private:
  static void onHttpRequestCompleted(const engine::HttpResponse& response);
};

}  // namespace quillby
