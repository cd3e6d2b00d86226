#include "editor/editor_main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "editor/buttons.h"
#include "editor/ground_list.h"
#include "editor/picture.h"
#include "editor/team_editor.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {

using ui::place;

namespace {

// The file dialog of Open and New File. New File opens an existing teams
// file without emptying or changing it, so its save dialog must not ask
// whether to replace the file; the shared helper has no such option, so
// without a test hook this one dialog is made here with it switched off.
std::optional<QString> choose_teams_path(QWidget* owner, bool save, const QString& folder) {
    ui::file_request request;
    request.owner = owner;
    request.kind = save ? ui::file_dialog_kind::save : ui::file_dialog_kind::open;
    request.title = "Bailmoor";
    request.folder = folder;
    // The open dialog starts on the pattern; the save dialog on an empty
    // name under the same filter, so that Save without a name is no name.
    request.file_name = save ? QString() : QStringLiteral("*.team");
    request.filter = "Team Files (*.team)";
    request.default_suffix = "team";
    if (!save || ui::current_modal_hook()) return ui::choose_file(request);
    QFileDialog dialog(owner, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.default_suffix);
    dialog.selectFile(request.file_name);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

editor_main_window::editor_main_window(QString start_folder, QWidget* parent)
    : QWidget(parent), start_folder_(std::move(start_folder)) {
    setObjectName("editor_main_window");
    setWindowTitle(no_file_caption);
    setWindowIcon(ui::app_icon());
    ui::set_client_size(*this, 7230, 4860);
    setFont(ui::game_font(8));

    make_picture(*this, 150, 150);

    auto* separator = new QFrame(this);
    separator->setObjectName("separator");
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    place(*separator, 150, 1005, 6930, 30);

    // Two columns of eight team buttons, numbered down each column.
    for (int k = 1; k <= listed_teams; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("team_button_%1").arg(k));
        const int column = (k - 1) / 8, row = (k - 1) % 8;
        place(*button, 150 + column * 2400, 1200 + row * 450, 2250, 390);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { on_team(k); });
        team_buttons_[static_cast<std::size_t>(k - 1)] = button;
    }

    auto command = [this](const char* name, const char* caption, int top, void (editor_main_window::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, 5100, top, 1950, 420);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    command("open_button", "Open", 1200, &editor_main_window::on_open);
    command("new_file_button", "New File", 1710, &editor_main_window::on_new_file);
    new_team_button_ = command("new_team_button", "New Team", 2220, &editor_main_window::on_new_team);
    command("grounds_button", "Grounds", 2730, &editor_main_window::on_grounds);
    command("exit_button", "Exit", 4320, &editor_main_window::on_exit);
    new_team_button_->setEnabled(false);
}

void editor_main_window::report(const status& s) {
    if (!s) ui::show_message(this, QString::fromStdString(s.message()), error_title);
}

void editor_main_window::hide_team_buttons() {
    for (QPushButton* button : team_buttons_) button->hide();
}

void editor_main_window::show_team_buttons() {
    for (std::size_t i = 0; i < team_buttons_.size(); ++i) {
        QPushButton* button = team_buttons_[i];
        if (i < session_.listed_names.size()) {
            set_fitted_caption(*button, ui::button_caption(session_.listed_names[i]));
            button->show();
        } else {
            button->hide();
        }
    }
}

void editor_main_window::relist_teams() {
    report(list_teams(session_));
    show_team_buttons();
}

void editor_main_window::choose_teams_file(bool save) {
    hide_team_buttons();
    const QString folder = open_path_.isEmpty() ? start_folder_ : QFileInfo(open_path_).absolutePath();
    const auto path = choose_teams_path(this, save, folder);
    if (!path) {
        ui::show_message(this, save ? "Error Saving File." : "Error Opening File.", error_title);
        if (session_.file_open()) relist_teams();
        return;
    }
    const std::filesystem::path chosen(path->toStdString());
    // New File creates the file it is given: a name the game cannot use as a
    // database is refused before anything is made.
    status opened = save ? check_new_file_name(chosen) : status{};
    if (opened) opened = open_teams_file(session_, chosen);
    if (!opened) {
        // The file that was open, if any, stays open.
        report(opened);
        if (session_.file_open()) relist_teams();
        return;
    }
    open_path_ = *path;
    show_team_buttons();
    new_team_button_->setEnabled(true);
    setWindowTitle("Team Editor ( " + *path + " )");
}

void editor_main_window::on_open() { choose_teams_file(false); }

void editor_main_window::on_new_file() { choose_teams_file(true); }

void editor_main_window::on_team(int k) {
    if (status s = read_team(session_, k); !s) {
        report(s);
        return;
    }
    team_editor window(session_);
    window.prepare_existing(k);
    ui::run_modal(window, this);
    session_.cur_team = {};  // however the window was closed
    relist_teams();
}

void editor_main_window::on_new_team() {
    auto number = begin_new_team(session_);
    if (!number) {
        report(number);
        return;
    }
    team_editor window(session_);
    window.prepare_new(*number);
    ui::run_modal(window, this);
    session_.cur_team = {};
    relist_teams();
}

void editor_main_window::on_grounds() {
    if (!session_.file_open()) {
        ui::show_message(this, "Sorry! No files open.", "Error!", ui::message_icon::warning);
        return;
    }
    ground_list window(session_);
    if (status loaded = window.load(); !loaded) {
        report(loaded);
        return;
    }
    ui::run_modal(window, this);
}

void editor_main_window::on_exit() { close(); }

}  // namespace bail::editor
