package com.tarnwick.quillby;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.Stream;

/** Runs the game as a host would. It launches once in a process, so each scenario gets a process. */
public final class HostTest {
  private static final int WIDTH = 640;
  private static final int HEIGHT = 400;
  private static final int BLACK = 0x000000;

  /** A folder of links to the real assets, so that a scenario can swap one. */
  private final Path assets;
  private final Path settings;

  public static void main(String[] arguments) throws Exception {
    System.loadLibrary("quillby");
    System.loadLibrary("quillby-host-probe");
    Path folder = Files.createTempDirectory("quillby-host-");
    try {
      HostTest.class.getDeclaredMethod(arguments[0]).invoke(new HostTest(folder, Path.of(arguments[1])));
    } finally {
      try (Stream<Path> files = Files.walk(folder)) {
        for (Path file : files.sorted((a, b) -> b.compareTo(a)).toList()) Files.delete(file);
      }
    }
  }

  private HostTest(Path folder, Path realAssets) throws IOException {
    assets = Files.createDirectory(folder.resolve("assets"));
    try (Stream<Path> files = Files.list(realAssets)) {
      for (Path file : files.toList()) Files.createSymbolicLink(assets.resolve(file.getFileName()), file);
    }
    settings = folder.resolve("settings.json");
    Files.writeString(settings, "{\"AppFirstTime\": true, \"HintValue\": 15, \"LastClass\": 97}");
    GameRenderer.configure(assets.toString(), settings.toString(), false);
    GameSurface.setHandler(new GameSurface.Handler() {
      @Override
      public void openUrl(String text) {
        Calls.record("openURL " + text);
      }

      @Override
      public void setMultiTouch(boolean on) {
        Calls.record(on ? "multitouchon" : "multitouchoff");
      }
    });
  }

  void callsArriveInOrder() {
    GameRenderer.update(1);
    GameRenderer.pressBackKey();
    check(!GameRenderer.draw(newFrame()), "There is a picture before the start");
    Calls.expect();

    GameRenderer.start(WIDTH, HEIGHT);
    Calls.expect("showMore", "mainScreenTrue");
    GameRenderer.pressBackKey();
    Calls.expect("getInstance");
    pressPlay();
    Calls.expect("hideMore", "mainScreenFalse", "mainScreenFalse");
    GameRenderer.pressBackKey();
    Calls.expect("showMore", "mainScreenTrue");

    callTheRestOfTheBridge();
    Calls.expect(
        "getAd", "adshow", "call_multilang 7", "multitouchon", "multitouchoff", "openURL " + advertisement());
  }

  void aCarelessHostIsSurvived() {
    GameRenderer.start(WIDTH, HEIGHT);
    GameRenderer.pressBackKey();
    pressPlay();
    Calls.expect("mainScreenTrue", "mainScreenFalse", "mainScreenFalse");

    callTheRestOfTheBridge();
    Calls.expect("getAd", "multitouchon", "multitouchoff", "openURL " + advertisement());
  }

  void aSecondThreadRescales() throws InterruptedException {
    GameRenderer.start(WIDTH, HEIGHT);
    rescale(null);
    check(colourAt(0.95) != BLACK, "A null text rescaled the screen");
    rescale("50");
    check(colourAt(0.45) != BLACK && colourAt(0.55) == BLACK, "The title is not at half height");
    rescale("75\ud800");
    check(colourAt(0.7) != BLACK && colourAt(0.8) == BLACK, "The title is not at three quarters");
    rescale("no digits");
    check(colourAt(0.02) == BLACK, "The title has not shrunk to nothing");
    rescale("\udc00".repeat(9));
    check(colourAt(0.02) == BLACK, "Lone halves of characters gave a number");
    rescale("99999999999999999999");
    draw();
    rescale("100");
    check(colourAt(0.95) != BLACK, "The title did not come back");
  }

  void textArrivesWhole() throws IOException {
    Files.writeString(settings, "{\"AppFirstTime\": true, \"LastClass\": 12}");
    GameRenderer.start(WIDTH, HEIGHT);
    pressPlay();
    play(1);
    tap(342, 522);
    check(GameRenderer.wantsText(), "The first box does not take keys");
    String[][] cases = {
        {"xxxxxxx\ud800", "xxx"},
        {"\ud83d\ude00\ud800", "\ud83d\ude00\ufffd"},
        {"\udc00".repeat(9), "\ufffd".repeat(3)},
        {"a\u0000b", "ab"},
    };
    for (String[] typedAndKept : cases) {
      GameRenderer.typeText(typedAndKept[0]);
      String kept = new String(typedText(), StandardCharsets.UTF_8);
      check(kept.equals(typedAndKept[1]), "The box holds " + kept.codePoints().boxed().toList());
      for (int press = 0; press < 3; ++press) GameRenderer.pressBackspace();
    }
  }

  void numbersThatAreNoNumbersCountAsNothing() {
    GameRenderer.start(WIDTH, HEIGHT);
    Calls.expect("showMore", "mainScreenTrue");
    play(1.5);
    ByteBuffer before = draw();
    for (double bad : new double[] {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY}) {
      GameRenderer.update(bad);
      float number = (float) bad;
      GameRenderer.touch(GameRenderer.TOUCH_BEGAN, 0, number, HEIGHT / 2);
      GameRenderer.touch(GameRenderer.TOUCH_ENDED, 0, WIDTH / 2, number);
    }
    check(draw().equals(before), "Time passed");

    pressPlay();
    Calls.expect("hideMore", "mainScreenFalse", "mainScreenFalse");
  }

  void aSecondStartOnlyReloadsThePictures() throws IOException {
    GameRenderer.start(WIDTH, HEIGHT);
    play(5);
    Calls.expect("showMore", "mainScreenTrue");
    ByteBuffer before = draw();
    Files.delete(settings);

    GameRenderer.start(WIDTH, HEIGHT);
    check(draw().equals(before), "The screen changed");

    Files.delete(assets.resolve("title.png"));
    Files.copy(assets.resolve("play.png"), assets.resolve("title.png"));
    check(draw().equals(before), "A picture was read again without a start");
    GameRenderer.start(WIDTH, HEIGHT);
    check(!draw().equals(before), "The pictures were not read again");

    Calls.expect();
    check(!Files.exists(settings), "The settings were written");
  }

  void timeStopsInTheBackground() {
    GameRenderer.start(WIDTH, HEIGHT);
    play(1.5);
    ByteBuffer before = draw();
    GameRenderer.pause();
    play(1);
    check(draw().equals(before), "The title flew on in the background");
    GameRenderer.resume();
    play(1);
    check(!draw().equals(before), "The title did not fly on");
  }

  private static native void callTheRestOfTheBridge();

  private static native byte[] typedText();

  private static String advertisement() { return "admob" + System.getProperty("adUnitId"); }

  private static void pressPlay() {
    play(4);
    GameRenderer.touch(GameRenderer.TOUCH_BEGAN, 0, 0.42f * WIDTH, 0.72f * HEIGHT);
    GameRenderer.touch(GameRenderer.TOUCH_ENDED, 0, 0.42f * WIDTH, 0.72f * HEIGHT);
    play(2.5);
  }

  /** A tap on a level, in its design units. */
  private static void tap(float x, float y) {
    float pixelX = (512 + (x - 512) * 0.85f) * WIDTH / 1024;
    float pixelY = (768 - y) * HEIGHT / 768;
    GameRenderer.touch(GameRenderer.TOUCH_BEGAN, 0, pixelX, pixelY);
    GameRenderer.touch(GameRenderer.TOUCH_ENDED, 0, pixelX, pixelY);
    play(0.1);
  }

  private static void rescale(String percent) throws InterruptedException {
    Thread other = new Thread(() -> AndroidJNI.ScaleMyView(percent));
    other.start();
    while (other.isAlive()) GameRenderer.update(0);
    other.join();
    play(1);
  }

  private static void play(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) GameRenderer.update(1.0 / 60);
  }

  private static ByteBuffer newFrame() { return ByteBuffer.allocateDirect(4 * WIDTH * HEIGHT); }

  private static ByteBuffer draw() {
    ByteBuffer frame = newFrame();
    check(GameRenderer.draw(frame), "Nothing was drawn");
    return frame;
  }

  /** The colour in the middle column, a fraction of the way down. */
  private static int colourAt(double down) {
    return draw().getInt(4 * ((int) (down * HEIGHT) * WIDTH + WIDTH / 2)) >>> 8;
  }

  private static void check(boolean holds, String otherwise) {
    if (!holds) throw new AssertionError(otherwise);
  }
}
