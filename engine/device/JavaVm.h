#pragma once

#include <jni.h>

#include <string>

namespace engine::java {

/// Hands over the virtual machine that the calls of Java.h go to.
void setVm(JavaVM* vm);

/// A Java string in standard UTF-8, which JNI's own conversion does not give, read by its length. Each half
/// of a character that lacks its other half becomes U+FFFD. Null counts as empty.
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace engine::java
