// The conditions window "Weather Conditions": the day's weather and outfield,
// drawn when the window opens, with the ground's pitch and bounce, described
// in white over a vertical two-colour gradient chosen by the weather. It only
// informs: OK (or closing it) stores the four values in the match state.
#pragma once

#include <QWidget>

#include <array>

#include "core/engine/conditions.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/play_session.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace bail::ui {

// The painted area: the weather's gradient from top to bottom, and the
// white outlines around the whole area, the weather lines, the outfield line
// and the text column.
class gradient_area : public QWidget {
    Q_OBJECT
public:
    explicit gradient_area(QWidget* parent) : QWidget(parent) {}
    void set_weather(int weather);
    int weather() const { return weather_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int weather_ = 1;
};

// Fills a rectangle with a vertical two-colour gradient (the conditions'
// colours as 16-bit channels).
void paint_gradient(QPainter& painter, const QRect& area, const engine::gradient_colours& colours);

class conditions_window : public modal_dialog {
    Q_OBJECT
public:
    explicit conditions_window(play_session& session, QWidget* parent = nullptr);

    void Command1_Click();

    QLabel* Label8;  // "Conditions in <ground>:"
    QLabel* Image1;
    gradient_area* Picture1;
    std::array<QLabel*, 3> Label6{};  // "Weather :", "Pitch :", "Outfield :"
    QLabel* Label1;                   // weather
    QLabel* Label5;                   // temperature and humidity
    QLabel* Label2;                   // pitch
    QLabel* Label3;                   // bounce
    QLabel* Label4;                   // outfield
    QScrollBar* HScroll1;             // the four values, 1 to 4, never shown
    QScrollBar* HScroll2;
    QScrollBar* HScroll3;
    QScrollBar* HScroll4;
    QPushButton* Command1;

protected:
    // Closing the window is as good as its OK.
    void reject() override { Command1_Click(); }

private:
    void Form_Load();
    play_session& session_;
};

}  // namespace bail::ui
