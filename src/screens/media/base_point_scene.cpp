#include "screens/media/base_point_scene.h"

#include "screens/common/page_rows.h"
#include "screens/media/base_point_layer.h"

namespace {
constexpr PageRow kRows[] = {{BasePointScene::kSubPage, makeRowScreen<BasePointLayer>}};
}  // namespace

engine::Scene* BasePointScene::createScene() { return createRowScene(kRows, kSubPage); }

void BasePointScene::addPages(PageTable& table) { addPageRows(table, kMainPage, kRows); }
