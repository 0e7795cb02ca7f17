// The marking rules of a written paper, without a window.
#include "TestSupport.h"

#include "content/PaperSet.h"
#include "written_exam/PaperScoring.h"

using namespace paper_scoring;

// Checks how a typed blank, a chosen bubble and a whole paper are marked, by calling the functions
// of paper_scoring directly. Each blank row gives an expected answer, a BlankMarking that widens
// or narrows what counts as right, the typed text and the verdict, and one slot passes them to
// judgeBlank(). The small builders before the test class make those markings. Totals are checked
// by adding one verdict per item to a Tally and reading back its score, counts and accuracy.
// Verdict and BlankMarking are declared as meta types so that the QTest columns can carry them.
Q_DECLARE_METATYPE(paper_scoring::Verdict)
Q_DECLARE_METATYPE(BlankMarking)

namespace {

// Lists further answers that count beside the expected one and leaves the other fields at their
// defaults. The list adds to the expected answer and does not replace it: with "10*t" accepted for
// "t*10", a typed "t * 10" is still right.
BlankMarking acceptedForms(const QStringList& forms)
{
    BlankMarking marking;
    marking.accepted = forms;
    return marking;
}

// For input and output lines where the number of blanks is itself part of the answer, such as the
// two blanks of "10  11".
BlankMarking exact()
{
    BlankMarking marking;
    marking.exact = true;
    return marking;
}

// Starts from acceptedForms() so that the extra semicolon can be tried on an accepted answer as
// well as on the expected one: with {"return(j)"} a typed "return(j);" is right. Without an
// argument the list stays empty and the expected answer stands alone.
BlankMarking semicolonAfter(const QStringList& forms = {})
{
    BlankMarking marking = acceptedForms(forms);
    marking.semicolonAfter = true;
    return marking;
}

// The three conditions of a triangle, each in a few of its forms.
BlankMarking triangle()
{
    BlankMarking marking;
    // Each inner list is one condition and its strings are equal ways to write it. An answer has
    // to meet each list once: "c<a+b && c+a>b && c+b>a" takes the third form of the first list and
    // the second form of the other two.
    marking.conditions = {{"a+b>c", "b+a>c", "c<a+b"}, {"a+c>b", "c+a>b"}, {"b+c>a", "c+b>a"}};
    return marking;
}

}  // namespace

// QTest runs a slot once for each row that the slot of the same name ending in _data has set up,
// so the two have to be renamed together. A failure is reported with the row's name.
class PaperScoringTest : public QObject {
    Q_OBJECT
private slots:
    void blank_data()
    {
        // The slot fetches by these names, and every row has to stream its values in this order.
        // Plain literals may fill the QString columns because QTest turns a const char* into a
        // QString, read as UTF-8, which the Chinese and full-width rows depend on.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<BlankMarking>("marking");  // what the bank says more of the blank
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        // A marking left at its defaults, so that these rows try the general folding alone.
        const BlankMarking none;
        QTest::newRow("exact") << "p->next" << none << "p->next" << right;
        QTest::newRow("other case") << "p->next" << none << "P->next" << wrong;
        // Folding the width turns "Ｐ" into "P" and must stop there. Were case folded along with
        // it, this answer would match "p->next".
        QTest::newRow("full-width letter of the other case") << "p->next" << none << "Ｐ->next" << wrong;
        QTest::newRow("blanks around") << "p->next" << none << " p->next  " << right;
        QTest::newRow("blank inside the expected answer")
            << "#include<stdio.h>" << none << "#include <stdio.h>" << right;
        // The expected answer has an odd blank of its own in "(double * )", so the bank's text has
        // to be folded as well as the typed one before the two are compared.
        QTest::newRow("blanks inside the typed answer")
            << "p=(double * )malloc(sizeof(double))" << none << "p = (double*) malloc(sizeof (double))" << right;
        QTest::newRow("ideographic spaces") << "p->next" << none << "　p->next　" << right;
        QTest::newRow("full-width commas expected, ASCII typed") << "a=1，b=2，c=3" << none << "a=1,b=2,c=3" << right;
        QTest::newRow("ASCII expected, full-width typed") << "i<10" << none << "ｉ＜１０" << right;
        QTest::newRow("full-width quotes and brackets") << "printf(\"\\n\")" << none << "printf（＂\\n＂）" << right;
        // A run of blanks between two numbers counts as one separator, however long it is. The
        // separator itself may not vanish: "1 1" and "11" are different outputs, as a later row
        // checks.
        QTest::newRow("more blanks between two numbers") << "2 20.000000" << none << "2   20.000000" << right;
        QTest::newRow("ideographic space between two numbers") << "67 G" << none << "67　G" << right;
        QTest::newRow("two numbers run together") << "1 1" << none << "11" << wrong;
        QTest::newRow("a number and a letter run together") << "67 G" << none << "67G" << wrong;
        QTest::newRow("two words run together") << "int z;" << none << "intz;" << wrong;
        QTest::newRow("a word split") << "return j" << none << "re turn j" << wrong;
        // The blank between a word and a sign folds, so the star may lean to either side. The
        // blank between "struct" and "link" has to stay, or two words would become one.
        QTest::newRow("blanks beside a sign") << "struct link *head" << none << "struct link* head" << right;
        // Chinese characters need no blank between them, so "不 定 值" folds to "不定值". Latin letters
        // are treated otherwise: "re turn" does not become "return".
        QTest::newRow("blanks between Chinese words") << "4，不定值" << none << "4, 不 定 值" << right;
        QTest::newRow("a wrong answer stays wrong") << "t*10" << none << "t*100" << wrong;
        QTest::newRow("a blank does not hide a wrong sign") << "i<10" << none << "i <= 10" << wrong;
        QTest::newRow("only blanks") << "p->next" << none << "   " << wrong;
        QTest::newRow("only ideographic spaces") << "p->next" << none << "　" << wrong;
        // Unanswered is kept for a box with nothing in it at all. The rows of blanks before this
        // one contain typed characters and are Wrong, so the test for emptiness has to come before
        // blanks are trimmed.
        QTest::newRow("empty box") << "p->next" << none << "" << Verdict::Unanswered;

        // Every kind of blank is a blank: tabs, line breaks and the spaces of Unicode, as a paste brings them.
        QTest::newRow("a tab between two words") << "int z;" << none << "int\tz;" << right;
        QTest::newRow("a line break after the answer") << "p->next" << none << "p->next\n" << right;
        QTest::newRow("CR LF around the answer") << "p->next" << none << "\r\np->next\r\n" << right;
        QTest::newRow("a CR between two words") << "int z;" << none << "int\rz;" << right;
        QTest::newRow("a no-break space between two words") << "int z;" << none << "int\u00A0z;" << right;
        QTest::newRow("typographic spaces") << "67 G" << none << "\u2003 67\u2009\u202F\u205FG\u1680" << right;
        QTest::newRow("a line separator between two words") << "int z;" << none << "int\u2028z;" << right;
        QTest::newRow("a run of tabs between two words") << "int z;" << none << "int\t\tz ;" << right;
        QTest::newRow("blanks of every kind alone") << "p->next" << none << "\t\u00A0\r\n" << wrong;

        // A blank between two signs that would join into one operator of C counts as typed; blanks around
        // an operator fold.
        QTest::newRow("a blank inside <=") << "i<=9" << none << "i< =9" << wrong;
        QTest::newRow("a tab inside <=") << "i<=9" << none << "i<\t=9" << wrong;
        QTest::newRow("an ideographic space inside a full-width <=") << "i<=9" << none << "ｉ＜　＝９" << wrong;
        QTest::newRow("a blank inside ->") << "p->next" << none << "p- >next" << wrong;
        QTest::newRow("a blank inside ==") << "i%2==1" << none << "i%2= =1" << wrong;
        QTest::newRow("a blank inside ++") << "*s++" << none << "*s+ +" << wrong;
        QTest::newRow("a blank inside /=") << "n/=10" << none << "n/ =10" << wrong;
        QTest::newRow("a blank inside <<=") << "a<<=1" << none << "a<< =1" << wrong;
        QTest::newRow("blanks inside ...") << "f(int n,...)" << none << "f(int n,. . .)" << wrong;
        QTest::newRow("a blank that keeps a comment from starting") << "s/ *p" << none << "s/*p" << wrong;
        QTest::newRow("blanks around <=") << "i<=9" << none << "i <= 9" << right;
        QTest::newRow("blanks around ->") << "p->next" << none << "p -> next" << right;
        QTest::newRow("blanks around == and %") << "i%2==1" << none << "i % 2 == 1" << right;
        QTest::newRow("blanks around ++") << "*s++" << none << " * s ++ " << right;
        // Neither "=-" nor "&&!" is an operator of C, so a blank between those signs changes
        // nothing and folds.
        QTest::newRow("a blank between signs that join into no operator")
            << "x=-1&&!y" << none << "x= -1&& !y" << right;
        // The outer blanks of "a - - b" fold and the one between the minus signs stays, which
        // gives "a- -b" on both sides. Typed as "a--b" the signs become a decrement, which the
        // next row marks wrong.
        QTest::newRow("two minus signs apart, as expected") << "a- -b" << none << "a - - b" << right;
        QTest::newRow("two minus signs apart, typed as --") << "a- -b" << none << "a--b" << wrong;

        // Literals and header names keep their blanks; the code around them folds.
        QTest::newRow("a blank added inside a string literal")
            << "printf(“a=%d,b=%d”,a,b);" << none << "printf(\"a=%d, b=%d\",a,b);" << wrong;
        QTest::newRow("blanks around a string literal")
            << "printf(“a=%d,b=%d”,a,b);" << none << "printf ( \"a=%d,b=%d\" , a , b ) ;" << right;
        // The expected text has typographic quotes and the typed one ASCII quotes. Both kinds have
        // to be known as the bounds of a literal, or the blank after %d would be folded away as
        // code and the answers would match.
        QTest::newRow("a blank dropped from a string literal")
            << "printf(“%d ”,j)" << none << "printf(\"%d\",j)" << wrong;
        // Widths fold inside a literal too: the ideographic space becomes one ordinary blank and
        // so matches the one after %d.
        QTest::newRow("an ideographic space inside a string literal")
            << "printf(“%d ”,j)" << none << "printf(\"%d　\",j)" << right;
        QTest::newRow("full-width forms inside a string literal")
            << "scanf(“a=%d，b=%d”,&a,&b)" << none << "scanf(\"a=%d,b=%d\",&a,&b)" << right;
        QTest::newRow("a blank inside the literal of a file name")
            << "“a1.dat”,“w+”" << none << "\" a1.dat\",\"w+\"" << wrong;
        QTest::newRow("a blank inside a mode") << "“rb”" << none << "“r b”" << wrong;
        QTest::newRow("a blank inside a character literal") << "c==' '" << none << "c==''" << wrong;
        QTest::newRow("blanks around a character literal") << "c==' '" << none << "c == ' '" << right;
        // Without the C++ escapes the expected text is puts("\" a"). If the escaped quote closed
        // the literal, the blank before the a would count as code and fold, and the typed answer
        // would pass.
        QTest::newRow("an escaped quote does not end the string literal")
            << "puts(\"\\\" a\")" << none << "puts(\"\\\"a\")" << wrong;
        // If the escaped apostrophe closed the literal, the next one would open another that runs
        // up to d=', and the blank meant as a character would be folded as code.
        QTest::newRow("an escaped apostrophe does not end the character literal")
            << "c='\\'';d=' '" << none << "c='\\'';d=''" << wrong;
        // The double quote between apostrophes must not open a string literal. If it did, the
        // blanks around && would be kept as part of that string and the answer typed without them
        // would be wrong.
        QTest::newRow("a double quote as a character literal") << "c=='\"' && d==1" << none << "c=='\"'&&d==1" << right;
        // With no closing quote the literal runs to the end of the text, so the last blank belongs
        // to it and is not trimmed as a blank after an answer would be.
        QTest::newRow("a literal left open keeps its blanks to the end")
            << "printf(\"%d " << none << "printf (\"%d" << wrong;
        QTest::newRow("a literal left open, blanks before it") << "printf(\"%d " << none << "printf (\"%d " << right;
        QTest::newRow("a blank inside an included header name")
            << "#include<stdio.h>" << none << "#include < stdio.h>" << wrong;
        QTest::newRow("blanks around #include") << "#include<stdio.h>" << none << " # include  <stdio.h>" << right;
        QTest::newRow("a blank inside a header name alone") << "<stdio.h>" << none << "< stdio.h >" << wrong;
        QTest::newRow("a less-than sign is no header name") << "a<b" << none << "a < b" << right;
        // "<b.x>" has the same shape as "<stdio.h>", so the shape alone cannot decide. With a name
        // in front of it this is a comparison and its blanks fold as code; alone or after #include
        // the same shape keeps them.
        QTest::newRow("angle signs around a member are no header name") << "a<b.x>c" << none << "a < b.x > c" << right;

        // An exact blank keeps every blank but those around it; widths still fold.
        QTest::newRow("exact input line, commas typed in ASCII")
            << "a=1，b=2，c=3" << exact() << "a=1,b=2,c=3" << right;
        QTest::newRow("exact input line with a blank added") << "a=1，b=2，c=3" << exact() << "a=1, b=2, c=3" << wrong;
        QTest::newRow("exact input line, blanks around it") << "a=1，b=2，c=3" << exact() << " a=1,b=2,c=3 " << right;
        QTest::newRow("exact output with its two blanks") << "10  11" << exact() << "10  11" << right;
        QTest::newRow("exact output with one blank") << "10  11" << exact() << "10 11" << wrong;
        QTest::newRow("exact output with three blanks") << "10  11" << exact() << "10   11" << wrong;
        QTest::newRow("exact output without blanks") << "10  11" << exact() << "1011" << wrong;
        QTest::newRow("exact output with ideographic spaces") << "10  11" << exact() << "10　　11" << right;
        QTest::newRow("exact blank of blanks alone") << "10  11" << exact() << "  " << wrong;
        // The tab and the no-break space count as one blank each and make up the two expected. The
        // single tab of the next row makes one, however wide it looks on screen.
        QTest::newRow("exact output with a tab and a no-break space") << "10  11" << exact() << "10\t\u00A011" << right;
        QTest::newRow("exact output with one tab") << "10  11" << exact() << "10\t11" << wrong;
        // CR LF is one line break and counts once, so with the space after it there are two
        // blanks. Counted by characters there would be three, and the answer would be wrong.
        QTest::newRow("exact output with CR LF as one blank") << "10  11" << exact() << "10\r\n 11" << right;
        QTest::newRow("exact output with a line break after it") << "10  11" << exact() << "10  11\r\n" << right;

        // A statement that the listing ends with its own ";".
        QTest::newRow("one more semicolon") << "return j" << semicolonAfter() << "return j;" << right;
        QTest::newRow("one more semicolon after a blank") << "return j" << semicolonAfter() << "return j ;" << right;
        QTest::newRow("one more semicolon after an accepted answer")
            << "return j" << semicolonAfter({"return(j)"}) << "return(j);" << right;
        QTest::newRow("two more semicolons") << "return j" << semicolonAfter() << "return j;;" << wrong;
        // Apart from the one allowed semicolon nothing is left to compare. The box was not empty
        // either, so the verdict is Wrong and not Unanswered.
        QTest::newRow("a semicolon alone") << "return j" << semicolonAfter() << ";" << wrong;
        QTest::newRow("one more semicolon where the listing has none") << "return j" << none << "return j;" << wrong;

        // Conditions in any order, each in one of its forms, with or without brackets.
        const QString sides = QStringLiteral("(a+b>c)&&(a+c>b)&&(b+c>a)");
        // The expected text is itself bracketed and joined by &&, so it has to pass the same check
        // by conditions as any typed answer.
        QTest::newRow("conditions as expected") << sides << triangle() << sides << right;
        QTest::newRow("conditions in another order") << sides << triangle() << "b+c>a&&a+b>c&&a+c>b" << right;
        QTest::newRow("conditions in other forms") << sides << triangle() << "c<a+b && c+a>b && c+b>a" << right;
        QTest::newRow("brackets around some conditions and the whole")
            << sides << triangle() << "((a+b>c)&&a+c>b&&((c+b>a)))" << right;
        // Brackets may be dropped when they enclose whole conditions. Here they enclose b+c, a
        // part of one, so "(b+c)>a" keeps them and equals none of the listed forms.
        QTest::newRow("brackets that enclose no condition")
            << sides << triangle() << "(a+b>c)&&(a+c>b)&&(b+c)>a" << wrong;
        // There are three conditions and each is a listed one, but a+b>c may be used up just once,
        // so a+c>b stays unmet. Counting the matches would not be enough.
        QTest::newRow("a condition twice") << sides << triangle() << "a+b>c&&a+b>c&&b+c>a" << wrong;
        QTest::newRow("a condition missing") << sides << triangle() << "a+b>c&&a+c>b" << wrong;
        QTest::newRow("a condition more") << sides << triangle() << "a+b>c&&a+c>b&&b+c>a&&a>0" << wrong;
        QTest::newRow("conditions joined by ||") << sides << triangle() << "a+b>c||a+c>b||b+c>a" << wrong;
        QTest::newRow("a blank inside &&") << sides << triangle() << "a+b>c& &a+c>b&&b+c>a" << wrong;
        QTest::newRow("a bracket left open") << sides << triangle() << "((a+b>c)&&a+c>b&&b+c>a" << wrong;
        QTest::newRow("a form that is not listed") << sides << triangle() << "a+b>=c&&a+c>b&&b+c>a" << wrong;

        // 或 means "or". An expected answer with text on both sides of it is accepted whole and
        // also by either part, without an entry in the accepted list.
        QTest::newRow("whole text with alternatives") << "n/base或n/16" << none << "n/base或n/16" << right;
        QTest::newRow("first alternative") << "n/base或n/16" << none << "n/base" << right;
        QTest::newRow("second alternative") << "n/base或n/16" << none << "n/16" << right;
        QTest::newRow("alternative without its blanks") << "struct st 或ex" << none << "struct st" << right;
        QTest::newRow("alternative typed with a blank") << "struct st 或ex" << none << " ex" << right;
        QTest::newRow("alternatives with blanks on both sides") << "1对多 或 1：N" << none << "1：N" << right;
        QTest::newRow("full-width alternative typed in ASCII") << "1对多 或 1：N" << none << "1:N" << right;
        // The brackets belong to the note and not to its parts: "一对多（或1:N）" yields "一对多" and
        // "1:N". A part that kept its bracket, such as "一对多（", is wrong.
        QTest::newRow("form before a bracketed alternative") << "一对多（或1:N）" << none << "一对多" << right;
        QTest::newRow("bracketed alternative") << "一对多（或1:N）" << none << "1:N" << right;
        QTest::newRow("bracketed alternative typed full-width") << "一对多（或1:N）" << none << "1：N" << right;
        QTest::newRow("whole text with a bracketed alternative")
            << "一对多（或1:N）" << none << "一对多（或1:N）" << right;
        QTest::newRow("ASCII brackets") << "x++(或++x)" << none << "++x" << right;
        QTest::newRow("a bracket of a bracketed alternative") << "一对多（或1:N）" << none << "一对多（" << wrong;
        QTest::newRow("part of an alternative") << "n/base或n/16" << none << "n" << wrong;
        // In 按位或 and 或运算 the character is part of a term. With nothing after it or nothing before
        // it there is no second alternative, so the text is not split.
        QTest::newRow("或 at the end of a word") << "按位或" << none << "按位" << wrong;
        QTest::newRow("或 at the start of a word") << "或运算" << none << "运算" << wrong;
        QTest::newRow("或 at the end of a word, blanks folded") << "按位或" << none << "按 位 或" << right;
        QTest::newRow("ASCII for typographic double quotes") << "printf(“\\n”)" << none << "printf(\"\\n\")" << right;
        QTest::newRow("typographic for ASCII double quotes") << "s=\"ab\"" << none << "s=“ab”" << right;
        QTest::newRow("apostrophes for typographic single quotes") << "c==‘a’" << none << "c=='a'" << right;
        // Typographic quotes fold to the ASCII quote of their own kind. Single and double stay
        // apart, because 'a' is a character in C and "a" a string.
        QTest::newRow("double quote for single quote") << "c=='a'" << none << "c==\"a\"" << wrong;
        QTest::newRow("quotes inside an alternative") << "“r”或“w”" << none << "\"w\"" << right;
        QTest::newRow("an accepted answer") << "t*10" << acceptedForms({"10*t"}) << "10*t" << right;
        QTest::newRow("the second accepted answer") << "n++;" << acceptedForms({"++n;", "n+=1;"}) << "n+=1;" << right;
        // Accepted answers are folded in the same way as the expected one, so the bank can list a
        // form in ASCII and still match typographic quotes and added blanks.
        QTest::newRow("an accepted answer folded")
            << "“a1.dat”,“w+”" << acceptedForms({"\"a1.dat\",\"w\""}) << "“a1.dat” , “w”" << right;
        QTest::newRow("the expected answer beside accepted ones")
            << "t*10" << acceptedForms({"10*t"}) << "t * 10" << right;
        QTest::newRow("no accepted answer matches") << "t*10" << acceptedForms({"10*t"}) << "10*t+i" << wrong;
        // Terms are compared in the order given. If both orders should count, the bank has to list
        // the second one as an accepted answer.
        QTest::newRow("two terms in the other order")
            << "空间复杂度和时间复杂度" << acceptedForms({"空间复杂度、时间复杂度"}) << "时间复杂度和空间复杂度"
            << wrong;
        // The split at 或 is for the expected answer. An accepted form is one text as it stands, so
        // two alternatives need two entries in the list.
        QTest::newRow("an accepted answer is not split at 或")
            << "存储结构" << acceptedForms({"物理结构或存储方式"}) << "物理结构" << wrong;
        QTest::newRow("only blanks against an accepted answer") << "a" << acceptedForms({"b"}) << "  " << wrong;
    }

    // judgeBlank() takes the typed text first, the reverse of the column order. Both are QStrings,
    // so the compiler would not notice them swapped.
    void blank()
    {
        QFETCH(QString, expected);
        QFETCH(BlankMarking, marking);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QCOMPARE(judgeBlank(typed, expected, marking), verdict);
    }

    void choice()
    {
        // The choice arrives with the brackets of its bubble, "[C]", and the key as the bare
        // letter, so the two are not equal as strings.
        QCOMPARE(judgeChoice(QStringLiteral("[C]"), QStringLiteral("C")), Verdict::Right);
        QCOMPARE(judgeChoice(QStringLiteral("[A]"), QStringLiteral("C")), Verdict::Wrong);
        // A null string stands for a question with no bubble chosen, which is Unanswered whatever
        // the key.
        QCOMPARE(judgeChoice(QString(), QStringLiteral("C")), Verdict::Unanswered);
        // A paper that did not load has no keys: a chosen bubble is wrong, never right.
        QCOMPARE(judgeChoice(QStringLiteral("[A]"), QString()), Verdict::Wrong);
    }

    void scoreIsOnAHundred_data()
    {
        QTest::addColumn<QList<int>>("rightItems");
        QTest::addColumn<int>("score");
        QList<int> all;
        // Items are numbered through the whole paper from 1: the choices are 1 to 50, and blank
        // [n] is item 50 + n, so [1] is 51 and [20] is 70.
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
            all << item;
        // The rows after this one test both ends of each range of marks: one mark for choices 1 to
        // 40, two for 41 to 50 and two for the blanks. That gives 40 + 20 + 40 = 100.
        QTest::newRow("every item") << all << 100;
        QTest::newRow("choice (1) and (40)") << QList<int>{1, 40} << 2;
        QTest::newRow("choice (41) and (50)") << QList<int>{41, 50} << 4;
        QTest::newRow("blanks [1] and [20]") << QList<int>{51, 70} << 4;
        QTest::newRow("nothing") << QList<int>{} << 0;
    }

    void scoreIsOnAHundred()
    {
        QFETCH(QList<int>, rightItems);
        QFETCH(int, score);
        Tally tally;
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
            tally.add(item, rightItems.contains(item) ? Verdict::Right : Verdict::Wrong);
        QCOMPARE(tally.score, score);
        // QCOMPARE wants the same type on both sides, and the size of a QList is not an int in
        // every major version of Qt.
        QCOMPARE(tally.right, int(rightItems.size()));
        QCOMPARE(tally.total(), PaperSet::ItemCount);
    }

    void accuracyIsCutNotRounded_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << " 0%";
        // One right item of 70 is 1.43 percent, shown as 1. The blank before the number is part of
        // the text that accuracyText() returns.
        QTest::newRow("one") << 1 << " 1%";
        QTest::newRow("half") << 35 << " 50%";
        // 60 of 70 is 85.71 percent and would round to 86. Cutting gives 85, and for the same
        // reason 69 of 70 shows 98 and not 99.
        QTest::newRow("sixty") << 60 << " 85%";
        QTest::newRow("all but one") << 69 << " 98%";
        QTest::newRow("all") << 70 << " 100%";
    }

    void accuracyIsCutNotRounded()
    {
        QFETCH(int, right);
        QFETCH(QString, text);
        Tally tally;
        // The remaining items are left Unanswered, which shows that the accuracy is taken over the
        // whole paper. Over answered items alone, one right item would read 100%.
        for (int item = 1; item <= PaperSet::ItemCount; ++item)
            tally.add(item, item <= right ? Verdict::Right : Verdict::Unanswered);
        QCOMPARE(accuracyText(tally.accuracyPercent()), text);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; without that the meta object code would be missing at link time.
EXAM_TEST(PaperScoringTest)
#include "tst_paper_scoring.moc"
