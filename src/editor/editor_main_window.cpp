#include "editor/editor_main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "editor/ground_list.h"
#include "editor/picture.h"
#include "editor/team_editor.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"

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

    Image1 = make_picture(*this, 150, 150);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    place(*Line1, 150, 1005, 6930, 30);

    // Two columns of eight team buttons.
    for (int i = 2; i <= listed_teams + 1; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("Command1_%1").arg(i));
        const int column = (i - 2) / 8, row = (i - 2) % 8;
        place(*button, 150 + column * 2400, 1200 + row * 450, 2250, 390);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i - 2] = button;
    }

    auto command = [this](const char* name, const char* caption, int top) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, 5100, top, 1950, 420);
        return button;
    };
    Command4 = command("Command4", "Open", 1200);
    Command5 = command("Command5", "New File", 1710);
    Command2 = command("Command2", "New Team", 2220);
    Command6 = command("Command6", "Grounds", 2730);
    Command3 = command("Command3", "Exit", 4320);
    Command2->setEnabled(false);

    connect(Command2, &QPushButton::clicked, this, &editor_main_window::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &editor_main_window::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &editor_main_window::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &editor_main_window::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &editor_main_window::Command6_Click);
}

void editor_main_window::report(const status& s) {
    if (!s) ui::show_message(this, QString::fromStdString(s.message()), error_title);
}

void editor_main_window::hide_team_buttons() {
    for (QPushButton* button : Command1) button->hide();
}

void editor_main_window::show_team_buttons() {
    for (int i = 2; i <= listed_teams + 1; ++i) {
        QPushButton* button = team_button(i);
        const auto k = static_cast<std::size_t>(i - 2);
        if (k < state_.listed_names.size()) {
            button->setText(button_caption(state_.listed_names[k]));
            button->show();
        } else {
            button->hide();
        }
    }
}

void editor_main_window::relist_teams() {
    report(list_teams(state_));
    show_team_buttons();
}

void editor_main_window::choose_teams_file(bool save) {
    hide_team_buttons();
    const QString folder = open_path_.isEmpty() ? start_folder_ : QFileInfo(open_path_).absolutePath();
    const auto path = choose_teams_path(this, save, folder);
    if (!path) {
        ui::show_message(this, save ? "Error Saving File." : "Error Opening File.", error_title);
        if (state_.file_open()) relist_teams();
        return;
    }
    const std::filesystem::path chosen(path->toStdString());
    // New File creates the file it is given: a name the game cannot use as a
    // database is refused before anything is made.
    status opened = save ? check_new_file_name(chosen) : status{};
    if (opened) opened = open_teams_file(state_, chosen);
    if (!opened) {
        // The file that was open, if any, stays open.
        report(opened);
        if (state_.file_open()) relist_teams();
        return;
    }
    open_path_ = *path;
    show_team_buttons();
    Command2->setEnabled(true);
    setWindowTitle("Team Editor ( " + *path + " )");
}

void editor_main_window::Command4_Click() { choose_teams_file(false); }

void editor_main_window::Command5_Click() { choose_teams_file(true); }

void editor_main_window::Command1_Click(int i) {
    if (status s = read_team(state_, i - 1); !s) {
        report(s);
        return;
    }
    team_editor window(state_);
    window.prepare_existing(i - 1);
    ui::run_modal(window, this);
    state_.cur_team = {};  // however the window was closed
    relist_teams();
}

void editor_main_window::Command2_Click() {
    auto number = begin_new_team(state_);
    if (!number) {
        report(number);
        return;
    }
    team_editor window(state_);
    window.prepare_new(*number);
    ui::run_modal(window, this);
    state_.cur_team = {};
    relist_teams();
}

void editor_main_window::Command6_Click() {
    if (!state_.file_open()) {
        ui::show_message(this, "Sorry! No files open.", "Error!", ui::message_icon::warning);
        return;
    }
    ground_list window(state_);
    if (status loaded = window.Form_Load(); !loaded) {
        report(loaded);
        return;
    }
    ui::run_modal(window, this);
}

void editor_main_window::Command3_Click() { close(); }

}  // namespace bail::editor
