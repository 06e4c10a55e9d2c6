/*
 * Supplies the pieces the developer scenes are built from: text items in menus, a title that leads
 * back to the start scene, and a popup. Title and command menus both take their items from
 * textItem. The visible area comes from the view, or from the design size with a zero origin when
 * there is no view.
 */
#include "diagnostics/developer_scene.h"

#include "app/start_scene.h"
#include "engine/label.h"
#include "engine/stage.h"
#include "widgets/popup_plugin.h"

namespace diagnostics {

engine::Size visibleSize() {
  engine::View* view = engine::Stage::get().view();
  return view ? view->visibleSize() : engine::Stage::get().designSize();
}

engine::Vec2 visibleOrigin() {
  engine::View* view = engine::Stage::get().view();
  return view ? view->visibleOrigin() : engine::Vec2{};
}

engine::MenuItem* textItem(const std::string& text, float fontSize,
                           engine::MenuItem::Callback onTap, engine::Color4B colour) {
  engine::Label* label = engine::Label::create(text, "arial", fontSize);
  label->setColor(colour);
  // One label is both the normal and the pressed image.
  return engine::SpriteItem::create(label, label, nullptr, std::move(onTap));
}

float addTitle(engine::Node* layer, const std::string& text) {
  engine::MenuItem* title = textItem(text, kTitleFontSize, [](engine::Object*) { backToStart(); });
  engine::Size s = title->size(), visible = visibleSize();
  engine::Vec2 origin = visibleOrigin();
  engine::Menu* menu = engine::Menu::create({title});
  // The menu sits at the layer's origin, so the title's position below can be given in the layer's
  // own coordinates.
  menu->setPosition({0, 0});
  // Half the title's size moves its centre in from the top left corner: with a zero origin, a
  // visible height of 1000 and a title 60 high, y is 970.
  title->setPosition({origin.x + s.width / 2, origin.y + visible.height - s.height / 2});
  layer->addChild(menu, kTitleZ);
  return s.height;
}

void backToStart() {
  engine::Stage::get().replaceScene(StartScene::createScene(false), kBackFadeSeconds);
}

void showPopupMessage(engine::Node* layer, const std::string& message) {
  PopupPlugin* popup = PopupPlugin::create(message, layer, "OK", [](engine::Object*) {});
  layer->addChild(popup, kPopupZ);
}

engine::Menu* addCommandMenu(
    engine::Node* area,
    const std::vector<std::pair<std::string, engine::MenuItem::Callback>>& commands) {
  std::vector<engine::MenuItem*> items;
  items.reserve(commands.size());
  // The list is const, so each callback is copied into its item.
  for (auto& [text, onTap] : commands) items.push_back(textItem(text, kCommandFontSize, onTap));
  engine::Menu* menu = engine::Menu::create(items);
  menu->stackVertically(kCommandPadding);
  // The area is shorter than the window by the title: the list is centred in the area itself.
  menu->setPosition({area->size().width / 2, area->size().height / 2});
  area->addChild(menu);
  return menu;
}

}  // namespace diagnostics
