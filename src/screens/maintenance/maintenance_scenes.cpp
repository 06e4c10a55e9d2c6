#include "screens/maintenance/maintenance_scenes.h"

#include <array>

#include "app/page_table.h"
#include "engine/stage.h"
#include "screens/maintenance/one_page_screens.h"
#include "screens/maintenance/procedures.h"

namespace {
using Make = BaseLayer* (*)(engine::Layer*, bool, engine::Size);

template <class T>
BaseLayer* make(engine::Layer* parent, bool tabletPage, engine::Size size) {
  return T::create(parent, tabletPage, size);
}

// By sub page id.
constexpr std::array<Make, 3> kCleaningPages{
    make<TestPrintLayer>,
    make<CleaningCleaningLayer>,
    make<ManualCleaningLayer>,
};
constexpr std::array<Make, 10> kMaintenancePages{
    make<MaintenanceWiperReplacementLayer>,
    make<MaintenanceFeltReplacementLayer>,
    make<MaintenanceKnifeReplacementLayer>,
    make<MaintenanceDrainBottleLayer>,
    make<MaintenanceSpecialColorInkCirculationLayer>,
    make<MaintenanceInkRenuewalLayer>,
    make<MaintenanceCutterReplacementLayer>,
    make<MaintenanceTrayCleaningLayer>,
    make<MaintenanceDrainTrayLayer>,
    make<MaintenanceDamperCleaningLayer>,
};

template <size_t N>
engine::Scene* sceneOf(const std::array<Make, N>& pages, int type) {
  if (type < 0 || type >= static_cast<int>(N) || !pages[type]) return nullptr;
  BaseLayer* screen = pages[type](nullptr, false, engine::Stage::get().designSize());
  if (!screen) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(screen);
  return scene;
}

template <size_t N>
void addAll(PageTable& table, int main, const std::array<Make, N>& pages) {
  for (size_t sub = 0; sub < N; ++sub)
    if (pages[sub]) table.add(main, static_cast<int>(sub), pages[sub]);
}
}  // namespace

engine::Scene* CleaningScene::createScene(int type) { return sceneOf(kCleaningPages, type); }
void CleaningScene::addPages(PageTable& table) {
  addAll(table, CleaningScene::kMainPage, kCleaningPages);
}

engine::Scene* MaintenanceScene::createScene(int type) { return sceneOf(kMaintenancePages, type); }
void MaintenanceScene::addPages(PageTable& table) {
  addAll(table, MaintenanceScene::kMainPage, kMaintenancePages);
}
