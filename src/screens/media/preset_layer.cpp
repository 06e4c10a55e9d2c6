/*
 * Shows the preset page, where the user picks a preset, renames it, and saves the settings into it
 * or loads them from it. Names live in the local database under the connected printer's id, while
 * saving and loading run on the printer. Renaming rebuilds the whole page so the picker gets the
 * new names. Saving and loading share start(), which asks the printer for its current preset,
 * turns the distance to the selected one into steps and sends the command. underWay_ is held from
 * that first request until end().
 */
#include "screens/media/preset_layer.h"

#include "app/printer_remote_app.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "screens/common/value_screen.h"
#include "widgets/popup_plugin.h"

namespace {
constexpr const char* kDatabase = "pocketdeck";
constexpr const char* kLog = "screens";
constexpr const char* kIndicator = "STRING_PRESET_INDICATOR_MSG";
constexpr engine::Size kPresetButton{678, 192};
// The field's arrow stands this far inside its right edge; the buttons' arrows this far outside.
constexpr float kFieldArrowInset = 30;
constexpr float kButtonArrowGap = 14;
constexpr const char* kFieldArrow = "images/img_arrow3.png";
constexpr const char* kSaveArrow = "images/img_arrow1.png";
constexpr const char* kLoadArrow = "images/img_arrow2.png";

// The first label under `node`: what a value field shows.
engine::Label* firstLabel(engine::Node* node) {
  if (!node) return nullptr;
  // The node itself counts, and then its children depth first, so a label nested in an earlier
  // child wins over one directly under a later child.
  if (auto* label = dynamic_cast<engine::Label*>(node)) return label;
  for (const auto& child : node->children())
    if (engine::Label* found = firstLabel(child.get())) return found;
  return nullptr;
}

// Puts `picture` on `item` (a field or a button), vertically centred, its anchor at `x` of the
// item: the arrows that say which way a preset goes.
void addArrow(engine::Node* item, const char* picture, float x, float anchorX) {
  if (!item) return;
  auto* arrow = engine::Sprite::create(picture);
  arrow->setAnchor({anchorX, 0.5f});
  arrow->setPosition({x, item->size().height / 2});
  item->addChild(arrow);
}

template <class... A>
void trace(const char* format, A... args) {
  engine::logf(engine::LogLevel::Debug, kLog, format, args...);
}
// A popup button that only closes its popup.
BaseLayer::Callback traced(const char* line) {
  // Only the pointer is captured, so `line` must outlive the popup; the callers pass string
  // literals.
  return [line](engine::Object*) { trace("%s", line); };
}

// One open-operate-close cycle of the local database.
template <class F>
auto withDatabase(F fn) {
  DataCtrlDbModule* db = PrinterRemoteApp::get()->getDataBase();
  db->dbInitialize(kDatabase);
  // The result is kept so that the database is closed before returning. `fn` must therefore return
  // a value, even where the caller ignores it, as setPresetName does.
  auto result = fn(*db);
  db->dbFinalize();
  return result;
}
}  // namespace

PresetLayer* PresetLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size,
                                 bool batchMode, OnPageReady onPageReady) {
  auto* screen = new PresetLayer();
  if (!screen->init()) {
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  screen->adoptRuleB(parent, tabletPage, size, std::move(onPageReady));
  // batchMode must be set before setPage, because createPage reads it to decide on the title and
  // the load button. adoptRuleB comes earlier still, as the page also depends on tabletPage and
  // onPageReady.
  screen->batchMode = batchMode;
  screen->setPage();
  if (!screen->onPageReady) screen->setNavigationbarPhone(app::text("STRING_PRESET"));
  return screen;
}

// Names are filed by printer, so each connected printer has its own list.
std::string PresetLayer::key() const { return printerCtrl()->connectedPeripheralId(); }

std::vector<std::string> PresetLayer::getPresetNameList() {
  return withDatabase([&](DataCtrlDbModule& db) { return db.getPresetNameArray(key()); });
}

void PresetLayer::setPresetName(int preset, const std::string& name) {
  withDatabase([&](DataCtrlDbModule& db) { return db.updatePresetName(key(), preset, name); });
}

// Builds the page, or rebuilds it after a rename. selectedPreset belongs to the screen and not to
// the page, so the choice survives. onPageReady is called after each successful build, not just
// the first; if no page could be made, the screen stays empty and the call is left out.
void PresetLayer::setPage() {
  if (engine::Node* old = page_.get()) old->removeFromParent();
  PageLayer* page = createPage(getPageSize());
  if (!page) return;
  page_ = page;
  addChild(page);
  if (onPageReady) onPageReady(this);
}

PageLayer* PresetLayer::createPage(engine::Size size) {
  using V = ValueScreen;
  std::vector<PageLayer::_st_page_item> items{PageLayer::TOP_GAP(tabletPage, 60)};
  // On a phone outside the pager the navigation bar carries the title.
  if (tabletPage || batchMode) {
    items.push_back(
        PageLayer::TITLE_LABEL(tabletPage, app::text("STRING_PRESET_TXT1"), 60, V::kTitleBlue));
    items.push_back(PageLayer::GAP(60));
  }
  items.push_back(PageLayer::TEXT_BOX(app::text("STRING_PRESET_TXT2"), 52, V::kHelpGrey));
  items.push_back(PageLayer::GAP(60));
  // Items are found again by position once the page exists, and the optional title shifts them:
  // the field is item 5 with the title and item 3 without. Each position is therefore noted just
  // before its item is added.
  int field = static_cast<int>(items.size());
  items.push_back(PageLayer::PICKER_STRING(
      getPresetNameList(), selectedPreset, guard([this](PageLayer::_st_page_result r) {
        selectedPreset = static_cast<int>(r.value);
        trace("callback from picker1 index=%d", selectedPreset);
      })));
  items.push_back(PageLayer::GAP(40));
  auto* pencil =
      engine::SpriteItem::create(engine::Sprite::create("images/btn_write.png"),
                                 engine::Sprite::create("images/btn_write_s.png"), nullptr,
                                 guard([this](engine::Object*) { onShowPopupEdit(); }));
  auto* edit = engine::Menu::create({pencil});
  auto* label = engine::Label::create(app::text("STRING_PRESET_TXT4"), "Arial", 52);
  label->setColor(V::kBlack);
  label->setAnchor({0, 0.5f});
  label->setPosition({pencil->size().width + 20, pencil->size().height / 2});
  pencil->setAnchor({0, 0});
  pencil->setPosition({0, 0});
  // Without this the anchor set below would not count. With the top left corner as anchor, placed
  // at the row's full height, the pencil fills the row from its top edge.
  edit->setIgnoresAnchor(false);
  edit->setSize(pencil->size());
  edit->setAnchor({0, 1});
  auto* row = engine::Node::create();
  row->setSize({pencil->size().width + 20 + label->size().width, pencil->size().height});
  row->setAnchor({0.5f, 1});
  edit->setPosition({0, row->size().height});
  row->addChild(edit);
  row->addChild(label);
  items.push_back(PageLayer::CUSTOM(row));
  items.push_back(PageLayer::GAP(74));
  int save = static_cast<int>(items.size());
  items.push_back(PageLayer::BUTTON(app::localizedPicture("txt_savepriset.png"), kPresetButton,
                                    guard([this](PageLayer::_st_page_result) { onSavePreset(); })));
  // Stays -1 in batch mode, where there is no load button; the arrow code below checks for it.
  int load = -1;
  if (!batchMode) {
    items.push_back(PageLayer::GAP(22));
    load = static_cast<int>(items.size());
    items.push_back(
        PageLayer::BUTTON(app::localizedPicture("txt_setpriset.png"), kPresetButton,
                          guard([this](PageLayer::_st_page_result) { onSetPreset(); })));
  }
  items.push_back(PageLayer::GAP(100));
  PageLayer* page = PageLayer::create(this, tabletPage, size, V::kMargin, std::move(items));
  if (!page) return nullptr;
  page->setPosition({0, 0});
  // Until a preset is picked the field asks for one; the pick then shows its name.
  if (selectedPreset < 0)
    if (engine::Label* shown = firstLabel(page->getMainItemNode(field)))
      shown->setString(app::text("STRING_PRESET_TXT3"));
  // The null check is needed here because the field's width is read before addArrow, which does
  // its own check, is called.
  engine::Node* picker = PageLayer::getPickerItem(page->getMainItemNode(field));
  if (picker) addArrow(picker, kFieldArrow, picker->size().width - kFieldArrowInset, 1);
  // The save arrow starts 14 to the right of the button, at x = 678 + 14 = 692. The load arrow
  // ends 14 to the left of its button, at x = -14, hence the anchor of 1.
  addArrow(PageLayer::getPickerItem(page->getMainItemNode(save)), kSaveArrow,
           kPresetButton.width + kButtonArrowGap, 0);
  if (load >= 0)
    addArrow(PageLayer::getPickerItem(page->getMainItemNode(load)), kLoadArrow, -kButtonArrowGap,
             1);
  return page;
}

void PresetLayer::onShowPopupEdit() {
  std::vector<std::string> names = getPresetNameList();
  // The upper bound matters too: names[preset] is read below, and the database may return fewer
  // names than the selected row needs, or none.
  if (selectedPreset < 0 || selectedPreset >= static_cast<int>(names.size())) {
    showPopup(app::text("STRING_POPUP_PRESET_MSG1"), this, "OK",
              traced("callback from PopupPlugin"), -1, true);
    return;
  }
  // A copy, so that the confirmed name goes to the preset the popup was opened for, whatever
  // selectedPreset holds by then.
  int preset = selectedPreset;
  auto confirm = guard([this, preset](engine::Object* popup) {
    trace("callback from PopupPlugin OK");
    std::string name = static_cast<PopupPlugin*>(popup)->getEditText();
    trace("text = %s", name.c_str());
    setPresetName(preset, name);
    // The picker shows the names as they are now.
    later([this] { setPage(); });
  });
  showPopupWithEditBox(app::text("STRING_PRESET_TXT4"), this, app::text("STRING_POPUP_PRESET_BTN1"),
                       traced("callback from PopupPlugin Cancel"),
                       app::text("STRING_POPUP_PRESET_BTN2"), confirm, names[preset],
                       DataCtrlDbModule::kNameMaxBytes);
}

// Counts forward steps from the current preset to the selected one, both numbered from 0, wrapping
// past the last. From 1 to 3 it is 2; from 2 to 0 it is kPresets - 2; equal presets give 0. With
// both in range the result lies between 0 and kPresets - 1.
int PresetLayer::stepsTo(int selected, int current) {
  int steps = selected - current;
  return steps < 0 ? steps + kPresets : steps;
}

void PresetLayer::start(bool save) {
  // One walk of the printer's menus at a time: a second one would interleave its keys with the
  // first and count its steps from wherever that one stands.
  if (underWay_) return;
  if (selectedPreset < 0) {
    showPopup(app::text("STRING_POPUP_PRESET_MSG1"), this, app::text("STRING_POPUP_PRESET_BTN2"),
              traced("callback from PopupPlugin"), -1, true);
    return;
  }
  // Set before the request goes out, so a second tap is refused while the answer is pending. From
  // here on each way out must pass through end(), or no later save or load could start.
  underWay_ = true;
  showIndicator(app::text(kIndicator));
  printerCtrl()->CommandPresetGetCurrent(
      this, guard([this, save](int code) {
        // Checked before the code is looked at: an answer that was cut short ends the run without
        // a popup.
        if (cutShort()) {
          end();
          return;
        }
        // The printer names its presets from 1. A number outside the list is a misread panel,
        // and counting steps from it would save into or load the wrong preset.
        if (!printer::isError(code) && (code < 1 || code > kPresets)) code = printer::ERR_UNKNOWN;
        if (printer::isError(code)) {
          end();
          showErrorPopup(code, true);
          return;
        }
        // The printer's number is brought down to the list's count from 0. If it reports 2 and row
        // 3 is selected, this is stepsTo(3, 1), which is 2.
        int steps = stepsTo(selectedPreset, code - 1);
        // The steps are captured by value, so a new pick in the field does not change the target
        // of a command already decided on.
        later([this, save, steps] {
          auto finished = guard([this, save](int result) {
            trace(save ? "CommandPresetSave Callback(%d)" : "CommandPresetLoad Callback(%d)",
                  result);
            // Comes before the popup, so that the indicator is gone and a new run is possible by
            // the time the error shows.
            end();
            if (printer::isError(result) && !cutShort()) showErrorPopup(result, true);
          });
          if (save)
            printerCtrl()->CommandPresetSave(this, finished, steps);
          else
            printerCtrl()->CommandPresetLoad(this, finished, steps);
        });
      }));
}

// Undoes what start() set up: it lets the next run begin and takes the indicator down.
void PresetLayer::end() {
  underWay_ = false;
  hideIndicator();
}
