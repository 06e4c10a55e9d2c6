package tarnwick.pocketdeck;

import java.io.DataInputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The app's Bluetooth LE transport, on the desktop: each printer is a TCP port, loopback unless
 * an address names a host. A client's first byte says what it wants ('S' scan, 'C' connect);
 * after that every message is one length byte and that many bytes.
 *
 * <p>The printers are the system property "pocketdeck.printers", a comma-separated list of
 * HOST:PORT (or PORT) entries, read at each search.
 *
 * <p>Threads: the app calls from its engine thread and every call returns at once. Sockets are
 * worked on by one I/O thread and a reader thread per connection; every report to the app goes
 * through the natives from one call-back thread of its own, in order, as a Bluetooth stack does.
 * A link closed for the next one, or on request, has its end reported before the next link is
 * opened, so the app never hears an old link's close after the new one's first frame.
 */
public final class BTLEPlugin {
  static {
    System.loadLibrary("pocketdeck");
  }

  // Status codes of nativeStatusCallback.
  private static final int CONNECT_FAILED = 0;
  private static final int SEARCH_DONE = 2;
  private static final int DISCONNECTED = 9;
  private static final int DEVICE_READY = 10;
  private static final int DEVICE_NOT_READY = 11;
  // Answers of getConnectState.
  private static final int STATE_NONE = 0;
  private static final int STATE_CONNECTING = 1;
  private static final int STATE_CONNECTED = 2;

  private static final String PRINTERS_PROPERTY = "pocketdeck.printers";
  private static final String LOOPBACK = "127.0.0.1";
  private static final int CONNECT_TIMEOUT_MS = 2000;
  private static final int SCAN_ANSWER_TIMEOUT_MS = 2000;
  private static final int MAX_MESSAGE = 255;

  private static final ExecutorService io = singleThread("BTLE io");
  private static final ExecutorService callbacks = singleThread("BTLE call-backs");

  // Handed over by the app; the desktop link has no use for the identifiers beyond keeping them.
  private static String serviceId;
  private static final List<String> characteristicIds = new ArrayList<>();
  private static volatile long delegate;

  // Written on the I/O thread, read by getConnectState on the engine thread.
  private static final Map<String, InetSocketAddress> found = new LinkedHashMap<>();
  private static Link link;

  private BTLEPlugin() {}

  public static synchronized void setServiceUDID(String id) {
    serviceId = id;
  }

  public static synchronized void setCharacteristicUDID(String id) {
    characteristicIds.add(id);
  }

  public static void setDelegate(long handle) {
    delegate = handle;
  }

  /** Reports ready (10), or not ready (11) when no printer address is configured. */
  public static boolean startDevice() {
    int status = addresses().isEmpty() ? DEVICE_NOT_READY : DEVICE_READY;
    callbacks.execute(() -> nativeStatusCallback(delegate, status));
    return true;
  }

  /** Asks every printer for its key, reports each one found, then the end of the search. */
  public static void Search() {
    io.execute(() -> {
      Map<String, InetSocketAddress> keys = new LinkedHashMap<>();
      for (InetSocketAddress address : addresses()) {
        String key = scan(address);
        if (key != null && !keys.containsKey(key)) keys.put(key, address);
      }
      synchronized (BTLEPlugin.class) {
        found.clear();
        found.putAll(keys);
      }
      for (String key : keys.keySet()) callbacks.execute(() -> nativeSetPeripheralList(key));
      callbacks.execute(() -> nativeStatusCallback(delegate, SEARCH_DONE));
    });
  }

  /** False for a key that the last search did not find; else the outcome is reported later. */
  public static boolean Connect(String key) {
    InetSocketAddress address;
    synchronized (BTLEPlugin.class) {
      address = key == null ? null : found.get(key);
    }
    if (address == null) return false;
    io.execute(() -> open(key, address));
    return true;
  }

  /** Closes the link; the disconnect is always reported, so the app's request completes. */
  public static void Disconnect(String key) {
    io.execute(() -> {
      Link current;
      synchronized (BTLEPlugin.class) {
        current = link != null && link.key.equals(key) ? link : null;
      }
      if (current != null) current.close(true);
      else callbacks.execute(() -> nativeStatusCallback(delegate, DISCONNECTED));
    });
  }

  public static synchronized int getConnectState(String key) {
    if (link == null || !link.key.equals(key)) return STATE_NONE;
    return link.up ? STATE_CONNECTED : STATE_CONNECTING;
  }

  /** Sends the first `length` bytes as one message over the link that is up, if any. */
  public static void SendData(byte[] data, int length) {
    if (data == null || length < 0) return;
    int n = Math.min(length, data.length);
    if (n > MAX_MESSAGE) return;  // a message cannot say that it is longer
    byte[] message = new byte[n + 1];
    message[0] = (byte) n;
    System.arraycopy(data, 0, message, 1, n);
    io.execute(() -> {
      Link current;
      synchronized (BTLEPlugin.class) {
        current = link;
      }
      if (current != null && current.up) current.write(message);
    });
  }

  private static native void nativeStatusCallback(long handle, int status);

  private static native void nativeNotifyCallback(long handle, byte[] frame);

  private static native void nativeSetPeripheralList(String key);

  // --- on the I/O thread ---

  private static String scan(InetSocketAddress address) {
    try (Socket socket = new Socket()) {
      socket.connect(resolve(address), CONNECT_TIMEOUT_MS);
      socket.setSoTimeout(SCAN_ANSWER_TIMEOUT_MS);
      socket.getOutputStream().write('S');
      return new String(readMessage(new DataInputStream(socket.getInputStream())),
          StandardCharsets.UTF_8);
    } catch (IOException e) {
      return null;  // nobody there, or no answer: not found
    }
  }

  private static void open(String key, InetSocketAddress address) {
    Link previous;
    Link next = new Link(key);
    synchronized (BTLEPlugin.class) {
      previous = link;
      link = next;
    }
    if (previous != null) previous.close(true);
    try {
      next.socket.connect(resolve(address), CONNECT_TIMEOUT_MS);
      next.socket.setTcpNoDelay(true);
      next.socket.getOutputStream().write('C');
    } catch (IOException e) {
      next.end(false);
      return;
    }
    Thread reader = new Thread(next::read, "BTLE reader " + key);
    reader.setDaemon(true);
    next.reader = reader;
    reader.start();
  }

  private static byte[] readMessage(DataInputStream in) throws IOException {
    byte[] message = new byte[in.readUnsignedByte()];
    in.readFully(message);
    return message;
  }

  private static InetSocketAddress resolve(InetSocketAddress address) {
    return new InetSocketAddress(address.getHostString(), address.getPort());
  }

  // Unresolved, so that no name is looked up on the engine thread.
  private static List<InetSocketAddress> addresses() {
    List<InetSocketAddress> out = new ArrayList<>();
    String list = System.getProperty(PRINTERS_PROPERTY, "");
    for (String entry : list.split(",")) {
      entry = entry.trim();
      if (entry.isEmpty()) continue;
      int colon = entry.lastIndexOf(':');
      String host = colon < 0 ? LOOPBACK : entry.substring(0, colon);
      try {
        int port = Integer.parseInt(entry.substring(colon + 1));
        out.add(InetSocketAddress.createUnresolved(host, port));
      } catch (IllegalArgumentException e) {  // not a number, or not a port
        System.err.println("pocketdeck: printer address not understood: " + entry);
      }
    }
    return out;
  }

  private static ExecutorService singleThread(String name) {
    return Executors.newSingleThreadExecutor(task -> {
      Thread t = new Thread(task, name);
      t.setDaemon(true);
      return t;
    });
  }

  /** One connection to a printer. It ends once, and reports how it ended. */
  private static final class Link {
    final String key;
    final Socket socket = new Socket();
    volatile boolean up;  // the printer's first message has arrived
    Thread reader;  // set on the I/O thread as it starts
    private boolean ended;
    private boolean requested;  // the app asked for the close

    Link(String key) {
      this.key = key;
    }

    void read() {
      try {
        DataInputStream in = new DataInputStream(socket.getInputStream());
        while (true) {
          byte[] frame = readMessage(in);
          up = true;
          if (frame.length > 0) callbacks.execute(() -> nativeNotifyCallback(delegate, frame));
        }
      } catch (IOException e) {
        end(up);  // closed by either side, or broken
      }
    }

    void write(byte[] message) {
      try {
        OutputStream out = socket.getOutputStream();
        out.write(message);
        out.flush();
      } catch (IOException e) {
        close(false);
      }
    }

    void close(boolean byApp) {
      synchronized (this) {
        requested |= byApp;
      }
      try {
        socket.close();
      } catch (IOException e) {
        // closed either way
      }
      // Its end is told before the caller goes on, to the next link perhaps: the reader sees the
      // close and tells it after the last frame it read, and is waited for, or a close told after
      // the next link's first frame would be heard as that link's drop. Links are closed on the
      // I/O thread, which opened this one to the end and started its reader.
      try {
        reader.join();
      } catch (InterruptedException e) {
        Thread.currentThread().interrupt();  // nobody interrupts the I/O thread
      }
    }

    /** Reports a link that was up, or closed on request, as disconnected; else as a failure. */
    void end(boolean wasUp) {
      boolean report;
      synchronized (this) {
        if (ended) return;
        ended = true;
        report = wasUp || requested;
      }
      synchronized (BTLEPlugin.class) {
        if (link == this) link = null;
      }
      int status = report ? DISCONNECTED : CONNECT_FAILED;
      callbacks.execute(() -> nativeStatusCallback(delegate, status));
    }
  }
}
