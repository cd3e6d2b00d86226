/*
 * Implements the check behind BAIL_VERIFY_UNCROWDED. A first pass collects the visible, non-empty
 * labels that lie wholly inside the window, and reports each unwrapped one whose text is wider
 * than its contents rectangle. A second pass reports every pair of collected labels with the same
 * parent whose rectangles intersect.
 */
#include "records_fixture.h"

#include <QFontMetrics>

namespace bail::test {

QStringList crowded_labels(QWidget& window) {
    QStringList problems;
    QList<QLabel*> shown;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        if (!window.rect().contains(QRect(label->mapTo(&window, QPoint(0, 0)), label->size()))) continue;
        shown << label;
        // Wrapped labels can spread their text over several lines, so they skip the width test but
        // still take part in the overlap pass.
        if (label->wordWrap()) continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            problems << QString("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text())
                            .arg(needed).arg(label->contentsRect().width());
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // geometry() is in parent coordinates, so only sibling rectangles can be compared
            // directly.
            if (shown[i]->parentWidget() != shown[j]->parentWidget()) continue;
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << QString("%1 overlaps %2").arg(shown[i]->objectName(), shown[j]->objectName());
        }
    return problems;
}

}  // namespace bail::test
