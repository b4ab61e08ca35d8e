// The entries through which a Java host runs the game. host/java/ holds their Java declarations.
#include <jni.h>

#include <array>
#include <exception>
#include <memory>

#include "Classes/shell/Quillby.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Java.h"
#include "engine/device/JavaVm.h"

namespace {

using engine::Engine;
using engine::TouchPhase;
using engine::java::toUtf8;

// Filled in by configure and used when start makes the engine, so configure has to come before the
// first start.
engine::EngineDef configuration{.assetsFolder = "assets"};

// Never destroyed: a virtual machine exits from any thread, perhaps while another is in the middle of a
// frame.
Engine* game = nullptr;

void passUrlToHost(const std::string& text) {
  // The signature stands for a method that takes one String and returns nothing. It must match the
  // Java declaration, as the lookup is by name and signature at run time.
  engine::java::callStatic("com/tarnwick/quillby/GameSurface", "openURL", "(Ljava/lang/String;)V", text);
}

/// An exception that unwound into the virtual machine would take the host down with it.
template <typename Call>
void guarded(const Call& call) noexcept {
  // Only exceptions derived from std::exception are caught. Anything else would reach the noexcept
  // and end the process.
  try {
    call();
  } catch (const std::exception& error) {
    engine::reportFault("A call from the host failed: %s", error.what());
  }
}

/// A host may send frames and input before its surface exists. They are dropped.
template <typename Call>
void withGame(const Call& call) noexcept {
  // std::invoke accepts a lambda as well as a member function such as &Engine::pressReturn, which
  // lets the plain entries below do without a lambda.
  if (game) guarded([&] { std::invoke(call, *game); });
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  // The virtual machine calls this while loading the library, before any of the entries below, so
  // they can count on the machine being known.
  engine::java::setVm(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                        jstring percent) {
  // This goes around withGame on purpose of order: a scale may be requested before start has made
  // the engine. A null text is ignored.
  if (percent) guarded([&] { quillby::requestScale(toUtf8(*env, percent).c_str()); });
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_configure(JNIEnv* env, jclass,
                                                                        jstring assetsFolder,
                                                                        jstring settingsFile,
                                                                        jboolean verbose) {
  guarded([&] {
    configuration.assetsFolder = toUtf8(*env, assetsFolder);
    configuration.settingsFile = toUtf8(*env, settingsFile);
    // An empty sink is set when the host does not ask for verbose output.
    engine::setLogSink(verbose ? engine::writeToStandardOutput : engine::LineSink());
  });
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_start(JNIEnv*, jclass, jint width,
                                                                    jint height) {
  guarded([&] {
    // Set before the engine is made from this configuration.
    configuration.onOpenUrl = passUrlToHost;
    // A second start keeps the engine, and with it the game's state, and only runs startRenderer
    // again. If the constructor throws, game stays null, later calls are dropped and another start
    // can try again.
    if (!game) game = std::make_unique<Engine>(configuration).release();
    quillby::startRenderer(*game, width, height);
  });
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_resize(JNIEnv*, jclass, jint width,
                                                                     jint height) {
  withGame([&](Engine& engine) {
    engine.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  });
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_update(JNIEnv*, jclass, jdouble seconds) {
  withGame([&](Engine& engine) { engine.update(seconds); });
}

JNIEXPORT jboolean JNICALL Java_com_tarnwick_quillby_GameRenderer_draw(JNIEnv* env, jclass, jobject rgba) {
  // The address is null for a buffer that is not direct, so such a buffer gives false just as a
  // null one does.
  auto* bytes = static_cast<std::uint8_t*>(rgba ? env->GetDirectBufferAddress(rgba) : nullptr);
  if (!bytes) return JNI_FALSE;
  // Capacity is counted in elements, which equals bytes only for a ByteBuffer.
  const std::span pixels(bytes, env->GetDirectBufferCapacity(rgba));
  bool drawn = false;
  // Pixels are read only after draw has returned true. With no engine, or after an exception,
  // drawn stays false and the host learns that it has no new picture.
  withGame([&](Engine& engine) { drawn = engine.draw() && engine.readPixels(pixels); });
  return drawn;
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_touch(JNIEnv*, jclass, jint phase, jint finger,
                                                                    jfloat x, jfloat y) {
  // The order is part of the agreement with the host: 0 began, 1 moved, 2 ended, 3 cancelled. Any
  // other number makes at() throw, which guarded reports, and the touch is dropped.
  static constexpr std::array phases{TouchPhase::began, TouchPhase::moved, TouchPhase::ended,
                                     TouchPhase::cancelled};
  withGame([&](Engine& engine) { engine.touch(phases.at(phase), finger, {x, y}); });
}

JNIEXPORT jboolean JNICALL Java_com_tarnwick_quillby_GameRenderer_wantsText(JNIEnv*, jclass) {
  // Before start there is no engine to ask, and the answer is false.
  return game && game->wantsText();
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_typeText(JNIEnv* env, jclass, jstring text) {
  withGame([&](Engine& engine) { engine.typeText(toUtf8(*env, text)); });
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_pressBackspace(JNIEnv*, jclass) {
  withGame(&Engine::pressBackspace);
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_pressReturn(JNIEnv*, jclass) {
  withGame(&Engine::pressReturn);
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_pressBackKey(JNIEnv*, jclass) {
  withGame(&Engine::pressBackKey);
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_pause(JNIEnv*, jclass) {
  withGame(&Engine::enterBackground);
}

JNIEXPORT void JNICALL Java_com_tarnwick_quillby_GameRenderer_resume(JNIEnv*, jclass) {
  withGame(&Engine::enterForeground);
}

}  // extern "C"
