#include "random_user.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/text_field.h"
#include "widgets/kit_style.h"
#include "widgets/picker_layer.h"
#include "widgets/popup_plugin.h"

namespace soak {

namespace {

// What the keyboard types: ASCII, accents, half-width katakana, kanji, emoji, and long runs that
// overflow a stored name's buffer.
const char* const kPieces[] = {
    "a", "Z",  "7", " ", "-",       "\xC3\xA9", "\xEF\xBD\xB1", "\xE5\x90\x8D", "\xF0\x9F\x98\x80",
    "'", "\"", ";", "%", "Printer "};

// How often a swipe rests before it lifts, how long, and how long a wheel takes to come to rest
// after the release (the fit, then the snap to a row).
constexpr double kRestingSwipes = 0.3;
constexpr double kShortestRest = 0.2, kLongestRest = 2.0;
constexpr double kWheelSettles = 2.5;

// The wheel of the string or number picker under `p`, if one is in view there.
PickerWheel* wheelAt(engine::Node* root, engine::Vec2 p) {
  PickerWheel* found = nullptr;
  for (PickerLayer* picker : visibleOf<PickerLayer>(root))
    if (PickerWheel* w = picker->wheel(); w && w->worldBox().contains(p)) found = w;
  return found;
}

}  // namespace

void visibleNodes(engine::Node* root, std::vector<engine::Node*>& out) {
  if (!root || !root->visible() || !root->onStage()) return;
  out.push_back(root);
  for (const auto& c : root->children()) visibleNodes(c.get(), out);
}

engine::Vec2 centre(engine::Node* node) {
  engine::Rect r = node->worldBox();
  return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

std::string quoted(const std::string& text, size_t length) {
  // Appended piece by piece: GCC 12 warns of an overlap that cannot happen in "x" + s + "x".
  std::string out = "\"";
  out += text.substr(0, length);
  out += '"';
  return out;
}

bool RandomUser::takeSawNameEditor() {
  noteNameEditor();
  bool saw = sawNameEditor_;
  sawNameEditor_ = false;
  return saw;
}

void RandomUser::noteNameEditor() {
  for (PopupPlugin* p : visibleOf<PopupPlugin>(app_.h.stage().runningScene()))
    if (p->getChildByTag(PopupPlugin::kDialogTag) && !visibleOf<engine::TextField>(p).empty())
      sawNameEditor_ = true;
}

std::string RandomUser::act() {
  noteNameEditor();
  std::string what;
  if (app_.h.stage().keyboard().focused() && uniform(0, 1) < 0.6) {
    what = type();
  } else if (app_.indicatorShown()) {
    // The busy indicator takes no touches on either host; a tap through it would start a second
    // operation beside the running one, a race no user can make.
    what = "wait (busy)";
  } else {
    double r = uniform(0, 1);
    if (r < 0.42)
      what = tapItem();
    else if (r < 0.60)
      what = tapLabel();
    else if (r < 0.72)
      what = tapPoint();
    else if (r < 0.84)
      what = swipe();
    else if (r < 0.90)
      what = hold();
    else
      what = "wait";
  }
  noteNameEditor();
  pause();
  return what;
}

void RandomUser::pause() {
  // Mostly quick, as a user who knows the app; now and then a long look.
  double r = uniform(0, 1);
  app_.h.advance(r < 0.8 ? uniform(0.05, 1.5) : uniform(1.5, 12));
}

engine::Vec2 RandomUser::anywhere() {
  engine::Size s = app_.h.stage().designSize();
  return {static_cast<float>(uniform(0, s.width)), static_cast<float>(uniform(0, s.height))};
}

bool RandomUser::inWindow(engine::Node* node) const {
  engine::Size s = app_.h.stage().designSize();
  engine::Vec2 p = centre(node);
  return p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height;
}

std::string RandomUser::tapItem() {
  std::vector<engine::MenuItem*> items;
  for (engine::MenuItem* i : visibleOf<engine::MenuItem>(app_.h.stage().runningScene()))
    if (i->enabled() && inWindow(i)) items.push_back(i);
  if (items.empty()) return tapPoint();
  engine::MenuItem* item = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)];
  engine::Vec2 p = centre(item);
  app_.h.tap(p);
  char what[64];
  std::snprintf(what, sizeof what, "tap item (%.0f, %.0f)", p.x, p.y);
  return what;
}

std::string RandomUser::tapLabel() {
  std::vector<engine::Label*> labels;
  for (engine::Label* l : visibleOf<engine::Label>(app_.h.stage().runningScene()))
    if (inWindow(l)) labels.push_back(l);
  if (labels.empty()) return tapPoint();
  engine::Label* label = labels[std::uniform_int_distribution<size_t>(0, labels.size() - 1)(rng_)];
  std::string text = label->string();
  app_.h.tap(centre(label));
  return "tap \"" + text + "\"";
}

std::string RandomUser::tapPoint() {
  engine::Vec2 p = anywhere();
  app_.h.tap(p);
  char what[64];
  std::snprintf(what, sizeof what, "tap (%.0f, %.0f)", p.x, p.y);
  return what;
}

std::string RandomUser::swipe() {
  engine::Vec2 from = anywhere();
  // Mostly up and down, as lists and wheels scroll; sometimes sideways, as pages turn.
  engine::Vec2 to = uniform(0, 1) < 0.7
                        ? engine::Vec2{from.x, static_cast<float>(from.y + uniform(-900, 900))}
                        : engine::Vec2{static_cast<float>(from.x + uniform(-900, 900)), from.y};
  auto& t = app_.h.stage().touches();
  int id = ++touchId_;
  int steps = std::uniform_int_distribution<int>(2, 14)(rng_);
  double rest = uniform(0, 1) < kRestingSwipes ? uniform(kShortestRest, kLongestRest) : 0;
  engine::Weak<PickerWheel> wheel(wheelAt(app_.h.stage().runningScene(), from));
  t.began(id, from);
  app_.h.advance(1.0 / 60);
  for (int i = 1; i <= steps; ++i) {
    t.moved(id, from + (to - from) * (static_cast<float>(i) / steps));
    app_.h.advance(1.0 / 60);
  }
  if (rest > 0) app_.h.advance(rest);
  // The row a wheel held still was held on: the nearest to where the finger left it.
  long heldRow = -1;
  if (PickerWheel* w = wheel.get(); w && rest > 0)
    heldRow = std::clamp<long>(std::lround(w->getScrollLayer()->position().y / kit::kRowHeight), 0,
                               std::max(0, w->count() - 1));
  t.ended(id, to);
  app_.h.advance(1.0 / 60);
  char what[112];
  std::snprintf(what, sizeof what, "swipe (%.0f, %.0f) to (%.0f, %.0f), rest %.1f s", from.x,
                from.y, to.x, to.y, rest);
  if (heldRow >= 0) {
    app_.h.advance(kWheelSettles);
    if (PickerWheel* w = wheel.get(); w && w->currentEntry() != heldRow && broken_.empty())
      broken_ = std::string("a wheel held still on row ") + std::to_string(heldRow) +
                " came to rest on row " + std::to_string(w->currentEntry()) + " (" + what + ")";
  }
  return what;
}

std::string RandomUser::hold() {
  // A press on a button that repeats or holds a key at the printer, then let go.
  std::vector<engine::MenuItem*> items = visibleOf<engine::MenuItem>(app_.h.stage().runningScene());
  engine::Vec2 p =
      items.empty()
          ? anywhere()
          : centre(items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)]);
  auto& t = app_.h.stage().touches();
  int id = ++touchId_;
  double seconds = uniform(0.3, 4);
  t.began(id, p);
  app_.h.advance(seconds);
  t.ended(id, p);
  app_.h.advance(1.0 / 60);
  char what[64];
  std::snprintf(what, sizeof what, "hold (%.0f, %.0f) %.1f s", p.x, p.y, seconds);
  return what;
}

std::string RandomUser::type() {
  engine::Keyboard& k = app_.h.stage().keyboard();
  std::string typed;
  int count = std::uniform_int_distribution<int>(1, uniform(0, 1) < 0.1 ? 300 : 12)(rng_);
  for (int i = 0; i < count; ++i) {
    double r = uniform(0, 1);
    if (r < 0.1) {
      k.pressed(engine::Keyboard::Key::Backspace);
      typed += "<bs>";
    } else {
      const char* piece =
          kPieces[std::uniform_int_distribution<size_t>(0, std::size(kPieces) - 1)(rng_)];
      k.typed(piece);
      typed += piece;
    }
  }
  if (uniform(0, 1) < 0.3) {
    k.pressed(engine::Keyboard::Key::Enter);
    typed += "<enter>";
  }
  app_.h.advance(1.0 / 60);
  return "type " + (typed.size() > 60 ? typed.substr(0, 60) + "..." : typed);
}

}  // namespace soak
