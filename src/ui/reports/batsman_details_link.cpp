#include "ui/reports/batsman_details_link.h"

#include <utility>

namespace bail::ui {
namespace {

batsman_details_opener& opener() {
    static batsman_details_opener o;
    return o;
}

}  // namespace

void set_batsman_details_opener(batsman_details_opener o) { opener() = std::move(o); }

void open_batsman_details(const engine::batsman_details_texts& details, QWidget* owner) {
    if (opener()) opener()(details, owner);
}

}  // namespace bail::ui
