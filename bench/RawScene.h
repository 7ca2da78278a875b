#pragma once
// The benchmark scene drawn by direct cairo and Pango calls: the reference.
#include <cairo.h>

#include <memory>
#include <vector>

#include "BenchScene.h"
#include "rt/text/TextLayout.h"

namespace bench {

// Box of a text leaf: the text plus gutters, as the display-list scene makes it.
void textBox(const rt::text::TextLayout& l, double& w, double& h);
rt::text::LayoutParams textParams(const Leaf& l);

class RawScene {
 public:
  explicit RawScene(const Scene& s);
  void draw(cairo_t* cr);

 private:
  void drawLeaf(cairo_t* cr, const Leaf& l, std::size_t& textIndex);
  void drawShape(cairo_t* cr, const Leaf& l);
  void drawGlowing(cairo_t* cr, const Leaf& l);
  const Scene& scene_;
  std::vector<std::unique_ptr<rt::text::TextLayout>> layouts_;  // prebuilt, in leaf order
};

}  // namespace bench
