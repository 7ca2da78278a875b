#pragma once

namespace framework {

// Made each time a game root goes on the stage (and by the shell at start-up);
// the asset libraries themselves are loaded by the app, so it holds nothing.
class ImportLib {};

}  // namespace framework
