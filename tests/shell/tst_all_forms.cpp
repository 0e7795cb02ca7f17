// The windows of the program: the list of windows names each window once, the registrations give each window
// of the list exactly one factory, and the registry builds each under its id, with the id's name.
#include "TestSupport.h"

#include "rules/WindowIds.h"
#include "shell/AllForms.h"

class AllFormsTest : public QObject {
    Q_OBJECT
private slots:
    void theListNamesEveryWindowOnce()
    {
        QStringList names = windowNames();
        names.sort();
        const QStringList windows{"Form10", "Form12", "Form13", "Form14", "Form15", "Form16", "Form17",
                                  "Form18", "Form19", "Form2",  "Form20", "Form21", "Form22", "Form23",
                                  "Form24", "Form29", "Form3",  "Form31", "Form32", "Form33", "Form34",
                                  "Form35", "Form38", "Form39", "Form4",  "Form46", "Form47", "Form49",
                                  "Form5",  "Form58", "Form59", "Form6",  "Form7",  "Form8",  "Form9"};
        QCOMPARE(names, windows);
    }

    void everyWindowHasOneRegistration()
    {
        const FormRegistrations forms = allForms();
        QStringList registered;
        for (const FormRegistration& registration : forms.list())
            registered << registration.window.name();
        registered.sort();
        QStringList listed = windowNames();
        listed.sort();
        QCOMPARE(registered, listed);
    }

    void everyWindowIsBuiltUnderItsId()
    {
        Harness run;
        for (const WindowId id : WindowId::all()) {
            FormWindow* window = run.registry.get(id);
            QVERIFY2(window && window->id() == id && window->objectName() == id.name(), qPrintable(id.name()));
            run.registry.unload(id);
            Harness::flushDeletes();
        }
    }
};

EXAM_TEST(AllFormsTest)
#include "tst_all_forms.moc"
