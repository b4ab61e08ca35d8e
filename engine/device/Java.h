// Calls into a Java host, made from one of its threads. Names and signatures are in JNI's notation, and a
// method's result, which must be void or an object, is ignored.
//
// Each call returns false, quietly and with no exception left pending, where there is no host, no such
// class or method, or the method throws.
#pragma once

#include <string>

namespace engine::java {

/// Calls a static method without arguments.
bool callStatic(const char* className, const char* method, const char* signature);

/// Calls a static method that takes one string.
bool callStatic(const char* className, const char* method, const char* signature,
                const std::string& argument);

/// Gets an object from the static method `getter`, and calls its `method`. Neither takes arguments.
bool callOnResult(const char* className, const char* getter, const char* getterSignature, const char* method,
                  const char* methodSignature);

}  // namespace engine::java
