// The conditions window "Weather Conditions": the day's weather and outfield,
// drawn when the window opens, with the ground's pitch and bounce, described
// in white over a vertical two-colour gradient chosen by the weather. It only
// informs, and closes only by its OK, which stores the four values in the
// match state: Esc and a close request do nothing, so that every match is
// bowled under the conditions the person was shown.
#pragma once

#include <QWidget>

#include "core/engine/conditions.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/play_session.h"

class QLabel;
class QPushButton;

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

private:
    // Stores the day's weather and outfield and the ground's pitch and
    // bounce in the match state.
    void on_ok();
    // Draws the day's conditions and describes them.
    void draw_conditions();

    play_session& session_;
    engine::day_conditions drawn_{};

    QLabel* heading_label_;  // "Conditions in <ground>:"
    gradient_area* gradient_;
    QLabel* weather_caption_;   // "Weather :"
    QLabel* pitch_caption_;     // "Pitch :"
    QLabel* outfield_caption_;  // "Outfield :"
    QLabel* weather_label_;
    QLabel* climate_label_;  // temperature and humidity
    QLabel* pitch_label_;
    QLabel* bounce_label_;
    QLabel* outfield_label_;
    QPushButton* ok_button_;
};

}  // namespace bail::ui
