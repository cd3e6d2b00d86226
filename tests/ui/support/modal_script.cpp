/*
 * Stands in for the game's modal hook while it is alive: each window, message, file or colour
 * request is first appended to `log`, then answered from the test's scripted answers or a default.
 * Windows look up a queued one-time answer by objectName before the standing one; with neither,
 * they are rejected.
 */
#include "support/modal_script.h"

#include <QAbstractButton>

namespace bail::test {

// Installs itself as the hook and keeps the one it replaced, which the destructor puts back, so
// scripts must end in reverse order of creation.
modal_script::modal_script() : previous_(ui::set_modal_hook(this)) {}

modal_script::~modal_script() { ui::set_modal_hook(previous_); }

void modal_script::on_window(const QString& name, window_answer answer) { standing_[name] = std::move(answer); }

void modal_script::next_window(const QString& name, window_answer answer) { once_[name].append(std::move(answer)); }

QStringList modal_script::window_names() const {
    QStringList names;
    for (const entry& e : log)
        if (e.what == kind::window) names << e.name;
    return names;
}

QStringList modal_script::message_texts() const {
    QStringList texts;
    for (const entry& e : log)
        if (e.what == kind::message) texts << e.name;
    return texts;
}

void modal_script::answer_window(QDialog& window, QWidget* owner) {
    const QString name = window.objectName();
    log.push_back({kind::window, name, window.windowTitle(), owner});
    // An index rather than a reference, because the answer may open further windows whose entries
    // grow `log` and move its elements.
    const std::size_t index = log.size() - 1;
    window_answer answer;
    // A queue emptied by earlier openings falls through to the standing answer.
    if (auto it = once_.find(name); it != once_.end() && !it->isEmpty()) {
        answer = it->takeFirst();
    } else if (auto s = standing_.find(name); s != standing_.end()) {
        answer = *s;
    }
    if (answer) {
        answer(window);
    } else {
        log[index].answered = false;
        window.done(QDialog::Rejected);
    }
}

ui::message_answer modal_script::answer_message(const ui::message_request& request) {
    log.push_back({kind::message, request.text, request.title, request.owner, request.icon});
    return on_message ? on_message(request) : ui::message_answer::ok;
}

std::optional<QString> modal_script::answer_file(const ui::file_request& request) {
    log.push_back({kind::file, request.title, request.title, request.owner});
    return on_file ? on_file(request) : std::nullopt;
}

std::optional<QColor> modal_script::answer_colour(const ui::colour_request& request) {
    log.push_back({kind::colour, request.title, request.title, request.owner});
    return on_colour ? on_colour(request) : std::nullopt;
}

void press(QObject& window, const char* button_name) {
    // When the button is missing, `child` has already failed the test and returns null, so nothing
    // is clicked.
    if (auto* button = child<QAbstractButton>(window, button_name)) button->click();
}

}  // namespace bail::test
