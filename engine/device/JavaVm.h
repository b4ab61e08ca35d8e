#pragma once

#include <jni.h>

#include <string>

namespace engine::java {

/// Hands over the virtual machine that the calls of Java.h go to.
void setVm(JavaVM* vm);

/// A Java string in standard UTF-8, which JNI's own conversion does not give. Null counts as empty.
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace engine::java
