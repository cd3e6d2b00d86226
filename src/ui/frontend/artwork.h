// The front end's own pictures, drawn in code (see ui/common/artwork.h for
// the shared banner, icon and font):
//
//   menu_background()     800 x 600: an evening one-day match under the
//                         floodlights, seen from behind the bowler's arm.
//                         The lower left, where the menu panels stand, is
//                         kept calm grass so the panels read clearly.
//   credits_background()  450 x 338: a light score-book page with a green
//                         edge and a faint ball and stumps on the right.
//   link_cursor()         32 x 32: a small cricket bat pointing up and to the
//                         left, its hot spot at the tip of the handle.
//
// Each picture is drawn once and kept.
#pragma once

#include <QCursor>
#include <QPixmap>

namespace bail::ui {

const QPixmap& menu_background();
const QPixmap& credits_background();
QCursor link_cursor();

}  // namespace bail::ui
