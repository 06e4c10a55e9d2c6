#include "screens/common/page_rows.h"

#include "app/base_layer.h"
#include "engine/stage.h"

void addPageRows(PageTable& table, int main, std::span<const PageRow> rows) {
  for (const PageRow& row : rows) table.add(main, row.sub, row.create);
}

engine::Scene* createRowScene(std::span<const PageRow> rows, int sub) {
  for (const PageRow& row : rows) {
    if (row.sub != sub) continue;
    BaseLayer* screen = row.create(nullptr, false, engine::Stage::get().designSize());
    if (!screen) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
  }
  return nullptr;
}
