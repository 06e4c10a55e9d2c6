// The rows a screen family adds to the page table, and the phone scene of one of them: one list
// serves the router's phone scenes and the tablet pane alike.
// Thread: engine thread only.
#pragma once

#include <span>

#include "app/page_table.h"
#include "engine/scene.h"

struct PageRow {
  int sub;
  PageTable::Create::result_type (*create)(engine::Layer* parent, bool tabletPage,
                                           engine::Size size);
};

// A row maker for a screen class whose `create` takes (parent, tabletPage, size).
template <class S>
BaseLayer* makeRowScreen(engine::Layer* parent, bool tabletPage, engine::Size size) {
  return S::create(parent, tabletPage, size);
}

void addPageRows(PageTable& table, int main, std::span<const PageRow> rows);
// The screen of `sub` as the only child of a new scene at the visible size; null when no row
// has that sub or the screen could not be made.
engine::Scene* createRowScene(std::span<const PageRow> rows, int sub);
