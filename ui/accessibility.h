#pragma once

namespace guscino::ui {

// What a screen reader hears of the pages beyond Qt's own reading of the widgets: each
// page a window with its title, the two combo boxes by their names as well as their
// values, the link as a link that can be opened, the boards describing what they show,
// and "Bravo!" as an alert, read out as it shows. Installed once, before any window exists.
void installAccessibility();

} // namespace guscino::ui
