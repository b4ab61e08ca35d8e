/*
 * Builds a page-view address from the stored host and the screen's name, sends it without waiting
 * and logs the answer when it comes. Nothing is returned to the caller, so the log is the only
 * place where a failure shows.
 */
#include "Classes/shell/GoogleAnalytics.h"

#include <fmt/core.h>

#include "Classes/shell/Progress.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"

namespace quillby {
namespace {

using engine::log;

std::string hitUrl(const std::string& screenName) {
  const std::string host = engine::settings().getString(setting::analyticsHost);
  if (host.empty()) return "";
  // The engine reports the design size here, so once launch has set it the hit carries 1024x768
  // whatever the real screen measures.
  const engine::Size window = engine::director().windowSize();
  return fmt::format(
      "http://{host}/collect?v=1&ul=en-us&t=appview&sr={width}x{height}&an={name}&a=448166238&tid={tracking}"
      "&aid=com.tarnwick.quillby&cid={name}{tracking}&_u=.sB&av=1.0.0&_v=ma1b3&cd={screen}&qt=2500&z=185",
      fmt::arg("host", host), fmt::arg("width", static_cast<int>(window.width)),
      fmt::arg("height", static_cast<int>(window.height)), fmt::arg("name", "Quillby"),
      fmt::arg("tracking", QUILLBY_TRACKING_ID), fmt::arg("screen", screenName));
}

}  // namespace

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
  // The handler is static, so an answer may arrive after this node has gone.
  engine::httpClient().send(
      {.url = hitUrl(screenName), .tag = "POST test1", .onResponse = onHttpRequestCompleted});
}

void GoogleAnalytics::onHttpRequestCompleted(const engine::HttpResponse& response) {
  if (!response.tag.empty()) log("%s completed", response.tag.c_str());
  log("response code: %d", response.code);
  log("response code: HTTP Status Code: %d, tag = %s", response.code, response.tag.c_str());
  if (response.code == 200) log("Success. Thank You");

  // The code has been logged by now for failed requests too; only the body is kept for those that
  // succeeded.
  if (!response.succeeded) {
    log("response failed");
    log("error buffer: %s", response.error.c_str());
    return;
  }
  // The body is the server's to choose, so it must not break the line or steer a terminal.
  engine::writeOutput("Http Test, dump data: " + response.body);
}

}  // namespace quillby
