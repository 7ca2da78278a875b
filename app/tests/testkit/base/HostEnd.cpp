/*
 * Takes a headless host down in a fixed order: network exchanges and singletons go while the host
 * they may rely on still exists.
 */
#include "testkit/base/HostEnd.h"

#include "rt/core/Singletons.h"
#include "rt/net/Http.h"

namespace testkit::base {

void endHost(std::unique_ptr<rt::host::HeadlessHost>& host) {
  rt::net::Http::cancelAll();
  rt::singletons::endScope(0);
  host.reset();
}

void removeFolder(const std::filesystem::path& folder) {
  // With an error code passed, remove_all reports a failure there instead of throwing, so cleanup
  // cannot break a test.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace testkit::base
