package com.tarnwick.quillby;

/** What the game asks of the host's view. A host may leave any of it out. */
public final class GameSurface {
  public static void openURL(String text) { Calls.record("openURL " + text); }

  public static void multitouchon(String unused) { Calls.record("multitouchon"); }

  public static void multitouchoff(String unused) { Calls.record("multitouchoff"); }

  private GameSurface() {}
}
