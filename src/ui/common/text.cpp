#include "ui/common/text.h"

#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

#include "core/util/code_page.h"
#include "core/util/result.h"

namespace bail::ui {

QString from_cp1252(std::string_view bytes) { return exact_from_cp1252(without_controls(bytes)); }

QString exact_from_cp1252(std::string_view bytes) { return QString::fromStdString(cp1252_to_utf8(bytes)); }

QString lines_from_cp1252(std::string_view bytes) {
    // Each line as from_cp1252 shows it, the game's own breaks between them.
    std::string kept;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\n', start);
        kept += without_controls(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        kept += '\n';
        start = end + 1;
    }
    return exact_from_cp1252(kept);
}

QString error_sentence(const QString& clause) {
    // The rule raises ASCII letters and adds ASCII stops only, so the
    // UTF-8 round trip changes nothing else.
    return QString::fromStdString(sentence(clause.toStdString()));
}

QString button_caption(std::string_view bytes) { return from_cp1252(bytes).replace('&', "&&"); }

std::optional<std::string> to_cp1252(const QString& text) { return utf8_to_cp1252(text.toStdString()); }

QLabel* plain_label(QWidget* parent) { return plain_label(QString(), parent); }

QLabel* plain_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    make_plain(*label);
    label->setText(text);
    return label;
}

void make_plain(QLabel& label) { label.setTextFormat(Qt::PlainText); }

QString plain_tool_tip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap); }

QString wrapping_tool_tip(const QString& text) {
    // A line may break at a blank; a run of this many characters without
    // one gets an invisible place to break (a zero-width space) after it.
    constexpr int longest_run = 20;
    const QChar may_break(0x200B);
    QString breakable;
    int run = 0;
    for (const QChar c : text) {
        breakable += c;
        if (c.isSpace()) run = 0;
        else if (++run >= longest_run && !c.isHighSurrogate()) {
            breakable += may_break;
            run = 0;
        }
    }
    // A paragraph is rich text, which a tool tip wraps; the name's own
    // characters are escaped, never read as markup.
    return "<p style=\"white-space:pre-wrap\">" + breakable.toHtmlEscaped() + "</p>";
}

QColor colour_from_value(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t value_of(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

namespace {

constexpr int stored_name_role = Qt::UserRole + 1;

}  // namespace

void keep_stored_name(QComboBox& list, int index, const std::string& name) {
    list.setItemData(index, QByteArray::fromStdString(name), stored_name_role);
}

std::string selected_name(const QComboBox& list) {
    if (list.currentIndex() < 0) return {};
    const QVariant v = list.currentData(stored_name_role);
    if (v.isValid()) return v.toByteArray().toStdString();
    return to_cp1252(list.currentText()).value_or(std::string{});
}

bool select_name(QComboBox& list, const std::string& name) {
    const QByteArray key = QByteArray::fromStdString(name);
    for (int i = 0; i < list.count(); ++i) {
        const QVariant v = list.itemData(i, stored_name_role);
        const bool same = v.isValid() ? v.toByteArray() == key : list.itemText(i) == from_cp1252(name);
        if (same) {
            list.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

}  // namespace bail::ui
