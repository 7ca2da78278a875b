#include "shell/com/GameConst.h"

#include "shell/BuildKeys.h"

namespace shell::com {

const std::string& GameConst::PRIVATE_KET() {
  static const std::string k = KELVARA_BUILD_PRIVATE_KET;
  return k;
}

const std::string& GameConst::DATA_EYE_KEY() {
  static const std::string k = KELVARA_BUILD_DATA_EYE_KEY;
  return k;
}

}  // namespace shell::com
