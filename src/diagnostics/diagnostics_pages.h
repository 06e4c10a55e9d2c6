// The diagnostics page of the router's page table: the Bluetooth self-test, (5, 20), which no
// menu row offers.
// Thread: engine thread only.
#pragma once

#include "app/page_table.h"

namespace diagnostics {

void addPages(PageTable& table);

}  // namespace diagnostics
