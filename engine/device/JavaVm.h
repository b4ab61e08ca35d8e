#pragma once

#include <jni.h>

namespace engine::java {

/// Hands over the virtual machine that the calls of Java.h go to.
void setVm(JavaVM* vm);

}  // namespace engine::java
