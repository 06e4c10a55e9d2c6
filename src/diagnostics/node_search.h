// Depth-first searches of the running scene's tree (children in child order) that the developer
// tools use to find what a page shows: help boxes, the page's scroll size.
// Thread: engine thread only. Nodes are not owned.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

namespace diagnostics {

// Visible help boxes (exactly CollapsibleTextBoxLayer) at or below `node`.
int countUpCollapsibleTextBox(engine::Node* node);
int countUpCollapsibleTextBoxBoot();
// Opens the first visible help box whose toggle does not show "open"; whether one was opened.
bool openCollapsibleTextBox(engine::Node* node);
bool openCollapsibleTextBoxBoot();
// The scroll size of the first visible page (exactly PageLayer with its scroll container) at or
// below `node`; false when there is none.
bool getPageLayerSize(engine::Node* node, int& width, int& height);
bool getPageLayerSizeBoot(int& width, int& height);

}  // namespace diagnostics
