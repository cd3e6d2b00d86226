/*
 * Forwards a click on a batsman's name to the opener, when the scorecard holds one.
 */
#include "ui/reports/batsman_details_link.h"

namespace bail::ui {

void open_batsman_details(const batsman_details_opener& opener, const engine::batsman_details_texts& details,
                          QWidget* owner) {
    if (opener) opener(details, owner);
}

}  // namespace bail::ui
