#include "touch_watch.h"

#include <cstdio>
#include <utility>

#include "app/page_ids.h"
#include "app/start_scene.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "random_user.h"

namespace soak {

namespace {

// The app records each page it moves to in its log, as "storePageID main(M) sub(S)".
constexpr const char* kAppTag = "PrinterRemoteApp";
constexpr const char* kPageMove = "storePageID ";
constexpr size_t kShownLength = 40;
const std::string kStartScreenMove = "main(" + std::to_string(page::kStartScreen) + ")";

// An item as a failure message names it: its text, else where it is.
std::string describe(engine::MenuItem& item) {
  std::vector<engine::Node*> nodes;
  visibleNodes(&item, nodes);
  for (engine::Node* n : nodes)
    if (auto* l = dynamic_cast<engine::Label*>(n); l && !l->string().empty())
      return quoted(l->string(), kShownLength);
  engine::Vec2 c = centre(&item);
  char at[48];
  std::snprintf(at, sizeof at, "the item at (%.0f, %.0f)", c.x, c.y);
  return at;
}

// A printer of the printer list, or its info button: the items there that connect.
bool connectsFromList(engine::MenuItem& item) {
  if (item.tag() < StartScene::kRowTagBase) return false;
  for (engine::Node* n = item.parent(); n; n = n->parent())
    if (dynamic_cast<StartScene*>(n)) return true;
  return false;
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : between) + p;
  return out;
}

}  // namespace

TouchWatch::TouchWatch(screentest::Screens& app) : app_(app) {
  logSeen_ = app_.h.device().logSize();
  engine::MenuItem::setActivationObserver([this](engine::MenuItem& item) { activated(item); });
}

TouchWatch::~TouchWatch() { engine::MenuItem::setActivationObserver({}); }

void TouchWatch::activated(engine::MenuItem& item) {
  countMoves();
  unsigned frame = app_.h.stage().frameCount();
  if (frame != frame_) items_.clear();
  frame_ = frame;
  items_.push_back(describe(item));
  if (items_.size() > 1 && broken_.empty())
    broken_ = "rule broken: one touch, one item (" + std::to_string(items_.size()) +
              " items ran on one touch: " + joined(items_, ", ") + ")";
  tapped_ = items_.back();
  moves_.clear();
  tapTouches_ = app_.h.stage().touches().begun();
  if (connectsFromList(item)) listTaps_.push_back(app_.h.now());
}

std::vector<double> TouchWatch::takeListTaps() { return std::exchange(listTaps_, {}); }

void TouchWatch::countMoves() {
  std::vector<harness::LogLine> lines = app_.h.device().logLinesFrom(logSeen_);
  logSeen_ += lines.size();
  for (const auto& l : lines) {
    if (l.tag != kAppTag || !l.message.starts_with(kPageMove)) continue;
    std::string page = l.message.substr(std::string_view(kPageMove).size());
    moves_.push_back(page);
    if (moves_.size() > 1 && !tapped_.empty() && broken_.empty())
      broken_ = "rule broken: one tap, one page move (after the tap on " + tapped_ + ": " +
                joined(moves_, ", then ") + ")";
    // Back at the start screen the app begins anew: the page that the next connection opens by
    // itself is not the tap's doing.
    if (page.starts_with(kStartScreenMove)) {
      tapped_.clear();
      moves_.clear();
    }
  }
}

std::string TouchWatch::look() {
  countMoves();
  // A later touch that ran no item (a printer row, a swipe) ends the tap's account: what follows,
  // such as the page a connection opens by itself, is not the tap's doing.
  if (app_.h.stage().touches().begun() != tapTouches_) {
    tapped_.clear();
    moves_.clear();
  }
  return broken_;
}

}  // namespace soak
