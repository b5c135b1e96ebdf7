#pragma once

namespace guscino::ui {

// The program's identity, before any window exists: its name and title (also the message
// box's caption), version 1.00, the Italian locale and the window icon.
void configureApplication();

} // namespace guscino::ui
