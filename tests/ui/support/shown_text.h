// What a person sees of a control's text, for tests that check the screen
// rather than the string a window was given.
//
//     QCOMPARE(bail::test::shown_caption(*row), QString("Amp & Co"));
//     QCOMPARE(bail::test::shown_lines(*label), 1);
//     QCOMPARE(bail::test::items(list), (QStringList{"Australia", "India"}));
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <climits>

namespace bail::test {

// A button's caption as drawn: "&&" draws one "&", and a single "&" only
// marks the access key (it underlines the next character and is not drawn).
inline QString shown_caption(const QAbstractButton& button) {
    const QString text = button.text();
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" draws "&", "&x" draws "x"
        drawn += text[i];
    }
    return drawn;
}

// The number of lines a label's text takes on screen, laid out in the
// label's font at its width as the label lays it out.
inline int shown_lines(const QLabel& label) {
    if (label.text().isEmpty()) return 0;
    const QFontMetrics metrics(label.font());
    int flags = int(label.alignment());
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    const QRect room(0, 0, label.wordWrap() ? label.contentsRect().width() : INT_MAX / 2, INT_MAX / 2);
    const int height = metrics.boundingRect(room, flags, label.text()).height();
    return (height + metrics.leading()) / metrics.lineSpacing();
}

// The entries of a list, top to bottom, as it shows them.
inline QStringList items(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

}  // namespace bail::test
