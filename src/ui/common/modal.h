// Everything that waits for a person opens through this file: modal
// windows, message boxes, the file open/save dialogs and the colour chooser.
// Nothing in the game calls QDialog::exec(), QMessageBox or QFileDialog
// directly, so that a test can answer every one of them.
//
// Opening a window (the caller makes it, prepares it, opens it, reads it):
//
//     player_profiles profile(game, /*parent=*/nullptr);
//     profile.preselect(team, player);            // prepare before showing
//     bail::ui::run_modal(profile, this);         // owner = this window
//     // here the window has closed; read what it left
//
//   `owner` is the window that owns the modal one, or nullptr for a window
//   without an owner (the end-of-innings scorecard, the second-innings
//   bowler and batsman dialogs). The call returns when the window has
//   closed, with QDialog::Accepted or QDialog::Rejected (whatever the
//   window passed to done()). A window closes itself on its OK with
//   accept() or done(); it never calls close() on itself, so that the
//   close-box policy of `modal_dialog` (modal_dialog.h) only sees the
//   person's close box.
//
// Message boxes, with the exact title and one of the icons:
//
//     show_message(this, "Please select a database before continuing", "Error");
//     show_message(this, "Error Reading Drive", "Bailmoor", message_icon::critical);
//     if (show_message(this, "Save the match?", "Bailmoor", message_icon::question,
//                      message_buttons::yes_no) == message_answer::yes) ...
//
// File and colour dialogs: an empty optional means the person cancelled.
//
//     auto path = choose_file({this, file_dialog_kind::save, "Save Scorecard", folder, "",
//                              "HTML files (*.html)", "html"});
//     auto colour = choose_colour({this, sample_colour, ""});
//
// The test hook: a test installs a `modal_hook` (tests/ui/support/
// modal_script.h has a ready one that records and answers by window name).
// While a hook is installed, run_modal() shows the window (so that its
// geometry, painting and mouse handling are real) and hands it to the hook
// instead of running an event loop; the hook sets its controls and presses
// its OK, which runs the window's real handlers, which may open further
// windows through run_modal() again (the hook is then called re-entrantly).
// Message boxes, file and colour dialogs go to the hook as requests and the
// hook's answer is returned as if the person had given it. With no hook the
// real Qt dialogs run their own event loops.
#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace bail::ui {

enum class message_icon { none, information, warning, critical, question };
enum class message_buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel, abort_retry_ignore };
enum class message_answer { ok, cancel, yes, no, retry, abort, ignore };

struct message_request {
    QWidget* owner = nullptr;
    QString text;
    QString title;
    message_icon icon = message_icon::information;
    message_buttons buttons = message_buttons::ok;
};

enum class file_dialog_kind { open, save };

struct file_request {
    QWidget* owner = nullptr;
    file_dialog_kind kind = file_dialog_kind::open;
    QString title;
    QString folder;          // starting folder; empty for the current one
    QString file_name;       // starting file name, may be empty
    QString filter;          // Qt filter text: "HTML files (*.html);;All files (*)"
    QString default_suffix;  // added to a saved name typed without one ("html")
};

struct colour_request {
    QWidget* owner = nullptr;
    QColor initial;
    QString title;  // empty: the platform's own title
};

// What a test installs to answer windows instead of a person.
class modal_hook {
public:
    virtual ~modal_hook() = default;
    // `window` is shown and modal; the hook must close it (press its OK, or
    // call done()) before returning. A window left open is hidden and counts
    // as rejected.
    virtual void answer_window(QDialog& window, QWidget* owner) = 0;
    virtual message_answer answer_message(const message_request& request) = 0;
    // The chosen path, or nothing for a cancelled dialog.
    virtual std::optional<QString> answer_file(const file_request& request) = 0;
    virtual std::optional<QColor> answer_colour(const colour_request& request) = 0;
};

// Installs a hook (nullptr: back to real dialogs) and returns the one it replaces.
modal_hook* set_modal_hook(modal_hook* hook);
modal_hook* current_modal_hook();

// Shows `window` modally with `owner` (or none) and returns when it has
// closed, with its result code.
int run_modal(QDialog& window, QWidget* owner);

message_answer show_message(const message_request& request);
message_answer show_message(QWidget* owner, const QString& text, const QString& title,
                            message_icon icon = message_icon::information,
                            message_buttons buttons = message_buttons::ok);

// The box show_message() opens for a request when no hook is installed. Its
// text is shown as it stands, never as markup: messages carry stored names.
std::unique_ptr<QMessageBox> make_message_box(const message_request& request);

std::optional<QString> choose_file(const file_request& request);
std::optional<QColor> choose_colour(const colour_request& request);

}  // namespace bail::ui
