#include "editor/text_fields.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {
namespace {

// The first character of `text` that the code page lacks, or an empty text.
QString first_foreign_character(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!ui::to_cp1252(character)) return character;
    }
    return {};
}

}  // namespace

QValidator::State code_page_validator::validate(QString& input, int&) const {
    const QString foreign = first_foreign_character(input);
    if (foreign.isEmpty()) return Acceptable;
    emit refused(foreign);
    return Invalid;
}

QString refusal_text(const QString& field, const QString& character) {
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
    if (auto bytes = ui::to_cp1252(text)) return bytes;
    ui::show_message(owner, refusal_text(field, first_foreign_character(text)), error_title);
    return std::nullopt;
}

QString shown(std::string_view bytes) { return ui::from_cp1252(bytes); }

void show_in_field(QLineEdit& field, const QString& text, int limit) {
    field.setMaxLength(std::max(limit, static_cast<int>(text.size())));
    field.setText(text);
}

QString button_caption(std::string_view name) { return shown(name).replace('&', "&&"); }

}  // namespace bail::editor
