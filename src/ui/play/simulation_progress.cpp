/*
 * Shows a caption-only window with a navy bar inside a black-outlined frame, and on each show_call
 * sets the caption to the percentage, widens the bar to match and repaints at once; the window is
 * shown and centred only on the first call that finds it hidden.
 */
#include "ui/play/simulation_progress.h"

#include <QFrame>

#include <cmath>

#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {

simulation_progress::simulation_progress(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("simulation_progress");
    set_client_size(*this, 5115, 435);
    setWindowIcon(app_icon());

    bar_ = new QFrame(this);
    bar_->setObjectName("bar");
    bar_->setStyleSheet("background: rgb(0, 0, 128); border: none;");
    // The bar starts with zero width and is resized by show_call.
    place(*bar_, 60, 120, 0, 195);

    frame_ = new QFrame(this);
    frame_->setObjectName("frame");
    frame_->setStyleSheet("background: transparent; border: 1px solid black;");
    place(*frame_, 120, 120, 4935, 195);
    centre_on_screen(*this);
}

void simulation_progress::show_call(int call) {
    setWindowTitle(QString::fromStdString("Simming Match... (" + number_text(call) + "% finished )"));
    // The percentage maps onto the frame: at 40 the bar is lround(1998.0) = 1998 wide, and at 100
    // it is 4995 wide, reaching 60 + 4995 = 5055, the frame's right edge (120 + 4935).
    const float width = static_cast<float>(call) * 49.95f;
    place(*bar_, 60, 120, static_cast<int>(std::lround(width)), 195);
    if (!isVisible()) {
        show();
        centre_on_screen(*this);
    }
    // repaint draws straight away instead of waiting for the event loop, so the bar moves even
    // while the caller keeps that loop busy.
    repaint();
}

}  // namespace bail::ui
