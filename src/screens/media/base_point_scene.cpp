#include "screens/media/base_point_scene.h"

#include "screens/common/page_rows.h"
#include "screens/media/base_point_layer.h"

namespace {
// One screen serves every sub id of its main page.
constexpr PageRow kRows[] = {{PageTable::kAnySub, makeRowScreen<BasePointLayer>}};
}  // namespace

engine::Scene* BasePointScene::createScene() { return createRowScene(kRows, PageTable::kAnySub); }

void BasePointScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
