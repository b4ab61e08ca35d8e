/*
 * Turns the game's requests to the Java host into static JNI calls by class name, method name and
 * signature. The title's state is also kept in the settings, so isMainScreenTrue answers without
 * asking the host.
 */
#include "Classes/shell/demoClass.h"

#include <string>

#include "Classes/shell/Progress.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/device/Java.h"

namespace quillby {
namespace {

namespace java = engine::java;
using engine::log;

constexpr const char* hostClass = "com/tarnwick/plinthora/Plinthora";
constexpr const char* surfaceClass = "com/tarnwick/quillby/GameSurface";
// JNI signatures: this one takes nothing and returns the host object, the next takes one String
// and returns nothing. They must match the Java methods exactly, or the lookup fails.
constexpr const char* returnsHost = "()Lcom/tarnwick/plinthora/Plinthora;";
constexpr const char* takesText = "(Ljava/lang/String;)V";

void callHost(const char* method) { java::callStatic(hostClass, method, returnsHost); }

}  // namespace

void demoClass::ZelkPromotion_ShowMoreButton() {
  callHost("showMore");
  log("MORVEN Show More called");
}

void demoClass::ZelkPromotion_HideMoreButton() {
  callHost("hideMore");
  log("MORVEN Hide More called");
}

void demoClass::ZelkPromotion_ShowHomeScreenPopup() {
  setMainScreen(true);
  ZelkPromotion_ShowMoreButton();
}

void demoClass::setMainScreen(bool showing) {
  storeFlag(setting::titleIsShowing, showing);
  callHost(showing ? "mainScreenTrue" : "mainScreenFalse");
  log(showing ? "MORVEN Mainscreen True called" : "MORVEN Mainscreen false called");
}

bool demoClass::isMainScreenTrue() { return storedFlag(setting::titleIsShowing); }

void demoClass::passBackKey() { callHost("getInstance"); }

void demoClass::Full_Ad_Show() {
  // Joined at compile time, so QUILLBY_AD_UNIT_ID has to be a string literal.
  engine::openUrl("admob" QUILLBY_AD_UNIT_ID);
  log("MORVEN Full Ads called");
}

void demoClass::ShowBanner() {
  log("MORVEN Banner Loaded ");
  // Two steps: getAd returns the host object, and adshow is then called on that object.
  java::callOnResult(hostClass, "getAd", returnsHost, "adshow", "()V");
}

void demoClass::setMultiTouchOn(bool on) {
  java::callStatic(surfaceClass, on ? "multitouchon" : "multitouchoff", takesText, "");
}

void demoClass::My_LanguageCodeIs(int code) {
  // The Java method takes a String, so the code travels as decimal text.
  java::callStatic(hostClass, "call_multilang", takesText, std::to_string(code));
}

}  // namespace quillby
