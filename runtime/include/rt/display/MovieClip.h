#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Timeline.h"

namespace rt {

struct FrameLabel {
  std::string name;
  int frame;
};

// A clip with numbered (from 1) and labelled frames. Children placed by the
// timeline are built at once on every frame change; a multi-frame clip plays
// from creation and loops, a one-frame clip does not play.
class MovieClip : public Sprite {
 public:
  MovieClip();
  explicit MovieClip(std::shared_ptr<const Timeline> timeline);
  ~MovieClip() override;

  int currentFrame() const { return current_; }
  int totalFrames() const;
  // Label of the latest labelled frame at or before the current one ("" if none).
  std::string currentLabel() const;
  // Label of exactly the current frame ("" if none).
  std::string currentFrameLabel() const;
  std::vector<FrameLabel> currentLabels() const;
  // Frame number of a label, 0 when unknown.
  int frameOfLabel(const std::string& label) const;
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();

  // Called once per frame by the ticker for clips on stage.
  void advancePlayhead();

  const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }
  std::string className() const override { return "MovieClip"; }

 private:
  void showFrame(int frame);
  void buildFrame(int frame);
  void arrive(int frame, bool play);
  int clampFrame(int frame) const;
  bool isStopFrame(int frame) const;
  bool building_ = false;
  bool constructing_ = false;
  int pendingFrame_ = 0;  // a frame asked for while one was being built
  std::shared_ptr<const Timeline> timeline_;
  int current_ = 1;
  bool playing_ = false;
  struct Placed;
  std::vector<std::unique_ptr<Placed>> placed_;  // per layer
};

}  // namespace rt
