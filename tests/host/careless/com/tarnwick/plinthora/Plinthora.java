package com.tarnwick.plinthora;

import com.tarnwick.quillby.Calls;

/** A careless host: most methods are missing, one throws, and one has no advertisement to give. */
public final class Plinthora {
  public static Plinthora mainScreenTrue() {
    Calls.record("mainScreenTrue");
    throw new IllegalStateException("The host is not ready");
  }

  public static Plinthora mainScreenFalse() {
    Calls.record("mainScreenFalse");
    return null;
  }

  public static Plinthora getAd() {
    Calls.record("getAd");
    return null;
  }
}
