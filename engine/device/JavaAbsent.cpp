// The calls of Java.h in a library built without a JDK, and so without the entries of a Java host: there is
// never a host to call.
#include "engine/device/Java.h"

namespace engine::java {

bool callStatic(const char* /*className*/, const char* /*method*/, const char* /*signature*/) {
  return false;
}

bool callStatic(const char* /*className*/, const char* /*method*/, const char* /*signature*/,
                const std::string& /*argument*/) {
  return false;
}

bool callOnResult(const char* /*className*/, const char* /*getter*/, const char* /*getterSignature*/,
                  const char* /*method*/, const char* /*methodSignature*/) {
  return false;
}

}  // namespace engine::java
