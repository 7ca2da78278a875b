/*
 * Turns the key macros of the generated build header into strings: an accessor builds its
 * function-local static on the first call and returns a reference to that same string from then
 * on.
 */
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

const std::string& GameConst::BAIDU_KEY_GROUP1() {
  static const std::string k = KELVARA_BUILD_BAIDU_KEY_GROUP1;
  return k;
}

const std::string& GameConst::BAIDU_KEY_GROUP2() {
  static const std::string k = KELVARA_BUILD_BAIDU_KEY_GROUP2;
  return k;
}

}  // namespace shell::com
