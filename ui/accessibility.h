#pragma once

#include <QLabel>

namespace guscino::ui {

// The information link's label, a class of its own so that a screen reader can be told
// it is a link from the moment it exists.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// What a screen reader hears of the pages beyond Qt's own reading of the widgets: each
// page a window with its title, the two combo boxes by their names as well as their
// values, the link as a link that can be opened, the boards describing what they show,
// and "Bravo!" as an alert, read out as it shows. Installed once, before any window exists.
void installAccessibility();

} // namespace guscino::ui
