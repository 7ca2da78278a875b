#pragma once
namespace rt {

class Stage;

// Advances the playhead of every clip on the stage, in a pre-order walk.
// Each container's child list is snapshotted before its own clip advances, so
// children built by that frame change start on their frame 1; a clip removed
// from the stage during the walk is skipped.
void advanceAllPlayheads(Stage& stage);

}  // namespace rt
