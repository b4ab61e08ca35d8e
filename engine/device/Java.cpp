/*
 * Makes one-off calls into Java through JNI. Each exported call wraps its work in `inLocalFrame`,
 * which finds the thread's JNIEnv, opens a frame for references and afterwards clears what is
 * left. Inside it, `invokeStatic` and `invoke` look the method up by name and signature each time.
 * `setVm` has to come first: until then these calls return false.
 */
#include "engine/device/Java.h"

#include <atomic>
#include <optional>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/device/JavaVm.h"

namespace engine::java {
namespace {

std::atomic<JavaVM*> hostVm;

/// Runs `call` if this thread has a Java side, then drops every reference and exception that it left.
template <typename Call>
bool inLocalFrame(const Call& call) {
  // `callOnResult` needs the most: the getter's class, the object, the object's class and the
  // second method's result.
  constexpr jint references = 4;
  JavaVM* vm = hostVm;
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return false;

  const bool framed = env->PushLocalFrame(references) == JNI_OK;
  const bool called = framed && call(*env);
  // Also needed when no frame was opened, since that failure leaves an exception pending as well.
  env->ExceptionClear();
  if (framed) env->PopLocalFrame(nullptr);
  return called;
}

bool returnsVoid(std::string_view signature) { return signature.ends_with(")V"); }

/// What the method returned (null for void), or nothing if it is missing or threw.
std::optional<jobject> invokeStatic(JNIEnv& env, const char* className, const char* name,
                                    const char* signature, jobject argument = nullptr) {
  jclass type = env.FindClass(className);
  // A failed class lookup leaves an exception pending, and JNI allows no further lookup until it
  // is cleared, so this stops short.
  jmethodID method = type ? env.GetStaticMethodID(type, name, signature) : nullptr;
  if (!method) return std::nullopt;

  jobject result = nullptr;
  if (returnsVoid(signature)) {
    // JNI reads only as many arguments as the signature names, so a method without parameters
    // ignores the null.
    env.CallStaticVoidMethod(type, method, argument);
  } else {
    result = env.CallStaticObjectMethod(type, method, argument);
  }
  if (env.ExceptionCheck()) return std::nullopt;
  return result;
}

bool invoke(JNIEnv& env, jobject object, const char* name, const char* signature) {
  jmethodID method = env.GetMethodID(env.GetObjectClass(object), name, signature);
  if (!method) return false;

  if (returnsVoid(signature)) {
    env.CallVoidMethod(object, method);
  } else {
    env.CallObjectMethod(object, method);
  }
  return !env.ExceptionCheck();
}

}  // namespace

void setVm(JavaVM* vm) { hostVm = vm; }

std::string toUtf8(JNIEnv& env, jstring text) {
  if (!text) return {};
  // A Java string is UTF-16 and may hold halves of characters; it has no terminating zero.
  std::u16string units(env.GetStringLength(text), u'\0');
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return fromUtf16(units);
}

bool callStatic(const char* className, const char* method, const char* signature) {
  return inLocalFrame(
      [&](JNIEnv& env) { return invokeStatic(env, className, method, signature).has_value(); });
}

bool callStatic(const char* className, const char* method, const char* signature,
                const std::string& argument) {
  return inLocalFrame([&](JNIEnv& env) {
    jstring text = env.NewStringUTF(argument.c_str());
    return text && invokeStatic(env, className, method, signature, text).has_value();
  });
}

bool callOnResult(const char* className, const char* getter, const char* getterSignature, const char* method,
                  const char* methodSignature) {
  return inLocalFrame([&](JNIEnv& env) {
    // A missing getter, one that threw and one that returned null all end up as null here.
    jobject object = invokeStatic(env, className, getter, getterSignature).value_or(nullptr);
    return object && invoke(env, object, method, methodSignature);
  });
}

}  // namespace engine::java
