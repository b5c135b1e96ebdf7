#pragma once

namespace guscino::ui {

// The program's identity, before any window exists: its name and title (also the message
// box's caption), its version, Italian with Qt's own Italian texts (menus, dialog
// buttons) until the language of the settings or the desktop is chosen, the Fusion style
// and the window icon.
void configureApplication();

// The whole program: the application configured, the settings files read, the first page
// shown, the event loop run until FINE. The command line is not read, and Qt is given none of it either, so
// that no option of Qt's (-reverse, -qwindowtitle, -style …) changes the program.
int runProgram(int argc, char *argv[]);

} // namespace guscino::ui
