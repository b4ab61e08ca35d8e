package com.tarnwick.quillby;

import java.util.ArrayList;
import java.util.List;

/** The calls that the game has made into the test host. */
public final class Calls {
  private static final List<String> calls = new ArrayList<>();

  public static void record(String call) { calls.add(call); }

  /** Fails unless exactly these calls have arrived, in this order, since the last check. */
  static void expect(String... expected) {
    if (!calls.equals(List.of(expected))) {
      throw new AssertionError("Expected the calls " + List.of(expected) + " but got " + calls);
    }
    calls.clear();
  }

  private Calls() {}
}
