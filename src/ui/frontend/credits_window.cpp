/*
 * Builds the credits dialog from three parts: link_label, a QLabel that reports hovers and
 * completed left clicks; credit_links, which reads six text and address pairs from a resource
 * file; and credits_window, which places the title, headings, links and OK on a painted
 * background. The window lights only the link under the pointer. Moving over the window's bare
 * background dims every link; the title and headings swallow their own moves, so moving over them
 * leaves the links as they were. A click passes the link's address and the program folder to
 * open_link.
 */
#include "ui/frontend/credits_window.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/links.h"
#include "ui/common/text.h"
#include "ui/frontend/artwork.h"

namespace bail::ui {

namespace {

// Resting links are red and lit links are blue; the title also uses the resting red.
const QColor link_rest(192, 0, 0);
const QColor link_lit(0, 0, 255);

}  // namespace

// --- link_label -------------------------------------------------------------------

link_label::link_label(const QString& text, QString address, QWidget* parent)
    : QLabel(text, parent), address_(std::move(address)) {
    make_plain(*this);
    setMouseTracking(true);
    setCursor(link_cursor());
    setFont(game_font(8));
    // lit_ starts true, so this first call gets past the early return in set_lit and really
    // applies the resting colour with no underline.
    set_lit(false);
}

void link_label::set_lit(bool on) {
    // hovered fires on every mouse move, so without this check the font and palette would be set
    // again on each move.
    if (on == lit_) return;
    lit_ = on;
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, on ? link_lit : link_rest);
    setPalette(pal);
}

void link_label::mouseMoveEvent(QMouseEvent* event) {
    // Accepting the move keeps it from reaching the window, whose mouseMoveEvent would dim every
    // link, this one included.
    event->accept();
    emit hovered();
}

void link_label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void link_label::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press that began on this label and a left release inside it; pressing
    // here, dragging off and releasing outside emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on every release, so a later release with no press on this label never counts as a
    // click.
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

// --- The shipped links ---------------------------------------------------------------

std::array<credit_link, 6> credit_links() {
    // Entries start with empty text and address, so a missing file or fewer than six usable lines
    // leaves the trailing links empty.
    std::array<credit_link, 6> links;
    QFile file(":/frontend/credits_links.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return links;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    std::size_t next = 0;
    // Reading stops once six links are filled; any further lines are ignored.
    while (!in.atEnd() && next < links.size()) {
        const QString line = in.readLine();
        // Blank lines and lines starting with '#' are skipped and use no slot.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const qsizetype tab = line.indexOf('\t');
        // A line with no tab has no address part and is skipped.
        if (tab < 0) continue;
        QString text = line.left(tab).trimmed();
        // The two characters backslash and n become a real line break, so "Name\\nTeam" shows on
        // two lines.
        text.replace("\\n", "\n");
        // The address is everything after the first tab, trimmed; any later tabs stay inside the
        // address.
        links[next++] = {text, line.mid(tab + 1).trimmed()};
    }
    return links;
}

// --- credits_window -------------------------------------------------------------------------

credits_window::credits_window(QString program_folder, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), program_folder_(std::move(program_folder)) {
    setObjectName("credits_window");
    setWindowTitle("Credits");
    set_borderless();
    centre_on_show();
    set_client_size(*this, 6750, 5070);
    setMouseTracking(true);
    setFont(game_font(8));

    // Each heading is bold, wrapped and black, and it swallows mouse moves so that passing over it
    // does not dim the links.
    auto heading = [this](const char* name, const QString& text, int left, int top, int width, int height) {
        QLabel* label = named_label(*this, name, text, left, top, width, height);
        label->setFont(game_font(8, true));
        label->setWordWrap(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        // Moving over a heading is not moving over the window's background.
        label->setAttribute(Qt::WA_NoMousePropagation);
        label->setMouseTracking(true);
        return label;
    };

    QLabel* title = plain_label("Credits", this);
    title->setObjectName("title");
    title->setAlignment(Qt::AlignCenter);
    QFont title_font = game_font(18, true);
    title_font.setItalic(true);
    title->setFont(title_font);
    QPalette title_palette = title->palette();
    title_palette.setColor(QPalette::WindowText, link_rest);
    title->setPalette(title_palette);
    title->setAttribute(Qt::WA_NoMousePropagation);
    title->setMouseTracking(true);
    place(*title, 4560, 1200, 1815, 495);

    heading("programming_heading", "Main Programming and Concept:", 600, 600, 3840, 255);
    heading("interface_heading",
                                "Additional Programming, Graphical Interface and Website Development:", 600, 1200,
                                3840, 480);
    heading("research_heading", "Research and Data:", 600, 2040, 3840, 255);
    heading("testing_heading", "Beta Testing and Additional Support:", 600, 2640, 3840, 255);
    heading("based_on_heading", "Based on:", 600, 3240, 3840, 255);
    heading("website_heading", "Official Website:", 600, 4080, 3840, 255);

    // Read once per window; entry i fills the i-th link below, so the file's order must match the
    // window's order.
    const auto shipped = credit_links();
    auto link = [this](const char* name, const credit_link& data, int left, int top, int width, int height) {
        auto* label = new link_label(data.text, data.address, this);
        label->setObjectName(name);
        place(*label, left, top, width, height);
        // The width shrinks to the text's size hint but never grows past the placed width, so only
        // the text itself reacts to the pointer, not the whole 3840-wide box.
        label->resize(std::min(label->sizeHint().width(), label->width()), label->height());
        connect(label, &link_label::hovered, this, [this, label] { on_link_hovered(*label); });
        connect(label, &link_label::clicked, this, [this, label] { on_link_clicked(*label); });
        return label;
    };
    links_ = {link("programming_link", shipped[0], 600, 840, 3840, 255),
              link("interface_link", shipped[1], 600, 1680, 3840, 255),
              link("research_link", shipped[2], 600, 2280, 3840, 255),
              link("testing_link", shipped[3], 600, 2880, 3840, 255),
              link("based_on_link", shipped[4], 600, 3480, 3840, 480),
              link("website_link", shipped[5], 600, 4320, 3840, 255)};

    auto* ok_button = new QPushButton("OK", this);
    ok_button->setObjectName("ok_button");
    ok_button->setDefault(true);
    place(*ok_button, 5160, 4200, 1215, 375);
    connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
}

void credits_window::dim_links() {
    for (link_label* l : links_) l->set_lit(false);
}

// Lights the hovered link and dims all the others, so at most one link is lit at a time.
void credits_window::on_link_hovered(link_label& link) {
    for (link_label* l : links_) l->set_lit(l == &link);
}

void credits_window::on_link_clicked(link_label& link) {
    // Whether the desktop could open it or not, the window stays as it is.
    open_link(link.address(), program_folder_);
}

// White goes down first, so any area the background pixmap leaves uncovered shows white.
void credits_window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, credits_background());
}

void credits_window::mouseMoveEvent(QMouseEvent* event) {
    // Only moves that no link, heading or title has swallowed reach here, which means the pointer
    // is over bare background.
    dim_links();
    modal_dialog::mouseMoveEvent(event);
}

}  // namespace bail::ui
