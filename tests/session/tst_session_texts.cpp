// Every text that the small windows show, written out: the analysis pop-up, the prompt, the notice, the alarm,
// the time-up notice and the answer window, with their menus. The texts that the areas write into them are
// walked by the tests of those areas. A text that changes, and a text that no table names, fail.
#include "ShownTexts.h"
#include "TestSupport.h"

#include "session/SessionForms.h"

using shown_texts::Texts;

namespace {

// The small windows by name, each as it comes up alone.
QMap<QString, Texts> smallWindows()
{
    return {
        {QStringLiteral("Form9"), Texts()
                                      .text(shown_texts::Caption, QStringLiteral("评析"))
                                      .text(QStringLiteral("Text1"), QStringLiteral("Text1"))
                                      .readOnlyMenu()},
        {QStringLiteral("Form19"), Texts()
                                       .text(shown_texts::Caption, QStringLiteral("提示"))
                                       .none(QStringLiteral("Label1"))
                                       .text(QStringLiteral("Command1"), QStringLiteral("关闭"))},
        {QStringLiteral("Form46"), Texts()
                                       .text(shown_texts::Caption, QStringLiteral("提示"))
                                       .text(QStringLiteral("Frame1"), QStringLiteral("Frame1"))
                                       .text(QStringLiteral("Label1"), QStringLiteral("Label1"))
                                       .text(QStringLiteral("Command1"), QStringLiteral("确定"))},
        {QStringLiteral("Form17"), Texts()
                                       .text(shown_texts::Caption, QStringLiteral("报警"))
                                       .text(QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"))
                                       .text(QStringLiteral("Command1"), QStringLiteral("关闭窗口"))},
        {QStringLiteral("Form18"), Texts()
                                       .text(shown_texts::Caption, QStringLiteral("考试结束"))
                                       .text(QStringLiteral("Label1"), QStringLiteral("考试时间已到，请交卷！"))
                                       .text(QStringLiteral("Command1"), QStringLiteral("确定"))},
        {QStringLiteral("Form47"), Texts()
                                       .text(shown_texts::Caption, QStringLiteral("答案提示"))
                                       .text(QStringLiteral("Frame1"), QStringLiteral("Frame1"))
                                       .text(QStringLiteral("Text1"), QStringLiteral("Text1"))
                                       .readOnlyMenu()},
    };
}

}  // namespace

class SessionTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everySmallWindowHasItsTexts()
    {
        FormRegistrations forms;
        registerSessionForms(forms);
        QCOMPARE(smallWindows().keys(), shown_texts::namesOf(forms));
    }

    void designTexts_data() { shown_texts::addWindowRows(smallWindows()); }

    void designTexts() { shown_texts::verifyDesign(smallWindows()); }
};

EXAM_TEST(SessionTextsTest)
#include "tst_session_texts.moc"
