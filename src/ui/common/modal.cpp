/*
 * Sends every modal window and dialog either to Qt or to the test hook held in g_hook. Each entry
 * point checks the hook first and builds a real Qt dialog only when none is installed. The
 * translator functions map the game's icons and button sets to Qt's, and map the pressed button
 * back to a message_answer. run_modal first gives the window its owner and application modality,
 * then runs exec() or shows the window for the hook to close, and checks afterwards what the hook
 * left.
 */
#include "ui/common/modal.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace bail::ui {

namespace {

modal_hook* g_hook = nullptr;

// message_icon::none leaves the switch and gives NoIcon.
QMessageBox::Icon qt_icon(message_icon icon) {
    switch (icon) {
        case message_icon::information: return QMessageBox::Information;
        case message_icon::warning: return QMessageBox::Warning;
        case message_icon::critical: return QMessageBox::Critical;
        case message_icon::question: return QMessageBox::Question;
        case message_icon::none: break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the enum falls through to a single OK button.
QMessageBox::StandardButtons qt_buttons(message_buttons buttons) {
    switch (buttons) {
        case message_buttons::ok: return QMessageBox::Ok;
        case message_buttons::ok_cancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case message_buttons::yes_no: return QMessageBox::Yes | QMessageBox::No;
        case message_buttons::yes_no_cancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case message_buttons::retry_cancel: return QMessageBox::Retry | QMessageBox::Cancel;
        case message_buttons::abort_retry_ignore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// For example, a yes_no box closed without a button gives no, and ok_cancel, yes_no_cancel and
// retry_cancel give cancel.
message_answer answer_of(int button, message_buttons buttons) {
    switch (button) {
        case QMessageBox::Ok: return message_answer::ok;
        case QMessageBox::Cancel: return message_answer::cancel;
        case QMessageBox::Yes: return message_answer::yes;
        case QMessageBox::No: return message_answer::no;
        case QMessageBox::Retry: return message_answer::retry;
        case QMessageBox::Abort: return message_answer::abort;
        case QMessageBox::Ignore: return message_answer::ignore;
        default: break;
    }
    // A box closed some other way gives what its Esc would give.
    switch (buttons) {
        case message_buttons::ok: return message_answer::ok;
        case message_buttons::yes_no: return message_answer::no;
        case message_buttons::abort_retry_ignore: return message_answer::abort;
        default: return message_answer::cancel;
    }
}

// The window is reparented only when the owner is given and differs. Modality is application-wide
// either way, so a window without an owner still blocks all others.
void set_owner(QDialog& window, QWidget* owner) {
    if (owner && window.parentWidget() != owner) {
        // setParent() clears the window flags; keep the window a window.
        const Qt::WindowFlags flags = window.windowFlags();
        window.setParent(owner, flags | Qt::Dialog);
    }
    window.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

modal_hook* set_modal_hook(modal_hook* hook) {
    modal_hook* previous = g_hook;
    g_hook = hook;
    return previous;
}

modal_hook* current_modal_hook() { return g_hook; }

int run_modal(QDialog& window, QWidget* owner) {
    set_owner(window, owner);
    if (!g_hook) return window.exec();

    // Setting the result to Rejected first makes a window that the hook hid without done() count
    // as rejected.
    window.setResult(QDialog::Rejected);
    window.show();
    // The QPointer goes null if the hook's answer deletes the window, so the window is then not
    // touched again.
    QPointer<QDialog> guard(&window);
    g_hook->answer_window(window, owner);
    if (!guard) return QDialog::Rejected;
    // A window still open after the hook returns is warned about, hidden and counted as rejected,
    // so the test goes on.
    if (window.isVisible()) {
        qWarning("bail::ui::run_modal: the test's answer left the window \"%s\" open",
                 qPrintable(window.objectName()));
        window.hide();
        return QDialog::Rejected;
    }
    return window.result();
}

message_answer show_message(const message_request& request) {
    if (g_hook) return g_hook->answer_message(request);
    // The unique_ptr deletes the box when this returns, although the owner is also its parent.
    const std::unique_ptr<QMessageBox> box = make_message_box(request);
    return answer_of(box->exec(), request.buttons);
}

std::unique_ptr<QMessageBox> make_message_box(const message_request& request) {
    auto box = std::make_unique<QMessageBox>(qt_icon(request.icon), request.title, QString(),
                                             qt_buttons(request.buttons), request.owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

message_answer show_message(QWidget* owner, const QString& text, const QString& title, message_icon icon,
                            message_buttons buttons) {
    // Packs the arguments into a request, so the hook sees the same request either way.
    return show_message(message_request{owner, text, title, icon, buttons});
}

std::optional<QString> choose_file(const file_request& request) {
    if (g_hook) return g_hook->answer_file(request);
    QFileDialog dialog(request.owner, request.title, request.folder, request.filter);
    const bool save = request.kind == file_dialog_kind::save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.default_suffix.isEmpty()) dialog.setDefaultSuffix(request.default_suffix);
    if (!request.file_name.isEmpty()) dialog.selectFile(request.file_name);
    dialog.setWindowModality(Qt::ApplicationModal);
    // An accepted dialog with no selected file counts as cancelled; otherwise the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QColor> choose_colour(const colour_request& request) {
    if (g_hook) return g_hook->answer_colour(request);
    QColorDialog dialog(request.initial, request.owner);
    // With an empty title the dialog keeps the platform's own.
    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

}  // namespace bail::ui
