#pragma once

namespace model {

class TMain_Page;

// Fills the whole of pager_image from the settings window and ends with its checksum. It first
// brings the frequency onto its channel grid (FrequencyExit). A number field that holds no
// number raises the conversion error; the image is then filled only up to that field.
void build_image(TMain_Page& window);

} // namespace model
