package com.tarnwick.quillby;

/** What the game asks of the host's view. The game calls it on the thread that runs its frames. */
public final class GameSurface {
  /** What the host does when asked. */
  public interface Handler {
    /**
     * After every fifth level the text is "admob" and the advertising unit: time to show an advertisement.
     */
    void openUrl(String text);

    /** Whether the view should pass on more than one finger. The game does not ask in play. */
    default void setMultiTouch(boolean on) {}
  }

  private static volatile Handler handler;

  /** Until a handler is set, the requests are dropped. */
  public static void setHandler(Handler newHandler) { handler = newHandler; }

  public static void openURL(String text) {
    Handler current = handler;
    if (current != null) current.openUrl(text);
  }

  public static void multitouchon(String unused) {
    Handler current = handler;
    if (current != null) current.setMultiTouch(true);
  }

  public static void multitouchoff(String unused) {
    Handler current = handler;
    if (current != null) current.setMultiTouch(false);
  }

  private GameSurface() {}
}
