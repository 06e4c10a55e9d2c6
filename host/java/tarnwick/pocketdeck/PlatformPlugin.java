package tarnwick.pocketdeck;

/**
 * Device facts, from the host's settings: the system properties "pocketdeck.tablet" ("true" for
 * a tablet) and "pocketdeck.model". Thread: any.
 */
public final class PlatformPlugin {
  private PlatformPlugin() {}

  /** 1 for a tablet, 0 for a phone. */
  public static int isTablet() {
    return Boolean.getBoolean("pocketdeck.tablet") ? 1 : 0;
  }

  public static String getModel() {
    return System.getProperty("pocketdeck.model", "");
  }
}
