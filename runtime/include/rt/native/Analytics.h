#pragma once
// The analytics service with online parameters. The parameters the service
// would deliver come from a table (the --params JSON file); getParam sees
// them only once an update was requested after start and the delivery
// arrived, ANALYTICS_DELIVERY_MS later, followed by "paramsUpdated".
#include <map>
#include <string>

#include "rt/events/EventDispatcher.h"

namespace rt::native {

class Analytics : public EventDispatcher {
 public:
  static constexpr const char* PARAMS_UPDATED = "paramsUpdated";
  static constexpr int DELIVERY_MS = 200;

  static Analytics& instance();
  static void reset();

  // The table the service holds: a JSON object of key -> string or number
  // (numbers as their shortest decimal text, booleans as "true"/"false").
  // False and error text on a file that is not such an object.
  bool loadParams(const std::string& jsonPath, std::string* error = nullptr);
  bool setParamsJson(const std::string& json, std::string* error = nullptr);
  void setParams(std::map<std::string, std::string> params);

  void start(const std::string& appKey, const std::string& channel);
  bool started() const { return started_; }
  void resume();
  void pause();
  void exit();
  // Asks for the online parameters (ignored before start).
  void updateOnlineConfig();
  void requestParamUpdate() { updateOnlineConfig(); }
  bool delivered() const { return delivered_; }
  // The delivered value, or defaultValue.
  std::string getParam(const std::string& key, const std::string& defaultValue) const;

  Analytics() = default;  // use instance()

 private:
  void deliver();
  std::map<std::string, std::string> table_, delivered_values_;
  bool started_ = false, delivered_ = false, pending_ = false;
};

}  // namespace rt::native
