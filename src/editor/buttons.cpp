#include "editor/buttons.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/common/text.h"

namespace bail::editor {

void no_default_buttons(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

int caption_room(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

QFont fitting_font(const QFont& base, const QString& caption, int room) {
    constexpr qreal smallest = 5.0;
    QFont font = base;
    if (base.pointSizeF() <= 0) return font;  // a font sized in pixels is left as it is
    // The caption as drawn: "&&" shows one ampersand.
    QString drawn = caption;
    drawn.replace("&&", "&");
    for (qreal size = base.pointSizeF(); size > smallest; size -= 0.25) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(drawn) <= room) return font;
    }
    font.setPointSizeF(smallest);
    return font;
}

void set_fitted_caption(QPushButton& button, const QString& caption) {
    button.setText(caption);
    const QFont base = button.parentWidget() ? button.parentWidget()->font() : button.font();
    const int room = caption_room(button);
    const QFont font = fitting_font(base, caption, room);
    button.setFont(font);

    // A caption too wide even in the smallest size is cut at its end, marked
    // with an ellipsis; the whole of it is the button's tool tip.
    QString drawn = caption;
    drawn.replace("&&", "&");
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(drawn) <= room) {
        button.setToolTip(QString());
        return;
    }
    const QString ellipsis(QChar(0x2026));
    QString shown = drawn;
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown + ellipsis) > room) shown.chop(1);
    shown += ellipsis;
    button.setText(shown.replace("&", "&&"));
    button.setToolTip(ui::wrapping_tool_tip(drawn));
}

}  // namespace bail::editor
