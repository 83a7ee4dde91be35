#pragma once

class QWidget;

namespace tesk {

// Gives a window the border of a dialog: a title, a system menu and a close box, no minimise
// and no maximise. Window managers that offer minimising all the same (openbox reads no
// Motif functions for it) have the window shown again at once: a modal window minimised would
// leave the windows behind it taking no input.
void giveDialogBorder(QWidget& dialog);

} // namespace tesk
