// The catalogue of windows: every window name of rules/WindowNames.h stands in it once, and the program
// registers a window under each, which takes that name.
#include "TestSupport.h"

#include "rules/WindowNames.h"

#include <QFile>
#include <QRegularExpression>

class FormCatalogTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueHoldsEveryWindowOnce()
    {
        // The names as the header states them, each on a line of its own.
        QFile header(testSourceDir() + QStringLiteral("/../src/rules/WindowNames.h"));
        QVERIFY(header.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpression stated(
            QStringLiteral(R"re(^inline const QString \w+ = QStringLiteral\("(\w+)"\);$)re"),
            QRegularExpression::MultilineOption);
        QStringList names;
        for (const QRegularExpressionMatch& match : stated.globalMatch(QString::fromUtf8(header.readAll())))
            names << match.captured(1);
        QVERIFY(names.size() > 30);

        QStringList catalogue = window_names::all();
        QCOMPARE(catalogue.size(), names.size());
        catalogue.sort();
        names.sort();
        QCOMPARE(catalogue, names);
        QCOMPARE(catalogue.removeDuplicates(), 0);
    }

    void everyWindowIsRegisteredUnderItsName()
    {
        Harness run;
        for (const QString& name : window_names::all()) {
            QVERIFY2(run.registry.isRegistered(name), qPrintable(name));
            FormWindow* window = run.registry.get(name);
            QVERIFY2(window && window->objectName() == name, qPrintable(name));
            run.registry.unload(name);
            Harness::flushDeletes();
        }
    }
};

EXAM_TEST(FormCatalogTest)
#include "tst_form_catalog.moc"
