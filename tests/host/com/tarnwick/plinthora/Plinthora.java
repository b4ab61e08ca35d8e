package com.tarnwick.plinthora;

import com.tarnwick.quillby.Calls;

/** A host with every method that the game calls. */
public final class Plinthora {
  public static Plinthora showMore() { return record("showMore"); }

  public static Plinthora hideMore() { return record("hideMore"); }

  public static Plinthora mainScreenTrue() { return record("mainScreenTrue"); }

  public static Plinthora mainScreenFalse() { return record("mainScreenFalse"); }

  public static Plinthora getInstance() { return record("getInstance"); }

  public static Plinthora getAd() { return record("getAd"); }

  public void adshow() { record("adshow"); }

  public static void call_multilang(String code) { record("call_multilang " + code); }

  private static Plinthora record(String call) {
    Calls.record(call);
    return new Plinthora();
  }
}
