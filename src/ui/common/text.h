// The window edge: the core's Windows-1252 texts and colour values as Qt
// sees them. Every window converts here and nowhere else.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QWidget;

namespace bail::ui {

// A stored text for display. A control character (0x00 to 0x1F, 0x7F) shows
// as a blank, as in the saved reports, so that a name holding a CR or LF
// never splits a row of a list, a card or a ranking into two.
QString from_cp1252(std::string_view bytes);
// A stored text exactly as it stands, control characters included: for a
// field that edits it (so that the person sees what is stored and can mend
// it) and for a message whose lines the game breaks itself.
QString exact_from_cp1252(std::string_view bytes);
// A message whose lines the game breaks itself ("\n") and in which stored
// texts stand: the line breaks are kept, every other control character
// shows as a blank, as in from_cp1252.
QString lines_from_cp1252(std::string_view bytes);
// An error's message, a clause of the core ("cannot save rep.txt: it is a
// folder"), as a person reads it on its own in a message box: a sentence
// ("Cannot save rep.txt: it is a folder."), by bail::sentence's rule. The
// clause comes as the window shows it, converted as its bytes need:
//     show_message(this, error_sentence(from_cp1252(s.message())), "Error");
// A message the core writes as whole sentences (the set-up refusals, which
// may start with a team's name in lower case) is shown as it stands.
QString error_sentence(const QString& clause);
// A stored name as the caption of a button (push, radio or tick box), where
// a single "&" marks an access key: each "&" is doubled so that it shows as
// itself ("Amp & Co" shows "Amp & Co", not "Amp _Co").
QString button_caption(std::string_view bytes);
// A text typed or chosen in a window, to store; nothing when it holds a
// character outside the code page.
std::optional<std::string> to_cp1252(const QString& text);

// Every label of the game and the editor is made here: it shows its text as
// it stands, never as markup, so that a stored or typed name that looks like
// HTML ("<img src=...>", "<b>x</b>") is shown literally and cannot make the
// window load a file or change its look.
QLabel* plain_label(QWidget* parent);
QLabel* plain_label(const QString& text, QWidget* parent);
// The same for a label made some other way (a label class of its own).
void make_plain(QLabel& label);

// A tool tip that shows `text` as it stands (tool tips, like labels, take
// text that looks like HTML as markup).
QString plain_tool_tip(const QString& text);
// The same for a text that may be longer than a screen is wide (a whole
// name that its button shows cut): it wraps to a bounded width, the width a
// tool tip gives a paragraph, breaking within a long run without blanks too,
// and keeps its blanks as they are.
QString wrapping_tool_tip(const QString& text);

// Lists of stored names (teams, grounds): an entry shows the name and keeps
// its stored bytes, so that a choice finds exactly the name on file.
// Marks entry `index` of `list` as holding the stored name `name`.
void keep_stored_name(QComboBox& list, int index, const std::string& name);
// The stored name of the selected entry (for an entry without one, its
// text); empty when none is selected.
std::string selected_name(const QComboBox& list);
// Selects the entry with exactly this stored name; false when the list has
// none.
bool select_name(QComboBox& list, const std::string& name);

// A colour value of the settings and the HTML output (red + 256 x green +
// 65536 x blue) as a QColor, and back.
QColor colour_from_value(std::int32_t value);
std::int32_t value_of(const QColor& colour);

}  // namespace bail::ui
