#include <QTest>
class tournaments_worldcup_test : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tournaments_worldcup_test)
#include "tournaments_worldcup_test.moc"
