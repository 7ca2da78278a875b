#pragma once
// The tip: a text at the centre of the screen that stays 2 s and fades out over 1 s.
#include <string>

#include "shell/com/display/effect/AEffect.h"
#include "shell/qrm/myTools/ui/MultiLineTxtItem.h"

namespace shell::com::display::effect {

class EffectTips : public AEffect {
 public:
  SHELL_CLASS(EffectTips)
  EffectTips();
  rt::Ref<qrm::myTools::ui::MultiLineTxtItem> word_txt;
  // The tip's text.
  void setData(const rt::Value& v) override;
  std::string word() const { return data().toText(); }
};

}  // namespace shell::com::display::effect
