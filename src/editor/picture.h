// Rosterkit's background picture, 250 x 49 pixels, drawn by our own code:
// stumps and a ball on a mown outfield beside the program's name. Every
// editor window shows it at its top left.
#pragma once

#include <QPixmap>

class QLabel;
class QWidget;

namespace bail::editor {

inline constexpr int picture_width = 250;
inline constexpr int picture_height = 49;

const QPixmap& background_picture();
// A label named "picture" at (left, top) in twips showing the picture.
QLabel* make_picture(QWidget& parent, int left, int top);

}  // namespace bail::editor
