#pragma once
// Starting and ending the shell on a stage (the executable's start hook, tests).
#include <string>

#include "rt/display/Stage.h"

namespace shell {

class Kelvara_Android;

// Loads the shell's asset libraries (from assetsDir, or the source tree's
// assets/ when empty), makes the root and puts it on the stage.
rt::Ref<Kelvara_Android> start(rt::Stage& stage, const std::string& assetsDir = "");
// Tears the shell's singletons down (the root leaves the stage).
void stop();
// Lets go of every display object the shell's singletons hold (pools,
// caches, the debug log), so none outlives the runtime; the root's end calls it.
void release();

}  // namespace shell
