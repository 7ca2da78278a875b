#pragma once
// The end of a test on a headless host of its own, as the app's end would be.
#include <filesystem>
#include <memory>

#include "rt/host/HeadlessHost.h"

namespace testkit::base {

// The exchanges in flight cancelled, every singleton of the app's scope
// ended, then the host gone; the files stay.
void endHost(std::unique_ptr<rt::host::HeadlessHost>& host);
// A test's temporary folder and all it holds; one already gone is no fault.
void removeFolder(const std::filesystem::path& folder);

}  // namespace testkit::base
