#pragma once
// Opens an address in the system browser: only http:// and https://
// addresses (any letter case) without spaces or control characters; anything
// else (file:, javascript:, data:, ...) is refused with false.
#include <functional>
#include <string>

namespace rt::net {

bool isBrowsableUrl(const std::string& url);

// Runs `xdg-open URL` by fork and execvp (no shell) and does not wait for the
// browser. True when xdg-open was started; false for a refused address or
// when it could not be started.
bool openInBrowser(const std::string& url);

// Replaces the launcher (headless host and tests record instead of opening);
// an empty function restores xdg-open. Only browsable addresses reach it.
void setBrowserLauncher(std::function<bool(const std::string&)> launcher);

}  // namespace rt::net
