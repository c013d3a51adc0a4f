#pragma once

namespace model {

class TMain_Page;

// Sets the settings window from pager_image, the reverse of build_image. The window's own
// rules run as the controls change (check-box clicks, edit changes), and the step list is
// rebuilt for the image's firmware (FirmwareVerChange). A frequency that holds no number ends
// the parse with the conversion error; the controls set before it keep their new values.
void parse_image(TMain_Page& window);

} // namespace model
