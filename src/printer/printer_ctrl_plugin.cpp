/*
 * Passes calls between the link, the panel display, the waiters, the interrupts and the key
 * sender. Incoming frames and status changes are posted to the engine thread and handled in
 * onFrame and onStatus: text and glyph frames alter the display, and a commit frame then sets the
 * interrupts and waiters to work on it. Key packets go the other way, through keys_ to the link.
 * An error can hold a waiting operation until setInterruptResult answers it. The collaborators
 * call back into this object, so the order of construction and destruction matters.
 */
#include "printer/printer_ctrl_plugin.h"

#include <cstring>

#include "engine/stage.h"
#include "printer/btle_link.h"
#include "printer/models.h"
#include "services/localized_string.h"

namespace printer {

namespace {
constexpr auto kSetupSheet = panelText<16>("SETUP SHEET     ", "ｼｰﾄ ﾉ ﾄﾘﾂｹ      ");
}  // namespace

PrinterCtrlPlugin* PrinterCtrlPlugin::create() { return create(std::make_unique<BtleLink>()); }

PrinterCtrlPlugin* PrinterCtrlPlugin::create(std::unique_ptr<PanelLink> link) {
  return engine::make<PrinterCtrlPlugin>(std::move(link));
}

// Members are built in the order the class declares them, so connection_ comes last although the
// functions given to errorCode_ and keys_ use it. Those functions may run only once construction
// is over; no collaborator may call one from its own constructor.
PrinterCtrlPlugin::PrinterCtrlPlugin(std::unique_ptr<PanelLink> link)
    : link_(std::move(link)),
      errorCode_({[this] { return getConnectState(); }, [this] { return getInkSlotNumber(); }},
                 [](const char* key) { return LocalizedString(key); }),
      interrupts_(errorCode_, display_),
      waiters_(display_,
               [this](const std::vector<int>& ignore) {
                 interrupts_.sendInterruptCallback(ignore, false);
               }),
      keys_([this](const unsigned char* data, unsigned length) {
        // The name is read at each send, so packets follow the connection to whichever printer it
        // currently records.
        link_->SendData(connection_.deviceName, data, length);
      }),
      connection_(*link_, [this] { interrupts_.interruptSend(ERR_POWER, true); }) {
  CommandResetVariable();
  // With the first value 0, english() is true, so panel texts are compared in English until
  // another language is recorded here.
  configuration.assign(3, 0);
  // Attached last: a call-back may come from another thread at once, and by now each member it
  // reaches is built.
  link_->setListener([this](unsigned char* f, unsigned n) { callbackNotify(f, n); },
                     [this](int status) { callbackStatus(status); });
}

PrinterCtrlPlugin::~PrinterCtrlPlugin() {
  // First the link: it waits for a call-back that the Java thread is making into this controller
  // and lets no other start, so none meets the members below half-destroyed.
  link_.reset();
  *alive_ = false;
  // Done by hand while the other members still stand. Left to the member destructors, connection_
  // and keys_, declared after waiters_, would be gone before the waiters and whatever their
  // functions hold.
  waiters_.clear();
}

// --- link ---

bool PrinterCtrlPlugin::startDevice() { return link_->startDevice(); }
void PrinterCtrlPlugin::search() { link_->search(); }
std::vector<std::string> PrinterCtrlPlugin::getPeripheralList() {
  return link_->getPeripheralList();
}
bool PrinterCtrlPlugin::Connect(const std::string& key) { return connection_.Connect(key); }
bool PrinterCtrlPlugin::ReConnect() { return connection_.ReConnect(); }
int PrinterCtrlPlugin::getConnectState() { return connection_.getConnectState(); }

void PrinterCtrlPlugin::Disconnect(std::function<void()> done) {
  // A key held down would keep the printer moving after the app has gone.
  keys_.releaseHeldKey();
  // Comes after the key release, which needs a link that is still up to carry its packet.
  connection_.Disconnect(std::move(done));
}

void PrinterCtrlPlugin::callbackNotify(unsigned char* frame, unsigned int length) {
  if (!frame) return;
  // The task runs later, when the link may have reused its buffer, so it takes its own copy of the
  // bytes.
  std::vector<uint8_t> copy(frame, frame + length);
  // Not a post bound to this node: that would make a weak handle here, off the engine thread.
  std::weak_ptr<bool> alive = alive_;
  engine::Stage::get().post([this, alive, copy] {
    // The handle expires when alive_ is destroyed with the controller, so a late task drops its
    // frame without touching `this`. The test has to stay inside the task: made before posting, it
    // would say nothing about the moment the task runs.
    if (!alive.expired()) onFrame(copy);
  });
}

void PrinterCtrlPlugin::callbackStatus(int status) {
  std::weak_ptr<bool> alive = alive_;
  engine::Stage::get().post([this, alive, status] {
    if (!alive.expired()) onStatus(status);
  });
}

void PrinterCtrlPlugin::onStatus(int status) { connection_.onStatus(status); }

void PrinterCtrlPlugin::onFrame(const std::vector<uint8_t>& frame) {
  // The decoded value points into `frame`, so it must be used up before this method returns and
  // never be stored or posted.
  Frame f = decodeFrame(frame.data(), frame.size());
  if (std::holds_alternative<frame::Status>(f)) {
    // A status frame counts as link status 1, so the listeners hear it the same way as a status
    // reported by the link itself.
    onStatus(1);
  } else if (std::holds_alternative<frame::KeepAlive>(f)) {
    unsigned char answer = kKeepAliveAnswer;
    // Goes straight to the link and not through keys_, because the answer is a single byte and not
    // a key packet.
    link_->SendData(connection_.deviceName, &answer, 1);
  } else if (std::holds_alternative<frame::PowerOff>(f)) {
    // Only marks the state; the link is not closed here. CommandResetVariable and the function
    // handed to the reconnect clear the mark.
    errorCode_.powerOffFlag = true;
  } else if (auto* t = std::get_if<frame::Text>(&f)) {
    display_.applyText(*t);
  } else if (auto* g = std::get_if<frame::Glyph>(&f)) {
    display_.applyGlyph(*g);
  } else if (std::holds_alternative<frame::Commit>(f)) {
    // Must come first, so that the interrupts and waiters below work on the finished redraw and
    // not on the previous one.
    display_.commit();
    interrupts_.watchRedraw(engine::Stage::get().time());
    if (interrupts_.awaitsQuiet()) watchQuiet();
    // dispatch() stands on the left so that it runs on every commit; with the operands swapped, a
    // suppressed error would keep the redraw from the waiters. The general report is posted only
    // when dispatch() returns false and no error is suppressed.
    if (!waiters_.dispatch() && interrupts_.suppressedErrors().empty()) {
      engine::Stage::get().post(this, [this] { interrupts_.sendInterruptCallback({}, true); });
    }
  }
}

void PrinterCtrlPlugin::watchQuiet() {
  // Keeps one chain of tasks going. If two commits arrive before the task has run, the second
  // returns here instead of starting another chain.
  if (watchingQuiet_) return;
  watchingQuiet_ = true;
  engine::Stage::get().post(this, [this] {
    // Cleared before the call below, which would otherwise return at its first line and end the
    // watch too early.
    watchingQuiet_ = false;
    interrupts_.watchQuiet(engine::Stage::get().time());
    if (interrupts_.awaitsQuiet()) watchQuiet();
  });
}

// --- status listeners ---

void PrinterCtrlPlugin::RegisterCallbackEvent(Node* node, std::function<void(int)> listener,
                                              float timeout) {
  connection_.RegisterCallbackEvent(node, std::move(listener), timeout);
}
void PrinterCtrlPlugin::RemoveCallbackEvent(Node* node) { connection_.RemoveCallbackEvent(node); }
void PrinterCtrlPlugin::CommandSearchWithCallback(Node* node, const Done& done) {
  connection_.CommandSearchWithCallback(node, done);
}
void PrinterCtrlPlugin::CommandReConnectWithCallback(Node* node, const Done& done) {
  connection_.CommandReConnectWithCallback(node, done, [this] { errorCode_.powerOffFlag = false; });
}

// --- keys ---

void PrinterCtrlPlugin::sendCommandData(unsigned char* packet, unsigned int length) {
  keys_.send(packet, length);
}

void PrinterCtrlPlugin::setArray(std::vector<KeyPacket>& packets, const KeyPacket& keyTemplate,
                                 int count) {
  // Works on a copy, so a shared template such as COMMAND_UP keeps its count of 1.
  KeyPacket p = keyTemplate;
  // High byte first: a count of 300 is 0x012C and gives 0x01 here and 0x2C below. Only 16 bits
  // fit, and a packed 0 means a held key, so callers keep the count within 1 to 65535.
  p[1] = static_cast<uint8_t>((count >> 8) & 0xFF);
  p[2] = static_cast<uint8_t>(count & 0xFF);
  packets.push_back(p);
}

void PrinterCtrlPlugin::sendCommand(Node* node, std::vector<KeyPacket> packets) {
  keys_.sendPaced(node, std::move(packets));
}

// A single press leaves nothing to end with the node, so the node is ignored; the long presses
// below hand it to hold().
void PrinterCtrlPlugin::CommandMenu(Node*) { keys_.send(COMMAND_MENU); }
void PrinterCtrlPlugin::CommandPause(Node*) { keys_.send(COMMAND_PAUSE); }
void PrinterCtrlPlugin::CommandUp(Node*) { keys_.send(COMMAND_UP); }
void PrinterCtrlPlugin::CommandDown(Node*) { keys_.send(COMMAND_DOWN); }
void PrinterCtrlPlugin::CommandLeft(Node*) { keys_.send(COMMAND_LEFT); }
void PrinterCtrlPlugin::CommandRight(Node*) { keys_.send(COMMAND_RIGHT); }
void PrinterCtrlPlugin::CommandEnter(Node*) { keys_.send(COMMAND_ENTER); }
void PrinterCtrlPlugin::CommandFunction(Node*) { keys_.send(COMMAND_FUNCTION); }
void PrinterCtrlPlugin::CommandOption(Node*) { keys_.send(COMMAND_OPTION); }
void PrinterCtrlPlugin::CommandLongPressPause(Node* node) { keys_.hold(kKeyPause, node); }
void PrinterCtrlPlugin::CommandLongPressUp(Node* node) { keys_.hold(kKeyUp, node); }
void PrinterCtrlPlugin::CommandLongPressDown(Node* node) { keys_.hold(kKeyDown, node); }
void PrinterCtrlPlugin::CommandLongPressLeft(Node* node) { keys_.hold(kKeyLeft, node); }
void PrinterCtrlPlugin::CommandLongPressRight(Node* node) { keys_.hold(kKeyRight, node); }
void PrinterCtrlPlugin::CommandLongPressRelease(Node*) { keys_.send(COMMAND_BLANK); }

// --- reset ---

void PrinterCtrlPlugin::CommandResetVariable() {
  // Also run by the constructor. The configuration, menu version, menu kind and firmware text keep
  // their values, but with `initialized` false checkCompatibility() does not judge by them.
  display_.reset();
  inkRemain.clear();
  mediaSetUp = 0;
  initialized = false;
  inkType = -1;
  waiters_.clear();
  interrupts_.interruptPending = false;
  interrupts_.clearListeners();
  interrupts_.clearSuppressed();
  interrupts_.forgetErrors();
  errorCode_.powerOffFlag = false;
  connection_.forgetOwedCloses();
}

// --- waiters ---

std::shared_ptr<Waiter> PrinterCtrlPlugin::addWaiter(Node* node, Waiter::Matcher matcher,
                                                     std::function<void()> onTimeout, int timeout) {
  interrupts_.startWait();
  return waiters_.add(node, std::move(matcher), std::move(onTimeout), timeout);
}

void PrinterCtrlPlugin::RegisterDrawTextCallback(
    Node* node, const std::function<int(unsigned char*, unsigned char*)>& matcher,
    std::function<void()> onTimeout, int timeout) {
  addWaiter(
      node,
      [matcher](const PanelLine& l1, const PanelLine& l2) {
        // The matcher takes writable pointers, so it gets copies; whatever it writes there cannot
        // reach the lines the caller passed in.
        PanelLine a = l1, b = l2;
        return matcher(a.data(), b.data());
      },
      std::move(onTimeout), timeout);
}

void PrinterCtrlPlugin::UnRegisterDrawTextCallback(Node* node) {
  waiters_.remove(waiters_.of(node));
}

int PrinterCtrlPlugin::getState(Node* node) {
  auto w = waiters_.of(node);
  // -1 stands for a node without a waiter, so it is best not used as a state of its own.
  return w ? w->state : -1;
}
void PrinterCtrlPlugin::setState(Node* node, int state) {
  if (auto w = waiters_.of(node)) w->state = state;
}
void PrinterCtrlPlugin::updateTimer(Node* node) {
  // Only an armed waiter gets its time afresh; one that is no longer armed is left as it is.
  if (auto w = waiters_.of(node); w && w->armed) Waiters::startTimer(*w);
}
void PrinterCtrlPlugin::changeStateWithUpdate(Node* node, int state) {
  updateTimer(node);
  setState(node, state);
}
void PrinterCtrlPlugin::setIgnoreError(Node* node, std::vector<int> codes) {
  if (auto w = waiters_.of(node)) w->ignore = std::move(codes);
}

bool PrinterCtrlPlugin::IsTopMessage(const PanelLine& line1) const {
  if (shows(line1, kSetupSheet, english())) return true;
  // Looks at two cells only and does not depend on the language. `W 1371mm`, for example, passes
  // because its first m is at index 6.
  return line1[0] == 'W' && (line1[6] == 'm' || line1[6] == '"');
}

void PrinterCtrlPlugin::SJIS2UTF8(const unsigned char* line, char* out, int capacity) const {
  if (!out || capacity <= 0) return;
  std::string text = panelToUtf8(line, kLineWidth);
  // The capacity includes the closing zero: 17 leaves room for 16 bytes of text. Half-width kana
  // take three bytes each in UTF-8, so 16 of them need 49.
  size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

void PrinterCtrlPlugin::returnError(Done done, int code) {
  returnError(this, std::move(done), code);
}
void PrinterCtrlPlugin::returnError(DoneVector done, int code) {
  returnError(this, std::move(done), code);
}
void PrinterCtrlPlugin::returnError(DoneText done, int code) {
  engine::Stage::get().post(this, [done = std::move(done), code] {
    // The text lives only as long as this task, so a receiver that wants it after `done` returns
    // must copy it.
    std::string text = std::to_string(code);
    if (done) done(text.c_str());
  });
}
void PrinterCtrlPlugin::returnError(Node* node, Done done, int code) {
  engine::Stage::get().post(node, [done = std::move(done), code] {
    if (done) done(code);
  });
}
void PrinterCtrlPlugin::returnError(Node* node, DoneVector done, int code) {
  engine::Stage::get().post(node, [done = std::move(done), code] {
    // The braces build a list with the code as its one element, not a vector of that length. A
    // receiver that expects several values must check for this before indexing further.
    if (done) done({code});
  });
}

// --- interrupts ---

std::vector<PrinterCtrlPlugin::Holder> PrinterCtrlPlugin::holders() const {
  // A node that holds several things is listed once for each, so the entries are not unique by
  // node.
  std::vector<Holder> out;
  for (Node* n : waiters_.armedNodes()) out.push_back({"a panel waiter", n});
  for (Node* n : connection_.listenerNodes()) out.push_back({"a status listener", n});
  for (Node* n : interrupts_.listenerNodes()) out.push_back({"an interrupt listener", n});
  return out;
}

void PrinterCtrlPlugin::RegisterInterruptEvent(Node* node,
                                               std::function<void(int, bool)> listener) {
  interrupts_.RegisterInterruptEvent(node, std::move(listener));
}
void PrinterCtrlPlugin::UnRegisterInterruptEvent(Node* node) {
  interrupts_.UnRegisterInterruptEvent(node);
}
void PrinterCtrlPlugin::setInterruptResult(Node*, bool answer) {
  // Read before the answer is passed on, since the test below concerns the state that the answer
  // met.
  const bool held = interrupts_.interruptPending;
  interrupts_.setInterruptResult(answer);
  // Only an answer to an error that held the operations lets them go on: a screen may answer every
  // report, and a resumed matcher reports the panel again, which would answer and resume again.
  if (!held) return;
  // The waiting operation goes on from the display it last saw: a printer whose display stays as
  // it is may not redraw for a long while. While the error still shows, the printer's answer to
  // the key that clears it is the redraw to go on from.
  const uint64_t answered = waiters_.matches();
  // The match count was taken at the answer and not inside the task, which gives resume() the
  // means to notice a match made in between. Whether the error still shows is tested late, so that
  // a redraw in between counts.
  engine::Stage::get().post(this, [this, answered] {
    if (!interrupts_.errorOnPanel()) waiters_.resume(answered);
  });
}

// --- model rules ---

std::string PrinterCtrlPlugin::getConnectedModel() const {
  // Worked out from the device name on every call, so the model rules below follow a change of
  // printer with nothing to refresh.
  return models::modelOf(connection_.deviceName);
}
int PrinterCtrlPlugin::getInkSlotNumber() const { return models::inkSlots(getConnectedModel()); }
bool PrinterCtrlPlugin::Is4InkSlotPrinter() const { return getInkSlotNumber() == 4; }
bool PrinterCtrlPlugin::IsSingleHeadUnit() const {
  return models::singleHeadUnit(getConnectedModel());
}
bool PrinterCtrlPlugin::IsUnsupportedOptionalHeater() const {
  return models::noOptionalHeater(getConnectedModel());
}
bool PrinterCtrlPlugin::IsExistAutoPinch() const { return models::autoPinch(getConnectedModel()); }
bool PrinterCtrlPlugin::isAllowInkType() const { return models::allowedInkType(inkType); }
bool PrinterCtrlPlugin::isAllowFirmAndMenuVer() const {
  return models::allowedVersions(getConnectedModel(), newOptionMenu, menuVersion, firmwareText);
}
bool PrinterCtrlPlugin::checkCompatibility() const {
  // Before initialisation there are no values read from the printer to judge, so the printer
  // passes.
  if (!initialized) return true;
  return isAllowFirmAndMenuVer() && isAllowInkType();
}

uint8_t PrinterCtrlPlugin::keyConditions() const {
  // Built from the current state on each call. Media set up on an eight-slot printer with ink type
  // 2 gives at least kMedia, kEightSlots and kInkType2; an unknown ink type, -1, adds no bit.
  uint8_t c = 0;
  if (mediaSetUp) c |= kMedia;
  if (IsExistAutoPinch()) c |= kAutoPinch;
  if (IsSingleHeadUnit()) c |= kSingleHead;
  if (getInkSlotNumber() == 8) c |= kEightSlots;
  if (inkType == 2) c |= kInkType2;
  if (IsUnsupportedOptionalHeater()) c |= kNoHeater;
  return c;
}

}  // namespace printer
