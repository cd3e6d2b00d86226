// The credits window `credits_window` ("Credits"): borderless, 450 x 338, the
// headings and six links on a drawn background, OK. The links' texts and
// addresses are configuration data shipped inside the program
// (credits_links.txt, read from the resource ":/frontend/credits_links.txt").
// Pointing at a link underlines it in blue and shows the bat pointer;
// clicking it opens its address through bail::ui::open_link (mailto:,
// http:, https: and file: only; never through a shell).
#pragma once

#include <QLabel>
#include <QString>

#include <array>

#include "ui/common/modal_dialog.h"

namespace bail::ui {

// One link of the credits window.
class link_label : public QLabel {
    Q_OBJECT
public:
    link_label(const QString& text, QString address, QWidget* parent);

    const QString& address() const { return address_; }
    bool lit() const { return lit_; }
    void set_lit(bool on);

signals:
    void clicked();
    void hovered();
protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
    bool lit_ = true;
    bool pressed_ = false;
};

// A link's text and address as shipped.
struct credit_link {
    QString text;
    QString address;
};
// The six links in the order of the window, top to bottom, read from the
// shipped list ("\n" in a text breaks the line).
std::array<credit_link, 6> credit_links();

class credits_window : public modal_dialog {
    Q_OBJECT
public:
    // `program_folder` is where relative file: addresses point.
    explicit credits_window(QString program_folder, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void on_link_hovered(link_label& link);
    void on_link_clicked(link_label& link);
    void dim_links();

    QString program_folder_;
    // The six links, top to bottom.
    std::array<link_label*, 6> links_{};
};

}  // namespace bail::ui
