// The part the two scorecard windows share: the eleven rows of a batting
// card (name button, fielder part, bowler part, runs, balls) and the totals
// beneath them, laid out alike and filled from the texts of the core.
#pragma once

#include <QString>

#include <array>

#include "core/engine/scorecard_view.h"
#include "ui/common/modal_dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace bail::ui {

class card_window : public modal_dialog {
    Q_OBJECT
public:
    std::array<QPushButton*, 12> Command4{};  // rows 1 to 11: the batsmen's names
    std::array<QLabel*, 12> Label8{};         // fielder part
    std::array<QLabel*, 12> Label9{};         // bowler part or the not-out mark
    std::array<QLabel*, 12> Label2{};         // runs
    std::array<QLabel*, 12> Label3{};         // "(balls)"
    QLabel* Label11;                          // "Venue:"
    QLabel* Label12;                          // the venue
    QLabel* Label14;                          // the extras
    QLabel* Label13;                          // their total
    QLabel* Label5;                           // "(3 wickets , 25.4  Overs)"
    QLabel* Label4;                           // the innings' runs
    QLabel* Label6;                           // "Run Rate: "
    QLabel* Label7;                           // the run rate
    QLabel* Image1;
    QPushButton* Command1;                    // OK

protected:
    explicit card_window(QWidget* parent);
    // The heading label at the top (Label10 of `scorecard`, Label1 of
    // `scorecard2`).
    QLabel* make_heading(const char* name);
    // A frame of buttons at the right.
    QGroupBox* make_frame(const char* name, const QString& title, int top, int buttons);
    QPushButton* frame_button(QGroupBox* frame, const char* name, const QString& caption, int row);
    void fill(const engine::scorecard_texts& texts, QLabel* heading);

    // The column at the right holding the frames and buttons.
    static constexpr int side_left = 8160;
    static constexpr int side_width = 2535;
};

}  // namespace bail::ui
