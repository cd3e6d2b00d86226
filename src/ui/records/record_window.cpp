/*
 * Implements the base the record windows share: the dialog's colour and bold font, the reading of
 * the records book and career statistics with any failure kept as a message, labels and columns
 * placed in twips, the banner-and-OK footer, and helpers that put stored texts on labels. A
 * derived window builds its labels, adds the footer and reads its file in its constructor.
 * open_record_window checks load_error only afterwards, so a read must happen there for its
 * failure to keep the window from opening.
 */
#include "ui/records/record_window.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {

namespace {

// Gives a colour in the rgb(r, g, b) form a style sheet takes; record_heading becomes rgb(192, 0,
// 0).
QString css(const QColor& c) { return QString("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

}  // namespace

record_window::record_window(QWidget* parent) : modal_dialog(close_policy::closable, parent) {
    setFont(game_font(8.25, true));
    setStyleSheet("QDialog { background-color: " + css(record_background) + "; }");
}

void record_window::set_load_error(const std::string& message) { load_error_ = from_cp1252(message); }

records::records_book record_window::read_records_book(const settings::game_settings& game) {
    auto loaded = records::load_records_book(game.paths.ptr_path);
    if (loaded) return std::move(*loaded);
    // On failure the message is kept and empty data is returned, so the window still builds and
    // open_record_window later shows the message instead of the window.
    set_load_error(loaded.message());
    return {};
}

records::team_stats record_window::read_career_stats(const settings::game_settings& game) {
    auto loaded = records::load_team_stats(game.paths.rec_path);
    if (loaded) return std::move(*loaded);
    set_load_error(loaded.message());
    return {};
}

QLabel* record_window::make_label(const QString& name, const QString& text, int left, int top, int width,
                                  Qt::Alignment align) {
    // 255 twips is the one-line height passed for every label made here.
    QLabel* label = named_label(*this, name, text, left, top, width, 255);
    label->setAlignment(align);
    // Each label carries the font itself: the window's style sheet keeps a
    // parent's font from reaching children that have style sheets of their own.
    label->setFont(font());
    return label;
}

record_column record_window::make_column(const QString& name, const QString& heading, int left, int top,
                                         int width, int count, int step, Qt::Alignment align, bool figures) {
    record_column column;
    column.heading = make_label(name + "_heading", heading, left, top, width, align);
    paint_heading(*column.heading);
    for (int i = 1; i <= count; ++i) {
        // Row i sits i steps below the heading: with top 180 and step 270, row 1 is at 450 and row
        // 10 at 2880.
        QLabel* label = make_label(QString("%1_%2").arg(name).arg(i), "", left, top + i * step, width, align);
        if (figures) paint_figure(*label);
        column.rows.push_back(label);
    }
    return column;
}

void record_window::add_footer(int client_width, int bottom) {
    constexpr int ok_width = 1215;
    set_client_size(*this, client_width, bottom + 735 + 120);
    make_banner(*this, 120, bottom);
    auto* button = new QPushButton("OK", this);
    button->setObjectName("ok_button");
    button->setDefault(true);
    place(*button, client_width - 120 - ok_width, bottom + 180, ok_width, 375);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

void paint_heading(QLabel& label) { label.setStyleSheet("color: " + css(record_heading) + ";"); }

void paint_figure(QLabel& label) { label.setStyleSheet("color: " + css(record_figure) + ";"); }

void set_stored_text(QLabel& label, const std::string& text) {
    label.setTextFormat(Qt::PlainText);
    label.setText(from_cp1252(text));
}

void show_row(const records::board_row& row, std::initializer_list<QLabel*> labels) {
    std::size_t i = 0;
    for (QLabel* label : labels) {
        // A board row with fewer cells than labels blanks the remaining labels, so no text from
        // before stays on them.
        set_stored_text(*label, i < row.cells.size() ? row.cells[i] : std::string());
        label->setVisible(row.visible);
        ++i;
    }
}

bool open_record_window(record_window& window, QWidget* owner) {
    if (!window.load_error().isEmpty()) {
        show_message(owner, window.load_error(), "Error", message_icon::information);
        return false;
    }
    run_modal(window, owner);
    return true;
}

}  // namespace bail::ui
