// Whether a text drawn at some density is the text that was measured: its bitmap the measured box
// at that density, and each of its lines the same ink, in the same place, as drawn at one pixel
// per point. A layout that wraps or widens at other densities moves a line's ends; one cut at the
// bitmap's edge loses ink. A wrapped text spans its wrap width, and unless centred the lines of a
// paragraph stand on one edge of it: cut to its widest line, a right-to-left paragraph's right
// edge wanders with that line. In a right-to-left language a paragraph with its letters starts at
// the right edge (aligned "left") even when its first word is Latin.
//
// Thread: the caller's; the device must be usable there.
#pragma once

#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/node.h"

namespace harness {

// What of `text` drawn at `pixelsPerPoint` differs from its measure, one line each; empty when it
// is whole and where it was measured.
std::vector<std::string> drawnTextFaults(engine::Device& device, const std::string& text,
                                         const engine::TextStyle& style, float pixelsPerPoint);

// The same for every label under `root` (itself included) drawn by the installed device, each
// line led by the label's text.
std::vector<std::string> drawnLabelFaults(engine::Node& root, float pixelsPerPoint);

}  // namespace harness
