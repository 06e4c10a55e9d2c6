// One printer value of a value screen: what the printer holds as far as the screen knows
// (`current`) and what the page shows (`edited`), with the operations that read and write it.
// A value declared as a screen member joins that screen's chains in declaration order.
//
// `current` takes a value only from a read or from a write that succeeded, so after a failed
// write the next save tries again. A result that an error popup's answer cut short ends the
// chain: it is neither a value nor a success.
// Thread: engine thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "printer/printer_ctrl_plugin.h"

using printer::PrinterCtrlPlugin;
class ValueScreen;

class ScreenValue {
 public:
  using Next = std::function<void(bool ok)>;
  explicit ScreenValue(ValueScreen* screen);
  virtual ~ScreenValue() = default;
  ScreenValue(const ScreenValue&) = delete;
  ScreenValue& operator=(const ScreenValue&) = delete;

  // Calls `next(true)` once the value is in, or `next(false)` when the chain ends here (the error
  // has been shown).
  virtual void read(ValueScreen& screen, Next next) = 0;
  virtual bool changed() const = 0;
  virtual void write(ValueScreen& screen, Next next) = 0;

  // Whether the popup of this value's failed write takes the user home; unset, the screen's
  // choice holds.
  std::optional<bool> failedWriteGoesHome;
};

template <class T>
class Value : public ScreenValue {
 public:
  // Printer operations, or anything called like one (a chain of them).
  using Read = std::function<void(PrinterCtrlPlugin&, engine::Node*, std::function<void(T)>)>;
  using Write = std::function<void(PrinterCtrlPlugin&, engine::Node*, PrinterCtrlPlugin::Done, T)>;

  // A value with no write is only read (a configuration the page depends on).
  Value(ValueScreen* screen, Read read, Write write = {})
      : ScreenValue(screen), read_(read), write_(write) {}

  T current{};
  T edited{};
  // Saves write it even when unchanged.
  bool alwaysWrite = false;
  // A value that stands for "none shown" and is never written back.
  std::optional<T> unknown;
  // A list read of another length is a failure; 0 accepts any length.
  size_t length = 0;

  void read(ValueScreen& screen, Next next) override;
  bool changed() const override {
    if (!write_ || (unknown && edited == *unknown)) return false;
    return alwaysWrite || current != edited;
  }
  void write(ValueScreen& screen, Next next) override { send(screen, edited, std::move(next)); }

 protected:
  // One write of `sent`, which becomes `current` once the printer has taken it.
  void send(ValueScreen& screen, T sent, Next next);

 private:
  Read read_;
  Write write_;
};
