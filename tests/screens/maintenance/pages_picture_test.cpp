// Every page of every cleaning and maintenance screen, procedures page by page, on a phone (also
// in a window of 720 x 1280 pixels) and on a tablet, in every language (in one layout each beyond
// English and the languages that pictures are drawn in): no raw text key and no
// missing picture shows on it, each text on the screen (the page's first help opened too) is
// drawn at the window's density whole and as measured, inside the window and under no field or
// button, and every button's caption picture fits its button. Where offscreen GL is at hand each
// is drawn into snapshots/ (top and, for a page taller than its view, bottom) for looking at, in
// each language that pictures are drawn in (English unless PICTURE_LANGUAGES names others).
#include <iterator>

#include "engine/nine_slice.h"
#include "maintenance_fixture.h"
#include "screens/maintenance/one_page_screens.h"
#include "services/localized_string.h"
#include "support/drawn_text.h"
#include "support/pictures/snapshot.h"
#include "support/placed_text.h"

namespace mnt {
namespace {

struct Screen {
  const char* name;
  int main, sub;
};

const Screen kScreens[] = {
    {"test_print", page::kCleaning, page::cleaning::TEST_PRINT},
    {"cleaning", page::kCleaning, page::cleaning::CLEANING},
    {"manual_cleaning", page::kCleaning, page::cleaning::MANUAL_CLEANING},
    {"wiper", page::kMaintenance, page::maintenance::WIPER_REPLACEMENT},
    {"felt", page::kMaintenance, page::maintenance::FELT_REPLACEMENT},
    {"knife", page::kMaintenance, page::maintenance::KNIFE_REPLACEMENT},
    {"drain_bottle", page::kMaintenance, page::maintenance::DRAIN_BOTTLE},
    {"ink_circulation", page::kMaintenance, page::maintenance::SPECIAL_COLOR_INK_CIRCULATION},
    {"ink_renewal", page::kMaintenance, page::maintenance::INK_RENUEWAL},
    {"cutter", page::kMaintenance, page::maintenance::CUTTER_REPLACEMENT},
    {"tray_cleaning", page::kMaintenance, page::maintenance::TRAY_CLEANING},
    {"drain_tray", page::kMaintenance, page::maintenance::DRAIN_TRAY},
    {"damper_cleaning", page::kMaintenance, page::maintenance::DAMPER_CLEANING},
};

// A caption picture carries 5 pt of clear edge; ink closer than about 16 pt to the button's ends
// reads as cut off.
constexpr float kCaptionMargin = 11;

// Each caption on a button of the page that is wider than the button allows, one line each.
std::vector<std::string> wideCaptions(engine::Node& page) {
  std::vector<std::string> out;
  std::vector<engine::Node*> open{&page};
  while (!open.empty()) {
    engine::Node* n = open.back();
    open.pop_back();
    for (auto& c : n->children()) open.push_back(c.get());
    auto* face = dynamic_cast<engine::NineSliceSprite*>(n->parent());
    if (!face || !dynamic_cast<engine::Sprite*>(n)) continue;
    float room = face->size().width - 2 * kCaptionMargin;
    if (n->size().width > room)
      out.push_back("a caption " + std::to_string(static_cast<int>(n->size().width)) +
                    " wide on a button with room for " + std::to_string(static_cast<int>(room)));
  }
  return out;
}

struct Look {
  bool tablet;
  std::string language;
  engine::Size window{};  // empty: one pixel a point
};

class Pages : public ::testing::TestWithParam<Look> {
 protected:
  void look(Rig& r, const std::string& name) {
    r.h.advance(2.5);  // animations show a later frame, pictures are decoded
    for (const std::string& t : r.h.visibleTexts())
      EXPECT_EQ(t.find("STRING_"), std::string::npos) << name << " shows the raw key " << t;
    for (const harness::LogLine& l : r.h.device().logLines())
      EXPECT_FALSE(l.tag == "assets") << name << ": " << l.message;
    draw(r, name);
    PageLayer* page = r.find<PageLayer>() ? shownPage(r) : nullptr;
    if (page)
      for (const std::string& m : wideCaptions(*page))
        ADD_FAILURE() << name << " (" << GetParam().language << "): " << m;
    checkTexts(r, page, name);
    // The first help box opened, for its text.
    for (int i = 0; page && page->store(i); ++i) {
      if (page->store(i)->type != PageLayer::kCollapsible1) continue;
      engine::Node* box = page->getMainItemNode(i);
      engine::Node* header = box ? box->getChildByTag(100) : nullptr;
      engine::Node* menu = header ? header->getChildByTag(101) : nullptr;
      engine::Node* toggle = menu ? menu->getChildByTag(102) : nullptr;
      if (!toggle) break;
      ScrollLayer* scroll = page->scrollLayer();
      float below = scroll->absoluteBoundingBox().origin.y + 200 - Rig::centre(toggle).y;
      if (below > 0) {
        scroll->scrollToPoint({0, scroll->getScrollLayer()->position().y + below});
        r.h.advance(0.5);
      }
      r.h.tap(Rig::centre(toggle));
      r.h.advance(1);
      checkTexts(r, page, name + "_help");
      draw(r, name + "_help");
      break;
    }
    ScrollLayer* scroll = page ? page->scrollLayer() : nullptr;
    if (scroll && scroll->getScrollLayer()->size().height > scroll->size().height + 1) {
      scroll->scrollToPoint({0, scroll->getScrollLayer()->size().height - scroll->size().height});
      r.h.advance(0.5);
      draw(r, name + "_end");
    }
  }
  void checkTexts(Rig& r, PageLayer* page, const std::string& name) {
    if (!page) return;
    for (const std::string& m : harness::drawnLabelFaults(*page, r.h.pixelsPerPoint()))
      ADD_FAILURE() << name << " (" << GetParam().language << "): " << m;
    for (const std::string& m :
         harness::placedLabelFaults(*r.h.stage().runningScene(), r.h.stage().designSize()))
      ADD_FAILURE() << name << " (" << GetParam().language << "): " << m;
  }
  PageLayer* shownPage(Rig& r) {
    if (auto* procedure = r.find<ProcedureLayer>()) return r.page(*procedure);
    return r.find<PageLayer>();
  }
  void draw(Rig& r, const std::string& name) {
    EXPECT_EQ(r.h.rawKeys(), std::vector<std::string>{})
        << name << ": keys without a text in " << GetParam().language;
    if (!pictures::drawsIn(GetParam().language)) return;
    engine::Size design = r.h.stage().designSize();
    if (!picture_) picture_ = pictures::Snapshot::create(design);
    if (!picture_) return;
    r.h.stage().setRenderer(picture_.get());
    r.h.stage().setNeedsRedraw();
    r.h.advance(1.0 / 60);
    r.h.stage().setRenderer(nullptr);
    const Look& look = GetParam();
    std::string language = look.language == "en" ? "" : "_" + look.language;
    std::string window =
        look.window.width > 0 ? std::to_string(static_cast<int>(look.window.width)) : "";
    picture_->save("maintenance_" + name + language + (look.tablet ? "_tablet" : "_phone") +
                   window);
  }
  std::unique_ptr<pictures::Snapshot> picture_;
};

TEST_P(Pages, EveryPageShowsItsTextsAndPictures) {
  // Texts are read once a process; a run of several cases changes language between them.
  services::reloadLocalizedStrings();
  harness::Options o = options(GetParam().tablet);
  o.language = GetParam().language;
  o.window = GetParam().window;
  Rig r(std::move(o));
  ASSERT_TRUE(r.connect());
  for (const Screen& s : kScreens) {
    BaseLayer::movePage(s.main, s.sub, nullptr);
    ASSERT_TRUE(r.h.runUntil([&] { return r.find<PageLayer>() && !r.indicatorShown(); }, 30))
        << s.name;
    r.h.advance(1);
    ProcedureLayer* procedure = r.find<ProcedureLayer>();
    if (!procedure) {
      look(r, s.name);
      continue;
    }
    // Each page of the procedure's table in turn.
    const auto& stops = procedure->table().stops;
    for (const procedure::Stop& stop : stops) {
      if (!stop.hasPage()) continue;
      if (stop.index > 0) {
        // Put up as it arrives, without sending its step.
        engine::Node* container = procedure->getChildByTag(ProcedureLayer::kContainerTag);
        container->removeAllChildren();
        PageLayer* next = procedure->createPage(stop.index, procedure->getPageSize());
        container->addChild(next);
        procedure->currentPageTag = next->tag();
      }
      look(r, std::string(s.name) + "_" + std::to_string(stop.index));
    }
  }
}

// Each layout in English and in each language that pictures are drawn in; one in each of the
// others, taking turns.
std::vector<Look> looks() {
  const engine::Size commonest{720, 1280};  // the commonest phone, 2/3 pixel a point
  const Look layouts[] = {{false, ""}, {true, ""}, {false, "", commonest}};
  std::vector<Look> out;
  const std::vector<std::string>& languages = pictures::appLanguages();
  for (size_t i = 0; i < languages.size(); ++i)
    for (size_t k = 0; k < std::size(layouts); ++k) {
      bool all = languages[i] == "en" || pictures::drawsIn(languages[i]);
      if (!all && i % std::size(layouts) != k) continue;
      Look l = layouts[k];
      l.language = languages[i];
      out.push_back(l);
    }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Pages, ::testing::ValuesIn(looks()), [](const auto& info) {
  const Look& l = info.param;
  return std::string(l.tablet ? "Tablet" : "Phone") +
         (l.window.width > 0 ? std::to_string(static_cast<int>(l.window.width)) : "") +
         (l.language == "en" ? "" : "_" + l.language);
});

}  // namespace
}  // namespace mnt
