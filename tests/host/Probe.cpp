// Lets the test host reach the bridge operations that a short game does not, and see what it typed.
#include <jni.h>

#include <string>

#include "Classes/shell/demoClass.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextBox.h"

extern "C" JNIEXPORT void JNICALL Java_com_tarnwick_quillby_HostTest_callTheRestOfTheBridge(JNIEnv*, jclass) {
  using quillby::demoClass;
  demoClass::ShowBanner();
  demoClass::My_LanguageCodeIs(7);
  demoClass::setMultiTouchOn(true);
  demoClass::setMultiTouchOn(false);
  demoClass::Full_Ad_Show();
}

/// What the box that takes keys holds, in UTF-8.
extern "C" JNIEXPORT jbyteArray JNICALL Java_com_tarnwick_quillby_HostTest_typedText(JNIEnv* env, jclass) {
  std::string text;
  engine::director().runningScene().forEach([&](engine::Node& node) {
    const auto* box = dynamic_cast<engine::TextBox*>(&node);
    if (box != nullptr && box->isEditing()) text = box->text();
  });
  jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
  if (bytes != nullptr) {
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<const jbyte*>(text.data()));
  }
  return bytes;
}
