/*
 * Saves a match report to a file the person picks. Each public function hands save a filter, a
 * default extension and a callable that builds the report text. save asks for the path first, so
 * the report is built only once a path is chosen. A cancel returns false with no message; a failed
 * write shows an error and also returns false. True means save_report reported success.
 */
#include "ui/reports/report_saving.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>

#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

// Asks for the path; nothing when the person cancels. A name typed without
// an extension gets the dialog's own.
std::optional<std::filesystem::path> ask_path(QWidget* owner, const QString& filter, const QString& suffix) {
    const std::optional<QString> chosen =
        choose_file({owner, file_dialog_kind::save, "Bailmoor", QString(), QString(), filter, suffix});
    // An empty path from the dialog counts as a cancel.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    QString path = *chosen;
    // Only a name with no extension at all gets one: "card" becomes "card.htm", while "card.txt"
    // chosen under the HTML filter stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += "." + suffix;
    // QFile::encodeName turns the path into the local file-system encoding before std::filesystem
    // takes it.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool save(QWidget* owner, const QString& filter, const QString& suffix, const std::function<std::string()>& report) {
    const auto path = ask_path(owner, filter, suffix);
    if (!path) return false;
    // The report text is built only here, after a path is known.
    const status saved = reports::save_report(*path, report());
    if (saved) return true;
    show_message(owner, "Error Saving File.\n" + error_sentence(QString::fromStdString(saved.message())), "Error");
    return false;
}

const QString html_filter = "HTML Files (*.htm)";
const QString text_filter = "Text Files (*.txt)";

}  // namespace

bool save_html_scorecard(QWidget* owner, const engine::match_state& state, const reports::html_style& style) {
    // The lambdas capture state and style by reference; save calls them before it returns, while
    // both are still alive.
    return save(owner, html_filter, "htm", [&] { return reports::html_report(state, style); });
}

bool save_text_scorecard(QWidget* owner, const engine::match_state& state) {
    return save(owner, text_filter, "txt", [&] { return reports::text_report(state); });
}

bool save_ball_by_ball(QWidget* owner, const engine::match_state& state) {
    return save(owner, text_filter, "txt", [&] { return reports::ball_by_ball_report(state); });
}

// Only the two HTML colours come from the settings; every other field of html_style keeps its
// default.
reports::html_style html_style_of(const settings::settings& values) {
    reports::html_style style;
    style.font_colour = values.html_font_colour;
    style.back_colour = values.html_back_colour;
    return style;
}

}  // namespace bail::ui
