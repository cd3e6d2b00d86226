// How the editor's dialogs treat their buttons.
//
// A button is pressed by a click or by its own key (Space while it has the
// focus), never by Enter in a text field: a person who ends a name with
// Enter has not asked to open a player or to write the ground to disk.
// Esc presses nothing either (the dialogs take close_policy::close_box):
// one stray Esc must not throw away a squad of unsaved players; only Cancel
// and the close box leave a window without its changes.
// Names on the buttons (players, teams, grounds) are shown whole where they
// can be: a caption wider than the room the style leaves inside the button
// is drawn in a smaller size of the window's font until it fits. One that is
// wider even at the smallest size is cut at its end and marked with "…",
// and the button's tool tip holds the whole name, wrapped into lines of a
// bounded width so that even a name of thousands of characters shows whole
// on the screen.
#pragma once

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace bail::editor {

// No button of the window presses itself on Enter: every push button in it
// is neither the default button nor a candidate for it (auto-default).
void no_default_buttons(QWidget& window);

// The width, in pixels, that the button's style leaves for its caption.
int caption_room(const QPushButton& button);

// The font, `base` or a smaller size of it, in which `caption` fits within
// `room` pixels. Sizes go down in steps of a quarter point and no lower
// than five points; a caption that is wider even then gets five points.
QFont fitting_font(const QFont& base, const QString& caption, int room);

// Gives the button its caption in the font of its parent window, or in a
// smaller size of it when the caption would otherwise be cut; a caption
// that still does not fit is shortened with "…" and is the tool tip. The
// caption is as a button takes it (an ampersand doubled).
void set_fitted_caption(QPushButton& button, const QString& caption);

}  // namespace bail::editor
