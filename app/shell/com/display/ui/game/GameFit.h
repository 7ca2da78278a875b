#pragma once
// Where a game's logical stage w x h goes in a screen of W x H: stretched to
// fill it, or (letterbox) scaled uniformly and centred with bands beside it.
namespace shell::com::display::ui::game {

struct GameFit {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;

  static GameFit of(double W, double H, double w, double h, bool letterbox) {
    GameFit f;
    if (w <= 0 || h <= 0) return f;
    if (!letterbox) {
      f.scaleX = W / w;
      f.scaleY = H / h;
      f.width = W;
      f.height = H;
    } else if (w / h > W / H) {
      f.scaleX = f.scaleY = W / w;
      f.width = W;
      f.height = W * h / w;
      f.y = (H - f.height) / 2;
    } else {
      f.scaleX = f.scaleY = H / h;
      f.width = H * w / h;
      f.height = H;
      f.x = (W - f.width) / 2;
    }
    return f;
  }
};

}  // namespace shell::com::display::ui::game
