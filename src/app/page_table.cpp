#include "app/page_table.h"

#include <cstdio>
#include <cstdlib>

#include "app/base_layer.h"
#include "engine/device.h"

void PageTable::add(int main, int sub, Create create) {
  auto [row, added] = rows_.try_emplace({main, sub});
  if (added) {
    row->second = std::move(create);
    return;
  }
  // Two screens under one id would leave one of them unreachable without a word; the table is
  // filled once at start, so this is a mistake in the code and stops the program there.
  engine::logf(engine::LogLevel::Error, "pages", "page (%d, %d) is already taken", main, sub);
  std::fprintf(stderr, "page (%d, %d) is already taken\n", main, sub);
  std::abort();
}

const PageTable::Create* PageTable::find(int main, int sub) const {
  auto it = rows_.find({main, sub});
  if (it == rows_.end()) it = rows_.find({main, kAnySub});
  return it == rows_.end() ? nullptr : &it->second;
}

BaseLayer* PageTable::create(int main, int sub, engine::Layer* parent, bool tabletPage,
                             engine::Size size) const {
  const Create* row = find(main, sub);
  return row && *row ? (*row)(parent, tabletPage, size) : nullptr;
}

bool PageTable::has(int main, int sub) const { return find(main, sub) != nullptr; }
