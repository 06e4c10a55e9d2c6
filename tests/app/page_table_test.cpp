/*
 * Checks that a page table answers for an unlisted sub-page through its catch-all row, yet ends
 * the program when the same exact pair of ids is added twice.
 */
#include "app/page_table.h"

#include <gtest/gtest.h>

#include "app/page_ids.h"

namespace {

BaseLayer* none(engine::Layer*, bool, engine::Size) { return nullptr; }

TEST(PageTable, ASecondScreenUnderATakenIdStopsTheProgram) {
  PageTable table;
  table.add(page::kMediaSettings, page::media::DRYING, none);
  table.add(page::kMediaSettings, PageTable::kAnySub, none);  // a catch-all is another row
  EXPECT_TRUE(table.has(page::kMediaSettings, page::media::DRYING_PANDC));
  EXPECT_DEATH(table.add(page::kMediaSettings, page::media::DRYING, none),
               "page \\(1, 10\\) is already taken");
}

}  // namespace
