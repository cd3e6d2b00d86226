// The test side of the modal-window seam (src/ui/common/modal.h): installed
// for its lifetime, it answers every window, message box, file dialog and
// colour chooser the game opens, and records each one in `log`.
//
//     bail::test::modal_script script;                 // installed now
//     script.on_window("configuration_window", [](QDialog& w) {
//         bail::test::child<QComboBox>(w, "database_list")->setCurrentIndex(0);
//         bail::test::press(w, "ok_button");            // its real OK handler
//     });
//     script.on_message = [](const auto&) { return bail::ui::message_answer::ok; };
//     menu.choose(menu_entry::configurations);
//     QCOMPARE(script.window_names(), QStringList{"configuration_window"});
//
// Windows are told apart by their objectName (each window sets it to its
// own name: "configuration_window", "credits_window", "match_setup_window", ...). A window with no answer
// is closed with done(QDialog::Rejected), as if its close box were used, and
// logged as unanswered. Messages are answered OK, file and colour dialogs
// cancelled, unless the test says otherwise.
#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

#include "ui/common/modal.h"

namespace bail::test {

class modal_script : public ui::modal_hook {
public:
    enum class kind { window, message, file, colour };
    struct entry {
        kind what;
        QString name;   // window: objectName; message: its text; file/colour: title
        QString title;  // window title or message title
        QWidget* owner;
        ui::message_icon icon = ui::message_icon::none;
        bool answered = true;
    };

    using window_answer = std::function<void(QDialog&)>;

    modal_script();
    ~modal_script() override;
    modal_script(const modal_script&) = delete;
    modal_script& operator=(const modal_script&) = delete;

    // The standing answer for windows with this name.
    void on_window(const QString& name, window_answer answer);
    // An answer for the next opening of a window with this name only; it
    // goes before the standing answer. Several queue up in order.
    void next_window(const QString& name, window_answer answer);

    std::function<ui::message_answer(const ui::message_request&)> on_message;
    std::function<std::optional<QString>(const ui::file_request&)> on_file;
    std::function<std::optional<QColor>(const ui::colour_request&)> on_colour;

    std::vector<entry> log;
    QStringList window_names() const;
    QStringList message_texts() const;
    void clear() { log.clear(); }

    void answer_window(QDialog& window, QWidget* owner) override;
    ui::message_answer answer_message(const ui::message_request& request) override;
    std::optional<QString> answer_file(const ui::file_request& request) override;
    std::optional<QColor> answer_colour(const ui::colour_request& request) override;

private:
    ui::modal_hook* previous_;
    QHash<QString, window_answer> standing_;
    QHash<QString, QList<window_answer>> once_;
};

// A named child of a window; fails the test when there is none.
template <class T>
T* child(QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) QTest::qFail(qPrintable(QString("no child named %1").arg(name)), __FILE__, __LINE__);
    return found;
}

// Clicks the named button of a window (its real clicked handler runs).
void press(QObject& window, const char* button_name);

}  // namespace bail::test
