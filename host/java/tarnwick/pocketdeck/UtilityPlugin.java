package tarnwick.pocketdeck;

import java.nio.charset.Charset;

/** Text conversion for the printer's panel, whose display speaks Shift-JIS. Thread: any. */
public final class UtilityPlugin {
  // Windows-31J: Shift-JIS with the vendor extensions that panels use; ASCII stays ASCII.
  private static final Charset SHIFT_JIS = Charset.forName("MS932");

  private UtilityPlugin() {}

  /** Decodes the bytes; what cannot be decoded becomes U+FFFD. Null gives an empty text. */
  public static String convSJIStoUTF8(byte[] bytes) {
    return bytes == null ? "" : new String(bytes, SHIFT_JIS);
  }
}
