// The table from written paper set to the written exam window that holds it.
#include "CoreTestSupport.h"

#include "rules/ExamWindows.h"

class ExamWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void examWindowForSet()
    {
        const QStringList windows{"Form20", "Form20", "Form21", "Form21", "Form22",
                                  "Form22", "Form23", "Form23", "Form24", "Form24"};
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(examWindowNameForSet(QStringLiteral("第%1套").arg(n)), windows[n - 1]);
        // The first number past the table is refused like any other name of no set.
        QCOMPARE(exam_windows::writtenSetCount(), 10);
        QCOMPARE(examWindowNameForSet(QStringLiteral("第11套")), QString());
        QStringList examWindows;
        for (const WindowId& window : exam_windows::writtenExamWindows())
            examWindows << window.name();
        QCOMPARE(examWindows, (QStringList{"Form20", "Form21", "Form22", "Form23", "Form24"}));
        for (const char* other : {"", "第0套", "第-1套", "第01套", "第1套 ", " 第1套", "第 1套", "1", "第１套"})
            QCOMPARE(examWindowNameForSet(QString::fromUtf8(other)), QString());
    }
};

EXAM_TEST(ExamWindowsTest)
#include "tst_exam_windows.moc"
