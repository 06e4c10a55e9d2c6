#include "app/page_table.h"

#include "app/base_layer.h"

void PageTable::add(int main, int sub, Create create) { rows_[{main, sub}] = std::move(create); }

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
