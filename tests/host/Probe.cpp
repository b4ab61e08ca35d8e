// Lets the test host reach the bridge operations that a short game does not.
#include <jni.h>

#include "Classes/shell/demoClass.h"

extern "C" JNIEXPORT void JNICALL Java_com_tarnwick_quillby_HostTest_callTheRestOfTheBridge(JNIEnv*, jclass) {
  using quillby::demoClass;
  demoClass::ShowBanner();
  demoClass::My_LanguageCodeIs(7);
  demoClass::setMultiTouchOn(true);
  demoClass::setMultiTouchOn(false);
  demoClass::Full_Ad_Show();
}
