#pragma once
// Renders library symbols to PNG files for looking at them.
#include <string>
#include <vector>

namespace libcheck {

// Writes DIR/NAME.png of frame 1 and, for labelled clips, DIR/NAME@LABEL.png
// of every labelled frame. The libraries must be loaded. Returns the files
// written; errors go to stderr.
std::vector<std::string> renderSymbol(const std::string& name, const std::string& dir);

}  // namespace libcheck
