// The progress window of a match between two computer sides: a modeless
// window, centred on the screen, whose caption and bar show how far the
// simulation has gone.
#pragma once

#include <QWidget>

class QFrame;

namespace bail::ui {

class simulation_progress : public QWidget {
    Q_OBJECT
public:
    explicit simulation_progress(QWidget* parent = nullptr);

    // Caption "Simming Match... (" & call & "% finished )" and the bar as
    // wide as the call's share of the frame; painted at once, without
    // letting any input in.
    void show_call(int call);

private:
    QFrame* frame_;
    QFrame* bar_;  // as wide as the share done
};

}  // namespace bail::ui
