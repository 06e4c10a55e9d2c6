#include "diagnostics/test_bt_layer.h"

#include "diagnostics/developer_scene.h"

void TestBTLayer::setButtonList(const _st_button_list* list, size_t count) {
  engine::Size size = this->size();
  auto* container = engine::Node::create();
  auto* view = engine::ScrollView::create(size, container);
  view->setDirection(engine::ScrollView::Direction::Vertical);
  view->setDelegate(this);
  view->setPosition({0, 0});
  addChild(view, 0, kScrollTag);
  container->setTag(kContainerTag);
  // Laid out from the last entry up, so the first ends at the top.
  float height = 0;
  for (size_t i = count; i-- > 0;) {
    engine::MenuItem* item =
        diagnostics::textItem(list[i].title, kButtonFontSize, list[i].callback);
    engine::Size s = item->size();
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition({0, 0});
    item->setPosition({s.width / 2, height + s.height / 2});
    container->addChild(menu);
    height += s.height;
  }
  view->setContentSize({size.width, height});
  view->setContentOffset({0, size.height - height});
}
