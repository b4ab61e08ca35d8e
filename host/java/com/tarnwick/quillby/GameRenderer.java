package com.tarnwick.quillby;

import java.nio.ByteBuffer;

/** The game's entries, which a host copies as they are. Call them all from one thread. */
public final class GameRenderer {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int TOUCH_CANCELLED = 3;

  /** Call before the first start. Without a settings file, progress lasts as long as the process. */
  public static native void configure(String assetsFolder, String settingsFile, boolean verbose);

  /** Call whenever the surface is created. The first call launches; later ones reload the pictures. */
  public static native void start(int width, int height);

  /** Call when the surface changes its size in pixels. */
  public static native void resize(int width, int height);

  /** Lets one frame's time pass. */
  public static native void update(double seconds);

  /** Draws into a direct buffer, four bytes a pixel and top row first. False if it could not. */
  public static native boolean draw(ByteBuffer rgba);

  /** One finger's event, in pixels from the top left corner. */
  public static native void touch(int phase, int finger, float x, float y);

  /** Whether to show a keyboard. */
  public static native boolean wantsText();

  public static native void typeText(String text);

  public static native void pressBackspace();

  public static native void pressReturn();

  public static native void pressBackKey();

  /** Stops the game's time until it is resumed. */
  public static native void pause();

  public static native void resume();

  private GameRenderer() {}
}
