// The scrolling function menu of both main screens: main rows with an optional icon and a title
// that either run their call-back or open a list of sub-rows below them (pushing the rows
// beneath down) and close it on the next tap. Geometry is designed for a width of 1080 and
// scaled to the width given. A tap activates a row, a drag scrolls.
//
// Node tags in the scroll container's (tag 100) content: 2000 + i main row i's item (its arrow
// 3000 + i), 1000 + i row i's sub-list, 2000 + n the filler below the last row.
// Ownership: reference-counted node; the owner is not owned; the row records are read while the
// menu is built and not kept. Thread: engine thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/layer.h"
#include "widgets/list_menu.h"
#include "widgets/scroll_layer.h"

class ActiveMenuLayer : public engine::ColorLayer {
 public:
  using Callback = std::function<void(engine::Object* sender)>;
  using ListMenu = ::ListMenu;
  static constexpr int kScrollTag = 100;
  static constexpr int kSubListTag = 1000;  // + row
  static constexpr int kItemTag = 2000;     // + row
  static constexpr int kArrowTag = 3000;    // + row
  static constexpr float kDesignWidth = 1080;

  struct _st_activemenu_item {
    const char* title;
    Callback callback;
  };
  struct _st_activemenu_list {
    const char* icon;  // picture file, or null for none
    const char* title;
    Callback callback;  // used only when there are no sub-items
    std::vector<_st_activemenu_item> items;
  };

  static ActiveMenuLayer* create(engine::Node* owner, engine::Size size,
                                 const std::vector<_st_activemenu_list>& rows, bool showArrow);

  void onClickMain(engine::Object* sender);
  void openSubList(int row, float speed, const std::function<void(ActiveMenuLayer*)>& done);
  void closeSubList(int row, float speed, const std::function<void(ActiveMenuLayer*)>& done);
  void setScrollArea();
  void showButtonArrowByIndex(int row);
  void hideButtonArrow();
  float getCurrentScrollPosY() const;
  // One flag for each row and the filler: its sub-list is open.
  std::vector<bool> getOpenSubItemList() const;
  void setOpenSubItemList(std::vector<bool> flags, float y, int start);

  int mainRowPitch() const { return pitch_; }
  int subRowHeight() const { return subHeight_; }
  int subListOffset() const { return subOffset_; }
  ScrollLayer* scrollLayer() const;
  void onExit() override;

 private:
  struct MainList {
    std::optional<int> subListHeight;  // rows with sub-items only
    engine::Node* node;                // the row's menu, or the filler; kept by the content
    int height;
  };
  ActiveMenuLayer() : engine::ColorLayer({0, 0, 0, 0}) {}
  void createLayer(const std::vector<_st_activemenu_list>& rows, bool showArrow);
  void createListArray(ScrollLayer* scroll, const std::vector<_st_activemenu_list>& rows);
  void createSubListBase(ScrollLayer* scroll, int row,
                         const std::vector<_st_activemenu_item>& items);
  engine::Node* content() const;
  engine::Node* subList(int row) const;
  engine::Node* arrow(int row) const;
  void moveLaterRows(int row, float by, float seconds);

  engine::Node* owner_ = nullptr;
  std::vector<MainList> rows_;
  int recordCount_ = 0;  // rows and filler; outlives the records, which go on leaving
  float scale_ = 1;
  int pitch_ = 246;
  int subHeight_ = 168;
  int subOffset_ = 26;
};
