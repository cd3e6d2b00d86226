#include "editor/text_fields.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {
namespace {

// A control character (0x00 to 0x1F, 0x7F): the code page has them, but a
// name holding one could start a new line in a report or the files' texts.
bool is_control(char32_t c) { return c < 0x20 || c == 0x7F; }

// The first character of `text` that the code page lacks (with
// `also_control`, or that is a control character), or an empty text.
QString first_foreign_character(const QString& text, bool also_control) {
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if ((also_control && is_control(c)) || !ui::to_cp1252(character)) return character;
    }
    return {};
}

}  // namespace

QValidator::State code_page_validator::validate(QString& input, int&) const {
    const QString foreign = first_foreign_character(input, false);
    if (!foreign.isEmpty()) {
        emit refused(foreign);
        return Invalid;
    }
    // A control character (pasted, or in a name stored by another program)
    // stays in the field without a message, so that showing a stored name
    // never complains and every edit stays possible; storing it is refused.
    return first_foreign_character(input, true).isEmpty() ? Acceptable : Intermediate;
}

QString refusal_text(const QString& field, const QString& character) {
    if (character.size() == 1 && is_control(character[0].unicode()))
        return QString("%1 cannot hold a control character (code %2). Please type another one.")
            .arg(field)
            .arg(character[0].unicode());
    return QString("%1 cannot hold the character \"%2\": the database files store only Western European "
                   "(Windows-1252) characters. Please type another one.")
        .arg(field, character);
}

void guard_code_page(QLineEdit& edit, const QString& field) {
    auto* validator = new code_page_validator(&edit);
    // Queued, so that the message opens after the line edit has undone the change.
    QObject::connect(
        validator, &code_page_validator::refused, &edit,
        [&edit, field](const QString& character) {
            ui::show_message(edit.window(), refusal_text(field, character), error_title);
        },
        Qt::QueuedConnection);
    edit.setValidator(validator);
}

void guard_code_page(QComboBox& list, const QString& field) {
    if (QLineEdit* edit = list.lineEdit()) guard_code_page(*edit, field);
}

std::optional<std::string> stored_text(QWidget* owner, const QString& text, const QString& field) {
    if (first_foreign_character(text, true).isEmpty())
        if (auto bytes = ui::to_cp1252(text)) return bytes;
    ui::show_message(owner, refusal_text(field, first_foreign_character(text, true)), error_title);
    return std::nullopt;
}

QString shown(std::string_view bytes) { return ui::from_cp1252(bytes); }

QString as_stored(std::string_view bytes) { return ui::exact_from_cp1252(bytes); }

void show_in_field(QLineEdit& field, const QString& text, int limit) {
    field.setMaxLength(std::max(limit, static_cast<int>(text.size())));
    field.setText(text);
}

}  // namespace bail::editor
