package com.tarnwick.quillby;

/** The one entry that any thread may call. */
public final class AndroidJNI {
  /** Scales the running screen to a percentage of its height, to make room below it. */
  public static native void ScaleMyView(String percent);

  private AndroidJNI() {}
}
