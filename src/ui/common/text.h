// The window edge: the core's Windows-1252 texts and colour values as Qt
// sees them. Every window converts here and nowhere else.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bail::ui {

// A stored text for display.
QString from_cp1252(std::string_view bytes);
// A text typed or chosen in a window, to store; nothing when it holds a
// character outside the code page.
std::optional<std::string> to_cp1252(const QString& text);

// A colour value of the settings and the HTML output (red + 256 x green +
// 65536 x blue) as a QColor, and back.
QColor colour_from_value(std::int32_t value);
std::int32_t value_of(const QColor& colour);

}  // namespace bail::ui
