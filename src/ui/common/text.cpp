#include "ui/common/text.h"

#include <QLabel>
#include <QTextDocument>

#include "core/util/code_page.h"

namespace bail::ui {

QString from_cp1252(std::string_view bytes) { return QString::fromStdString(cp1252_to_utf8(bytes)); }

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

QColor colour_from_value(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t value_of(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

}  // namespace bail::ui
