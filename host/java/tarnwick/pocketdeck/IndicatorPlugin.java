package tarnwick.pocketdeck;

/**
 * The busy indicator: a spinner with a text over the dimmed window, which takes no touches while
 * it is up. The window draws it; the host registers the three natives before the app starts.
 *
 * <p>Thread: called on the engine thread, and calls the window on that same thread.
 */
public final class IndicatorPlugin {
  private IndicatorPlugin() {}

  public static void show(String text) {
    nativeShow(text == null ? "" : text);
  }

  public static void update(String text) {
    nativeUpdate(text == null ? "" : text);
  }

  public static void hide() {
    nativeHide();
  }

  private static native void nativeShow(String text);

  private static native void nativeUpdate(String text);

  private static native void nativeHide();
}
