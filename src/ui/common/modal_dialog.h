// The base of the game's modal windows: a QDialog with a fixed client area in
// twips, an optional border, and a close policy that says what the close box
// and the Esc key may do.
//
//     class configuration_window : public bail::ui::modal_dialog {
//     public:
//         configuration_window(...) : modal_dialog(close_policy::closable) {
//             setWindowTitle("Configurations");
//             set_client_size(*this, 5145, 3555);
//             ...
//         }
//     };
//
// close_policy::closable     close box and Esc close the window as rejected
//                            (the same as closing it without OK).
// close_policy::close_box    the close box closes it; Esc does nothing.
// close_policy::must_choose  no close box; the close request of the window
//                            system and Esc are ignored: the window can only
//                            be left through its own buttons (a next-batsman
//                            dialog, a toss).
//
// A window closes itself with accept() or done(code), never with close().
// set_borderless() takes the title bar and frame away (the credits window);
// centre_on_show() centres the window on the screen each time it opens
// instead of over its owner.
#pragma once

#include <QDialog>

namespace bail::ui {

enum class close_policy { closable, close_box, must_choose };

class modal_dialog : public QDialog {
    Q_OBJECT
public:
    explicit modal_dialog(close_policy policy = close_policy::closable, QWidget* parent = nullptr);

    close_policy policy() const { return policy_; }
    void set_borderless();
    void centre_on_show() { centre_on_show_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    close_policy policy_;
    bool centre_on_show_ = false;
};

}  // namespace bail::ui
