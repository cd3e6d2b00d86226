// The editor's texts at the window edge. The files hold Windows-1252, so a
// character outside that code page is refused where it is typed, with a
// message that names the field and the character. A control character
// (0x00 to 0x1F, 0x7F), which no name needs and which would start a new line
// in a report, is refused when the text is stored. A field that edits a
// stored text shows it exactly as stored, control characters included, so
// that a name stored by another program can be seen and mended; everywhere
// else (buttons, lists, captions) a control character shows as a blank.
#pragma once

#include <QString>
#include <QValidator>

#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace bail::editor {

// Refuses any change that would put a character the files cannot store into
// the field, and says so once the keystroke or paste has been undone.
class code_page_validator : public QValidator {
    Q_OBJECT
public:
    explicit code_page_validator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

signals:
    void refused(const QString& character) const;
};

// Guards a text field, or the text part of an editable list, that is stored
// under the caption `field`.
void guard_code_page(QLineEdit& edit, const QString& field);
void guard_code_page(QComboBox& list, const QString& field);

// The message that refuses `character` in `field`.
QString refusal_text(const QString& field, const QString& character);

// A typed text as it is stored; when it cannot be (a character outside the
// code page, or a control character), the person is told why
// (owner `owner`) and nothing is returned.
std::optional<std::string> stored_text(QWidget* owner, const QString& text, const QString& field);

// A stored text for display: a control character shows as a blank.
QString shown(std::string_view bytes);
// A stored text in a field that edits it: exactly as stored.
QString as_stored(std::string_view bytes);
// Puts a stored value into a field whose length limit is `limit`. The limit
// only restricts typing: a longer stored value is shown whole (the field
// takes it as its limit), so that saving never cuts it short.
void show_in_field(QLineEdit& field, const QString& text, int limit);

// The title of every message that refuses a step of the editor.
inline const QString error_title = QStringLiteral("Error..");

}  // namespace bail::editor
