// Every page of the app by its (main, sub) id, and how to make it. One row serves a phone scene
// (the page made with no parent at the visible size) and the tablet pane (the page made with the
// tablet screen as parent at the pane's size), so the router needs no screen of its own.
//
// Rows are added by the screens' own registration functions before the application starts; the
// table is read-only afterwards.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/geometry.h"
#include "engine/layer.h"

class BaseLayer;

class PageTable {
 public:
  // Makes the page; null when it cannot be made. `parent` is null on a phone.
  using Create =
      std::function<BaseLayer*(engine::Layer* parent, bool tabletPage, engine::Size size)>;
  // A row for every sub id of a main id.
  static constexpr int kAnySub = -1;

  // A (main, sub) already taken stops the program: see page_ids.h for the free ids.
  void add(int main, int sub, Create create);
  // Null when no row matches or the page could not be made.
  BaseLayer* create(int main, int sub, engine::Layer* parent, bool tabletPage,
                    engine::Size size) const;
  bool has(int main, int sub) const;

 private:
  const Create* find(int main, int sub) const;
  std::map<std::pair<int, int>, Create> rows_;
};
