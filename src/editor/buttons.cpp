#include "editor/buttons.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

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
    button.setFont(fitting_font(base, caption, caption_room(button)));
}

}  // namespace bail::editor
