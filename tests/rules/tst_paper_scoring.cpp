// The marking rules of a written paper, without a window.
#include "CoreTestSupport.h"

#include "content/WordedAnswers.h"
#include "rules/PaperScoring.h"

using namespace paper_scoring;

// QTest::addColumn and QFETCH carry their values through Qt's meta-type system, so a type of our
// own that fills a column is declared to it here. The macro specializes a template of Qt, so it
// has to stand at global scope, outside the anonymous namespace below, and before the first
// addColumn that uses the type.
Q_DECLARE_METATYPE(paper_scoring::Verdict)
Q_DECLARE_METATYPE(BlankMarking)

namespace {

// Starts from a default marking and sets nothing but the list, so every other field keeps its
// default. The list stands beside the expected answer and does not replace it: with "10*t"
// accepted for "t*10", both texts are right. An empty list leaves the marking as a default one,
// which semicolonAfter() relies on.
BlankMarking acceptedForms(const QStringList& forms)
{
    BlankMarking marking;
    marking.accepted = forms;
    return marking;
}

// A blank where the number of spaces counts. For the key "10  11" one space is wrong and two are
// right, yet the width of a character still folds: a key with full-width commas takes ASCII ones.
// In such a blank no text is read as C either, so "b+a" does not pass for "a+b".
BlankMarking exact()
{
    BlankMarking marking;
    marking.exact = true;
    return marking;
}

// A blank in words whose answer is a C expression.
BlankMarking expression()
{
    BlankMarking marking;
    // This mark is what lets a blank in a sentence be read as C. With it "3[t]" is right for
    // "t[3]或*(t+3)"; the same row with a default marking expects wrong, since nothing else says
    // that the words ask for an expression.
    marking.expression = true;
    return marking;
}

// A small table of worded answers, each answer one pattern, one of them with its English names; four units, a
// variant spelling, and the plain words and numerals as the built-in table writes them.
paper_scoring::WordedTable wordedTable()
{
    WordedAnswers answers;
    // The particle that may join two words without changing the answer. "存储的结构" is right for
    // "存储结构", while "存的储结构", which cuts the word 存储, is wrong.
    answers.words.particle = "的";
    answers.words.particles = {"和", "与", "及", "或"};
    answers.words.functionWords = {"是", "为", "有", "了", "在", "对", "把", "将", "被", "由",
                                   "从", "称", "即", "也", "都", "就", "又", "而", "则"};
    // Words that may stand between the points of an answer without saying anything of their own.
    // In "进行插入和删除操作时效率高" the points are 插入, 删除 and 效率高, and what is left over, 进行, 和, 操作 and 时, is
    // all in this list. 不 is not in it, so "不便于插入和删除" stays wrong.
    answers.words.connecting = {"和",   "与",   "及",   "以及", "并", "并且", "时",
                                "进行", "操作", "元素", "数据", "对", "把",   "将"};
    // Signs that may part two points, as in "方便插入/删除数据". They have to stand between two points:
    // the rows with a 、 before the first or after the last one expect wrong.
    answers.words.separators = {"、", ",", "/"};
    // Words that may open a bracket after an answer, as in "存储结构（又称物理结构）". What follows such a
    // word must itself be a form of the same answer, so "（又称逻辑结构）" makes the whole text wrong.
    answers.words.glosses = {"或", "又称", "也称", "亦称", "或称", "简称", "即", "又叫", "也叫"};
    answers.words.joiners = {"和", "与", "及", "以及", "、", ","};
    // Endings that a term may lose: "层次" is right for "层次模型" and "变换" for "变换型". Rows further down
    // keep the ending where the blank follows a 的, as in "软件的____维护".
    answers.words.suffixes = {"模型", "型", "性"};
    answers.words.predicates = {"是", "为"};
    answers.words.outputs = {"输出", "打印"};
    answers.words.result = "结果";
    // 字符 is also the beginning of 字符串, the entry after it, so the two must be told apart in a
    // question. A question on the bytes of a 字符串 asks for a number, and its row with '2' in quotes
    // expects wrong.
    answers.words.character = "字符";
    answers.words.string = "字符串";
    // The first string holds the ten digits in order, so a character's position is its value: 零 at
    // 0, 九 at 9. Then come another zero, another two as in "两个字节", the units of ten in rising
    // order, the word of a fraction as in "二分之一", and the word for a half as in "n的一半".
    answers.numerals = Numerals{"零一二三四五六七八九", "〇", "两", "十百千万", "分之", "一半"};
    // In a pattern the braces hold alternatives parted by |, and an empty last one makes the group
    // optional: "{一对多|1对多|1:N}{联系|关系|}" stands for 3 x 3 = 9 texts, from "一对多联系" to a bare "1:N".
    // Terms joined by & may come in either order, those joined by + keep theirs, and <1> and <2>
    // stand for the arguments of the function that the question names.
    for (const QString pattern :
         {"{一对多|1对多|1:N}{联系|关系|}", "{存储|物理|物理存储}结构", "{有效性|确认}测试", "{概要|总体}设计{阶段|}",
          "{概念|逻辑}模式", "{内|存储}模式", "选择{运算|操作|}", "投影{运算|操作|}", "{便于|方便}{插入&删除}{操作|}",
          "{空间复杂度+时间复杂度}", "比较{两个字符串|{<1>+<2>}}", "事务{型|流}", "白盒{测试|}{方法|法|}",
          "{O(nlog2n)|nlog2n}", "{->|指向{运算符|}}"})
        answers.answers << WordedAnswers::answerOf({pattern}, {}, answers.words.joiners);
    // The one answer here with an English name. The name is given in lower case, and the rows
    // expect it to be right in any mix of cases, alone or in brackets after a Chinese form, but
    // not with a word missing as in "Database System".
    answers.answers << WordedAnswers::answerOf({"{数据库管理系统|DBMS}"}, {"database management system"},
                                               answers.words.joiners);
    // In each unit the first list holds the words typed after a number and the second the nouns by
    // which a question asks for the count: "元素个数为____" takes "n/2个". 个 stands under two units, so
    // it fits a count of bytes too, while "1个字节" does not fit a question that asks for 个数.
    answers.units << CountUnit{{"个"}, {"个数", "数目"}, true} << CountUnit{{"行"}, {"行数"}, false}
                  << CountUnit{{"字节", "个字节", "个"}, {"字节数"}, false} << CountUnit{{"次"}, {"次数"}, false};
    // The variant replaces the word and nothing around it: "存贮结构" is right where "存储结构" is, and
    // "存贮空间" stays as wrong as "存储空间" would be.
    answers.variants << Variant{"存储", {"存贮"}};
    return paper_scoring::WordedTable(answers);
}

// For a blank whose own text goes on with a ";" after it. One ";" typed at the end is then let
// pass, as in "return j;" for "return j", but not two, and a ";" alone is no answer. It builds on
// acceptedForms(), so the same allowance holds for the accepted answers that are passed in.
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
    // Each inner list is one condition with its forms. A typed text is split at &&, and its parts
    // must meet every list once, in any order. "a+b>c&&a+b>c&&b+c>a" has three parts and is still
    // wrong, because the second list is left without a part.
    marking.conditions = {{"a+b>c", "b+a>c", "c<a+b"}, {"a+c>b", "c+a>b"}, {"b+c>a", "c+b>a"}};
    return marking;
}

// Shared by the row that types the letters in lower case and by those that type them in groups.
// The key of both is GDBFKCA, the same seven letters as in the question in another order, so a
// reader that ignored the order of the letters would take the question's own sequence for the
// answer.
QString postorderQuestion()
{
    return QStringLiteral("4.已知前序遍历序列为ABDGCFK，则其后序遍历序列为____【1】____。");
}

// The columns of a code blank's test: the question text that holds blank 1, its expected answer and marking,
// the typed text and its verdict.
void addCodeBlankColumns()
{
    // codeBlank() fetches these columns by name and type, and it serves the rows of two data
    // functions, so both call this one. The values of a row must follow in the order of the calls
    // here: question, expected, marking, typed, verdict. A new column has to be filled in every
    // row of both.
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<BlankMarking>("marking");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
}

}  // namespace

// Qt Test runs a slot once for each row that the function of the same name with _data has added.
// Most slots here only fetch a row, call one function of paper_scoring and compare its verdict, so
// the rules are in the tables. The judging slots differ in how much they pass on: blank() gives
// the texts alone, codeBlank() adds the blank's place in the question, wordedBlank() adds the
// wording too, and provedWrongWithoutARun() adds a run.
class PaperScoringTest : public QObject {
    Q_OBJECT
private slots:
    void blank_data()
    {
        // The first column is the key as a bank writes it, so it can hold typographic quotes,
        // full-width commas or several forms joined by 或. These rows carry no question: what they
        // expect follows from the two texts and the marking alone.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<BlankMarking>("marking");  // what the bank says more of the blank
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        const BlankMarking none;
        // Plain C strings in a row become QString values read as UTF-8, which is why the Chinese
        // texts can be written directly. Where a row needs a byte order mark at the very start of
        // a text, it uses QStringLiteral instead.
        QTest::newRow("exact") << "p->next" << none << "p->next" << right;
        QTest::newRow("other case") << "p->next" << none << "P->next" << wrong;
        // Folding the width comes before the comparison and leaves the case alone: Ｐ becomes P,
        // which is still not p.
        QTest::newRow("full-width letter of the other case") << "p->next" << none << "Ｐ->next" << wrong;
        QTest::newRow("blanks around") << "p->next" << none << " p->next  " << right;
        QTest::newRow("blank inside the expected answer")
            << "#include<stdio.h>" << none << "#include <stdio.h>" << right;
        // Blanks beside a sign drop out of both texts, the key's as well as the typed one's, so it
        // does not matter that the key itself has one before its ")". Both sides come down to
        // p=(double*)malloc(sizeof(double)).
        QTest::newRow("blanks inside the typed answer")
            << "p=(double * )malloc(sizeof(double))" << none << "p = (double*) malloc(sizeof (double))" << right;
        QTest::newRow("ideographic spaces") << "p->next" << none << "　p->next　" << right;
        QTest::newRow("full-width commas expected, ASCII typed") << "a=1，b=2，c=3" << none << "a=1,b=2,c=3" << right;
        // A full-width form lies 0xFEE0 above its ASCII twin: ｉ is U+FF49 and i is 0x69. The
        // ideographic space, U+3000, is outside that range and has a row of its own just above.
        QTest::newRow("ASCII expected, full-width typed") << "i<10" << none << "ｉ＜１０" << right;
        // The first and the last of the full-width forms, ！ and ～.
        QTest::newRow("a full-width tilde") << "x=~x&0xff" << none << "ｘ＝～ｘ＆０ｘｆｆ" << right;
        QTest::newRow("a full-width exclamation mark") << "!feof(fp)" << none << "！feof(fp)" << right;
        QTest::newRow("full-width quotes and brackets") << "printf(\"\\n\")" << none << "printf（＂\\n＂）" << right;
        // A run of blanks between two numbers counts as one, so three typed blanks match the key's
        // single one. Only an exact blank counts them.
        QTest::newRow("more blanks between two numbers") << "2 20.000000" << none << "2   20.000000" << right;
        QTest::newRow("ideographic space between two numbers") << "67 G" << none << "67　G" << right;
        // The blank between two letters or digits has to stay, since it parts two words: without
        // it "1 1" would be the number eleven. The rows after this one check the same for a number
        // before a letter and for two words, and the other direction too, a blank that splits
        // "return".
        QTest::newRow("two numbers run together") << "1 1" << none << "11" << wrong;
        QTest::newRow("a number and a letter run together") << "67 G" << none << "67G" << wrong;
        QTest::newRow("two words run together") << "int z;" << none << "intz;" << wrong;
        QTest::newRow("a word split") << "return j" << none << "re turn j" << wrong;
        QTest::newRow("blanks beside a sign") << "struct link *head" << none << "struct link* head" << right;
        // Chinese characters are not joined into words by the absence of a blank as letters are,
        // so blanks between them fold, even though the same blank between two Latin letters would
        // count.
        QTest::newRow("blanks between Chinese words") << "4，不定值" << none << "4, 不 定 值" << right;
        QTest::newRow("a wrong answer stays wrong") << "t*10" << none << "t*100" << wrong;
        QTest::newRow("a blank does not hide a wrong sign") << "i<10" << none << "i <= 10" << wrong;
        // A box with nothing but blanks is unanswered and not wrong. The difference reaches the
        // caller as a verdict of its own, so it must be settled before any comparison with the
        // key.
        QTest::newRow("only blanks") << "p->next" << none << "   " << Verdict::Unanswered;
        QTest::newRow("only ideographic spaces") << "p->next" << none << "　" << Verdict::Unanswered;
        QTest::newRow("empty box") << "p->next" << none << "" << Verdict::Unanswered;

        // Every kind of blank is a blank: tabs, line breaks and the spaces of Unicode, as a paste brings them.
        QTest::newRow("a tab between two words") << "int z;" << none << "int\tz;" << right;
        QTest::newRow("a line break after the answer") << "p->next" << none << "p->next\n" << right;
        QTest::newRow("CR LF around the answer") << "p->next" << none << "\r\np->next\r\n" << right;
        QTest::newRow("a CR between two words") << "int z;" << none << "int\rz;" << right;
        QTest::newRow("a no-break space between two words") << "int z;" << none << "int\u00A0z;" << right;
        // The spaces at the two ends drop out. The three in the middle, U+2009, U+202F and U+205F,
        // form one run and count as the single blank between 67 and G.
        QTest::newRow("typographic spaces") << "67 G" << none << "\u2003 67\u2009\u202F\u205FG\u1680" << right;
        QTest::newRow("a line separator between two words") << "int z;" << none << "int\u2028z;" << right;
        QTest::newRow("a run of tabs between two words") << "int z;" << none << "int\t\tz ;" << right;
        QTest::newRow("blanks of every kind alone") << "p->next" << none << "\t\u00A0\r\n" << Verdict::Unanswered;

        // A blank between two signs that would join into one operator of C counts as typed; blanks around
        // an operator fold.
        QTest::newRow("a blank inside <=") << "i<=9" << none << "i< =9" << wrong;
        QTest::newRow("a tab inside <=") << "i<=9" << none << "i<\t=9" << wrong;
        // The signs fold to ASCII first, and what is left is "i< =9". The blank between the two
        // signs still counts, so folding the width does not repair the operator.
        QTest::newRow("an ideographic space inside a full-width <=") << "i<=9" << none << "ｉ＜　＝９" << wrong;
        QTest::newRow("a blank inside ->") << "p->next" << none << "p- >next" << wrong;
        QTest::newRow("a blank inside ==") << "i%2==1" << none << "i%2= =1" << wrong;
        QTest::newRow("a blank inside ++") << "*s++" << none << "*s+ +" << wrong;
        QTest::newRow("a blank inside /=") << "n/=10" << none << "n/ =10" << wrong;
        QTest::newRow("a blank inside <<=") << "a<<=1" << none << "a<< =1" << wrong;
        QTest::newRow("blanks inside ...") << "f(int n,...)" << none << "f(int n,. . .)" << wrong;
        // The same rule seen from the key's side. In "s/ *p" the blank keeps / and * from opening
        // a comment, so leaving it out changes the program. A reader that dropped blanks between
        // signs would make the two texts equal.
        QTest::newRow("a blank that keeps a comment from starting") << "s/ *p" << none << "s/*p" << wrong;
        QTest::newRow("blanks around <=") << "i<=9" << none << "i <= 9" << right;
        QTest::newRow("blanks around ->") << "p->next" << none << "p -> next" << right;
        QTest::newRow("blanks around == and %") << "i%2==1" << none << "i % 2 == 1" << right;
        QTest::newRow("blanks around ++") << "*s++" << none << " * s ++ " << right;
        // No operator of C is written =- or &&!, so the blanks in "x= -1&& !y" part nothing that
        // could join, and they fold.
        QTest::newRow("a blank between signs that join into no operator")
            << "x=-1&&!y" << none << "x= -1&& !y" << right;
        // Both texts come down to "a- -b": the blanks beside the letters fold, the one between the
        // two minus signs stays. The next row drops that one too, and the text becomes a step of a
        // followed by b, which is another thing altogether.
        QTest::newRow("two minus signs apart, as expected") << "a- -b" << none << "a - - b" << right;
        QTest::newRow("two minus signs apart, typed as --") << "a- -b" << none << "a--b" << wrong;

        // A blank between the digits of a number and its decimal point counts as typed; one beside a member's
        // dot does not.
        QTest::newRow("a blank after a decimal point") << "6.6" << none << "6. 6" << wrong;
        QTest::newRow("a blank before a decimal point") << "6.6" << none << "6 .6" << wrong;
        QTest::newRow("blanks on both sides of a decimal point") << "6.6" << none << "6 . 6" << wrong;
        QTest::newRow("a blank inside a printed number") << "1.000000" << none << "1. 000000" << wrong;
        // The digit after the point is enough to make it a decimal point, so ".5" is guarded
        // although no digit stands before it.
        QTest::newRow("a blank before a fraction's point") << "x=.5" << none << "x=. 5" << wrong;
        QTest::newRow("blanks around a member's dot") << "p.next" << none << "p . next" << right;
        // The 1 belongs to the name a1 and not to a number, so the dot after it picks a member and
        // the blank before it folds. Looking only at the character before the dot would take this
        // for a decimal point.
        QTest::newRow("a blank before the dot after a name that ends in a digit") << "a1.x" << none << "a1 .x" << right;
        QTest::newRow("blanks around a number") << "x=6.6" << none << " x = 6.6 " << right;

        // Characters that a paste brings and nobody sees are not typed, save inside a literal.
        QTest::newRow("a zero-width space inside an operator") << "p->next" << none << "p-\u200B>next" << right;
        // In UTF-16, as typed: a text made from UTF-8 drops a byte order mark at its start.
        QTest::newRow("a byte order mark before the answer")
            << "p->next" << none << QStringLiteral("\uFEFFp->next") << right;
        QTest::newRow("a byte order mark inside an operator") << "p->next" << none << "p-\uFEFF>next" << right;
        // The three characters are taken out before words are looked at, so the first word is
        // "int" again and the real blank after it still parts it from z.
        QTest::newRow("zero-width joiners and a word joiner in a word")
            << "int z;" << none << "in\u200Ct\u200D z\u2060;" << right;
        // Inside a string literal the character is part of what the program would print, so it is
        // kept and the text differs from the key.
        QTest::newRow("a zero-width space inside a string literal")
            << "puts(\"ab\")" << none << "puts(\"a\u200Bb\")" << wrong;
        // Taking out the unseen character leaves the two real blanks around it, just the number
        // that the exact key has. Were it counted as a blank, there would be three.
        QTest::newRow("a zero-width space in an exact blank") << "10  11" << exact() << "10 \u200B 11" << right;
        QTest::newRow("a zero-width space alone") << "p->next" << none << "\u200B" << Verdict::Unanswered;

        // Literals and header names keep their blanks, a literal every character as typed but the quotes that
        // open and close it; the code around them folds.
        QTest::newRow("a blank added inside a string literal")
            << "printf(“a=%d,b=%d”,a,b);" << none << "printf(\"a=%d, b=%d\",a,b);" << wrong;
        QTest::newRow("blanks around a string literal")
            << "printf(“a=%d,b=%d”,a,b);" << none << "printf ( \"a=%d,b=%d\" , a , b ) ;" << right;
        // The blank after %d is printed between the numbers of an output, so a literal without it
        // prints something else. This is why blanks inside a literal are compared one by one.
        QTest::newRow("a blank dropped from a string literal")
            << "printf(“%d ”,j)" << none << "printf(\"%d\",j)" << wrong;
        QTest::newRow("an ideographic space for a blank inside a string literal")
            << "printf(“%d ”,j)" << none << "printf(\"%d　\",j)" << wrong;
        QTest::newRow("a tab for a blank inside a string literal")
            << "printf(“%d ”,j)" << none << "printf(\"%d\t\",j)" << wrong;
        // The key has typographic quotes and the typed texts below have ASCII ones. The quotes
        // that open and close a literal fold, so each row differs from the key just in what its
        // name says, inside or outside the literal.
        const QString output = QStringLiteral("printf(“a=%d,b=%d”,a,b);");
        QTest::newRow("a full-width comma inside a string literal")
            << output << none << "printf(\"a=%d，b=%d\",a,b);" << wrong;
        QTest::newRow("a full-width letter inside a string literal")
            << output << none << "printf(\"ａ=%d,b=%d\",a,b);" << wrong;
        QTest::newRow("the ASCII twin of the full-width signs")
            << output << none << "printf(\"a=%d,b=%d\",a,b);" << right;
        QTest::newRow("full-width signs around a string literal")
            << output << none << "ｐｒｉｎｔｆ（\"a=%d,b=%d\"，ａ，ｂ）；" << right;
        // A full-width backslash starts no escape in C: "＼n" would print two characters instead of
        // a line break. Folding its width inside a literal would turn this wrong text into the
        // right one.
        QTest::newRow("a full-width backslash inside a string literal")
            << "printf(“\\n”)" << none << "printf(\"＼n\")" << wrong;
        QTest::newRow("a full-width backslash inside a character literal")
            << "putchar('\\n')" << none << "putchar('＼n')" << wrong;
        QTest::newRow("the end of a string with a full-width backslash") << "'\\0'" << none << "'＼0'" << wrong;
        QTest::newRow("the end of a string in ASCII") << "'\\0'" << none << "'\\0'" << right;
        QTest::newRow("full-width apostrophes around a character literal") << "'\\0'" << none << "＇\\0＇" << right;
        QTest::newRow("typographic apostrophes around a character literal") << "'\\0'" << none << "‘\\0’" << right;
        QTest::newRow("a literal opened by a typographic quote, closed by an ASCII one")
            << "printf(\"\\n\")" << none << "printf(“\\n\")" << right;
        // Within apostrophes the double quote is the character that is compared and not a sign
        // that opens a literal. It is therefore kept as typed, and ” does not pass for ".
        QTest::newRow("a typographic quote inside a character literal") << "c=='\"'" << none << "c=='”'" << wrong;
        QTest::newRow("a typographic apostrophe inside a string literal")
            << "puts(\"it's\")" << none << "puts(\"it’s\")" << wrong;
        QTest::newRow("a full-width quote escaped inside a string literal")
            << "puts(\"\\\"\")" << none << "puts(\"\\＂\")" << wrong;
        QTest::newRow("a blank inside the literal of a file name")
            << "“a1.dat”,“w+”" << none << "\" a1.dat\",\"w+\"" << wrong;
        QTest::newRow("a blank inside a mode") << "“rb”" << none << "“r b”" << wrong;
        QTest::newRow("a blank inside a character literal") << "c==' '" << none << "c==''" << wrong;
        QTest::newRow("blanks around a character literal") << "c==' '" << none << "c == ' '" << right;
        // The quote after the backslash does not close the literal, so the blank behind it is
        // still inside and counts. If the literal ended there, that blank would fold and the typed
        // text without it would be taken as right.
        QTest::newRow("an escaped quote does not end the string literal")
            << "puts(\"\\\" a\")" << none << "puts(\"\\\"a\")" << wrong;
        QTest::newRow("an escaped apostrophe does not end the character literal")
            << "c='\\'';d=' '" << none << "c='\\'';d=''" << wrong;
        // The double quote between the apostrophes opens no string. If it did, everything after it
        // would count as literal text, and the key's blanks around && would be missing from the
        // typed answer.
        QTest::newRow("a double quote as a character literal") << "c=='\"' && d==1" << none << "c=='\"'&&d==1" << right;
        // A key may end in the middle of a literal when the listing goes on after the blank. The
        // literal then runs to the end of the text, so its last blank counts, while in the next
        // row the blank before the bracket is outside it and folds.
        QTest::newRow("a literal left open keeps its blanks to the end")
            << "printf(\"%d " << none << "printf (\"%d" << wrong;
        QTest::newRow("a literal left open, blanks before it") << "printf(\"%d " << none << "printf (\"%d " << right;
        // Between < and > after #include the text is a name, and a blank would make it the name of
        // another file. Blanks around the directive itself fold, as the next row shows.
        QTest::newRow("a blank inside an included header name")
            << "#include<stdio.h>" << none << "#include < stdio.h>" << wrong;
        QTest::newRow("blanks around #include") << "#include<stdio.h>" << none << " # include  <stdio.h>" << right;
        QTest::newRow("a blank inside a header name alone") << "<stdio.h>" << none << "< stdio.h >" << wrong;
        QTest::newRow("a less-than sign is no header name") << "a<b" << none << "a < b" << right;
        // "<b.x>" has the look of a header name. It stands after an operand here, so both signs
        // compare and the blanks around them fold.
        QTest::newRow("angle signs around a member are no header name") << "a<b.x>c" << none << "a < b.x > c" << right;

        // An exact blank keeps every blank but those after it, which nothing reads and the screen does not
        // show; widths still fold. A blank before an input line is read (scanf's "a" matches no blank), and
        // no output of these programs begins with one.
        QTest::newRow("exact input line, commas typed in ASCII")
            << "a=1，b=2，c=3" << exact() << "a=1,b=2,c=3" << right;
        QTest::newRow("exact input line with a blank added") << "a=1，b=2，c=3" << exact() << "a=1, b=2, c=3" << wrong;
        // The blank at the front alone makes this wrong: a later row types blanks of every kind at
        // the end and is right.
        QTest::newRow("exact input line, blanks around it") << "a=1，b=2，c=3" << exact() << " a=1,b=2,c=3 " << wrong;
        QTest::newRow("exact input line, a blank before it") << "a=1，b=2，c=3" << exact() << " a=1,b=2,c=3" << wrong;
        QTest::newRow("exact input line, a tab before it") << "a=1，b=2，c=3" << exact() << "\ta=1,b=2,c=3" << wrong;
        QTest::newRow("exact input line, an ideographic space before it")
            << "a=1，b=2，c=3" << exact() << "　a=1，b=2，c=3" << wrong;
        QTest::newRow("exact input line, a line break before it")
            << "a=1，b=2，c=3" << exact() << "\r\na=1,b=2,c=3" << wrong;
        QTest::newRow("exact input line, blanks of every kind after it")
            << "a=1，b=2，c=3" << exact() << "a=1,b=2,c=3 \t　\r\n"
            << right;
        // A byte order mark is an unseen character and not a blank, so it is taken out before the
        // rule of the leading blank applies.
        QTest::newRow("exact input line, a byte order mark before it")
            << "a=1，b=2，c=3" << exact() << QStringLiteral("\uFEFFa=1,b=2,c=3") << right;
        QTest::newRow("exact output, a blank before it") << "10  11" << exact() << " 10  11" << wrong;
        QTest::newRow("exact output, an ideographic space before it") << "10  11" << exact() << "　10　　11" << wrong;
        QTest::newRow("exact output, blanks after it") << "10  11" << exact() << "10  11  " << right;
        QTest::newRow("exact output with its two blanks") << "10  11" << exact() << "10  11" << right;
        QTest::newRow("exact output with one blank") << "10  11" << exact() << "10 11" << wrong;
        QTest::newRow("exact output with three blanks") << "10  11" << exact() << "10   11" << wrong;
        QTest::newRow("exact output without blanks") << "10  11" << exact() << "1011" << wrong;
        QTest::newRow("exact output with ideographic spaces") << "10  11" << exact() << "10　　11" << right;
        // Even where blanks count, blanks alone are no answer, so the verdict is Unanswered and
        // not Wrong.
        QTest::newRow("exact blank of blanks alone") << "10  11" << exact() << "  " << Verdict::Unanswered;
        // Every kind of blank counts as one: a tab and a no-break space together make the two that
        // the key has, and the single tab of the next row makes one too few.
        QTest::newRow("exact output with a tab and a no-break space") << "10  11" << exact() << "10\t\u00A011" << right;
        QTest::newRow("exact output with one tab") << "10  11" << exact() << "10\t11" << wrong;
        // CR and LF together are one line break and so one blank. With the space after them that
        // makes two, as in the key; counted one by one they would make three.
        QTest::newRow("exact output with CR LF as one blank") << "10  11" << exact() << "10\r\n 11" << right;
        QTest::newRow("exact output with a line break after it") << "10  11" << exact() << "10  11\r\n" << right;

        // A statement that the listing ends with its own ";".
        QTest::newRow("one more semicolon") << "return j" << semicolonAfter() << "return j;" << right;
        QTest::newRow("one more semicolon after a blank") << "return j" << semicolonAfter() << "return j ;" << right;
        QTest::newRow("one more semicolon after an accepted answer")
            << "return j" << semicolonAfter({"return(j)"}) << "return(j);" << right;
        // At most one ";" is taken off. A second one would be an empty statement in the listing,
        // and the row for a key with no such mark refuses even the first.
        QTest::newRow("two more semicolons") << "return j" << semicolonAfter() << "return j;;" << wrong;
        QTest::newRow("a semicolon alone") << "return j" << semicolonAfter() << ";" << wrong;
        QTest::newRow("one more semicolon where the listing has none") << "return j" << none << "return j;" << wrong;

        // Conditions in any order, each in one of its forms, with or without brackets.
        const QString sides = QStringLiteral("(a+b>c)&&(a+c>b)&&(b+c>a)");
        // The key has brackets around its conditions and the lists of triangle() have none. It
        // must still be right against them, so the brackets come off before a part is looked up.
        QTest::newRow("conditions as expected") << sides << triangle() << sides << right;
        QTest::newRow("conditions in another order") << sides << triangle() << "b+c>a&&a+b>c&&a+c>b" << right;
        QTest::newRow("conditions in other forms") << sides << triangle() << "c<a+b && c+a>b && c+b>a" << right;
        // The pair around the whole comes off first, then the text is split at the && outside any
        // bracket, then each part loses its own pairs. That leaves a+b>c, a+c>b and c+b>a, a form
        // from each of the three lists.
        QTest::newRow("brackets around some conditions and the whole")
            << sides << triangle() << "((a+b>c)&&a+c>b&&((c+b>a)))" << right;
        // The brackets enclose b+c, which is an operand and not a condition, so they stay.
        // "(b+c)>a" is then looked up as written and is in no list.
        QTest::newRow("brackets that enclose no condition")
            << sides << triangle() << "(a+b>c)&&(a+c>b)&&(b+c)>a" << wrong;
        QTest::newRow("a condition twice") << sides << triangle() << "a+b>c&&a+b>c&&b+c>a" << wrong;
        QTest::newRow("a condition missing") << sides << triangle() << "a+b>c&&a+c>b" << wrong;
        QTest::newRow("a condition more") << sides << triangle() << "a+b>c&&a+c>b&&b+c>a&&a>0" << wrong;
        QTest::newRow("conditions joined by ||") << sides << triangle() << "a+b>c||a+c>b||b+c>a" << wrong;
        QTest::newRow("a blank inside &&") << sides << triangle() << "a+b>c& &a+c>b&&b+c>a" << wrong;
        QTest::newRow("a bracket left open") << sides << triangle() << "((a+b>c)&&a+c>b&&b+c>a" << wrong;
        QTest::newRow("a form that is not listed") << sides << triangle() << "a+b>=c&&a+c>b&&b+c>a" << wrong;

        // The whole key as the paper shows it is right, and so is any joining of right forms with 或; a joining
        // that holds a wrong one (a hedge) is wrong.
        QTest::newRow("whole text with alternatives") << "n/base或n/16" << none << "n/base或n/16" << right;
        // The key is cut at 或 into two forms and so is the typed text, and each typed part has to
        // be one of the forms. That makes the order free, and a form typed twice is right as well.
        QTest::newRow("alternatives the other way round") << "n/base或n/16" << none << "n/16 或 n/base" << right;
        QTest::newRow("one alternative twice") << "n/base或n/16" << none << "n/16或n/16" << right;
        // The accepted answers join the forms cut from the key, so one of each kind may be typed
        // together.
        QTest::newRow("an accepted answer joined to an alternative")
            << "n/base或n/16" << acceptedForms({"n/0x10"}) << "n/0x10或n/base" << right;
        QTest::newRow("a hedge with a wrong alternative") << "n/base或n/16" << none << "n/base或n/10" << wrong;
        QTest::newRow("a hedge, the wrong alternative first") << "n/base或n/16" << none << "n%base或n/16" << wrong;
        QTest::newRow("a hedge of a key without alternatives") << "t*10" << none << "t*10或t*100" << wrong;
        // The part after 或 is empty, and an empty part is no form. The text is wrong as a whole
        // although "t*10" alone would be right.
        QTest::newRow("a key joined to nothing") << "t*10" << none << "t*10或" << wrong;
        QTest::newRow("first alternative") << "n/base或n/16" << none << "n/base" << right;
        QTest::newRow("second alternative") << "n/base或n/16" << none << "n/16" << right;
        QTest::newRow("alternative without its blanks") << "struct st 或ex" << none << "struct st" << right;
        QTest::newRow("alternative typed with a blank") << "struct st 或ex" << none << " ex" << right;
        QTest::newRow("alternatives with blanks on both sides") << "1对多 或 1：N" << none << "1：N" << right;
        QTest::newRow("full-width alternative typed in ASCII") << "1对多 或 1：N" << none << "1:N" << right;
        // "甲（或乙）" is the other way a key writes two forms: the text before the bracket is one and
        // the text after 或 inside it the other. A piece that cuts through the bracket, such as
        // "一对多（", is neither.
        QTest::newRow("form before a bracketed alternative") << "一对多（或1:N）" << none << "一对多" << right;
        QTest::newRow("bracketed alternative") << "一对多（或1:N）" << none << "1:N" << right;
        QTest::newRow("bracketed alternative typed full-width") << "一对多（或1:N）" << none << "1：N" << right;
        QTest::newRow("whole text with a bracketed alternative")
            << "一对多（或1:N）" << none << "一对多（或1:N）" << right;
        QTest::newRow("a hedge in brackets") << "一对多（或1:N）" << none << "一对多（或多对一）" << wrong;
        QTest::newRow("ASCII brackets") << "x++(或++x)" << none << "++x" << right;
        QTest::newRow("a bracket of a bracketed alternative") << "一对多（或1:N）" << none << "一对多（" << wrong;
        QTest::newRow("part of an alternative") << "n/base或n/16" << none << "n" << wrong;
        // 或 parts two forms only with something on both sides of it. "按位或" ends with the character
        // and "或运算" begins with it, so each is one word; cutting them would make "按位" and "运算"
        // right answers.
        QTest::newRow("或 at the end of a word") << "按位或" << none << "按位" << wrong;
        QTest::newRow("或 at the start of a word") << "或运算" << none << "运算" << wrong;
        QTest::newRow("或 at the end of a word, blanks folded") << "按位或" << none << "按 位 或" << right;
        QTest::newRow("ASCII for typographic double quotes") << "printf(“\\n”)" << none << "printf(\"\\n\")" << right;
        QTest::newRow("typographic for ASCII double quotes") << "s=\"ab\"" << none << "s=“ab”" << right;
        QTest::newRow("apostrophes for typographic single quotes") << "c==‘a’" << none << "c=='a'" << right;
        // The shapes of a quote fold within one kind and not across the two kinds: 'a' is a
        // character and "a" a string in C.
        QTest::newRow("double quote for single quote") << "c=='a'" << none << "c==\"a\"" << wrong;
        QTest::newRow("quotes inside an alternative") << "“r”或“w”" << none << "\"w\"" << right;
        QTest::newRow("an accepted answer") << "t*10" << acceptedForms({"10*t"}) << "10*t" << right;
        QTest::newRow("the second accepted answer") << "n++;" << acceptedForms({"++n;", "n+=1;"}) << "n+=1;" << right;
        QTest::newRow("an accepted answer folded")
            << "“a1.dat”,“w+”" << acceptedForms({"\"a1.dat\",\"w\""}) << "“a1.dat” , “w”" << right;
        QTest::newRow("the expected answer beside accepted ones")
            << "t*10" << acceptedForms({"10*t"}) << "t * 10" << right;
        QTest::newRow("no accepted answer matches") << "t*10" << acceptedForms({"10*t"}) << "10*t+i" << wrong;
        // The accepted answer lists the same order with another separator. Nothing in these two
        // texts says that the order is free, so the swapped terms stay wrong.
        QTest::newRow("two terms in the other order")
            << "空间复杂度和时间复杂度" << acceptedForms({"空间复杂度、时间复杂度"}) << "时间复杂度和空间复杂度"
            << wrong;
        // An accepted answer is one form as it stands, and its 或 is part of the text. The key is
        // what gets cut into forms.
        QTest::newRow("an accepted answer is not split at 或")
            << "存储结构" << acceptedForms({"物理结构或存储方式"}) << "物理结构" << wrong;
        QTest::newRow("only blanks against an accepted answer")
            << "a" << acceptedForms({"b"}) << "  " << Verdict::Unanswered;

        // A worded answer may end with the full stop of a sentence.
        QTest::newRow("a worded answer with a full stop")
            << "数据库管理系统 或 DBMS" << none << "数据库管理系统。" << right;
        // One 。 comes off the end together with the blanks around it, and the rest must be a whole
        // form, here the accepted one with its brackets.
        QTest::newRow("an accepted worded answer with a full stop")
            << "数据库管理系统" << acceptedForms({"数据库管理系统（DBMS）"}) << "数据库管理系统（DBMS） 。 " << right;
        QTest::newRow("a wrong worded answer with a full stop") << "数据库管理系统" << none << "数据库系统。" << wrong;
        QTest::newRow("two full stops") << "数据库管理系统" << none << "数据库管理系统。。" << wrong;
        // Taking the full stop off leaves nothing, yet the box was not empty, so the verdict is
        // Wrong and not Unanswered.
        QTest::newRow("a full stop alone") << "数据库管理系统" << none << "。" << wrong;
        // The forms of this key are code and not words, so the full stop is a stray character in
        // it and is not taken off.
        QTest::newRow("a full stop after code") << "n/base或n/16" << none << "n/16。" << wrong;
    }

    void blank()
    {
        QFETCH(QString, expected);
        QFETCH(BlankMarking, marking);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        // No place, wording or run is passed, so the verdict rests on the texts and the marking
        // alone. The same pair of texts may get another verdict in codeBlank(), where the blank's
        // surroundings are known.
        QCOMPARE(judgeBlank(typed, expected, marking), verdict);
    }

    // A code blank in its place: the same C as a right form there is right, after the rewrites of the
    // canonical form and no others; a text that is no C there is marked by the folding. Each question is
    // the program line of blank 1.
    void codeBlank_data()
    {
        addCodeBlankColumns();
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        const BlankMarking none;
        // What stands around the blank decides how a text there is read. Here it is the left
        // operand of "+i", so "t*10" and "(t*10)" give the same tree, while a text of lower
        // precedence would take the i into itself.
        const QString sum = QStringLiteral("   {  t=____【1】____+i;  s+=t;  }");
        const QString copy = QStringLiteral("   while(____【1】____)  *s++=*t++;");
        const QString loop = QStringLiteral("   for(i=0;____【1】____;i++)");
        const QString returned = QStringLiteral("   } return___【1】___;");
        const QString assigned = QStringLiteral("   x=____【1】____;");
        const QString alone = QStringLiteral("      ____【1】____;");

        QTest::newRow("brackets around an operand") << sum << "t*10" << none << "(t*10)" << right;
        QTest::newRow("brackets around a whole condition") << copy << "p!=NULL" << none << "(p!=NULL)" << right;
        QTest::newRow("brackets around a whole returned value") << returned << "*s-*t" << none << "(*s-*t)" << right;
        QTest::newRow("brackets around both operands") << returned << "*s-*t" << none << "(*s)-(*t)" << right;
        QTest::newRow("brackets around one operand") << returned << "*s-*t" << none << "*s-(*t)" << right;
        QTest::newRow("brackets around a whole argument") << "   y1=fun(__【1】__);"
                                                          << "x+8" << none << "((x+8))" << right;
        // In its place the key reads x=a+b*2 and the typed text x=(a+b)*2. With a=1 and b=2 that
        // is 5 against 6, so brackets cannot be dropped without looking at what follows the blank.
        QTest::newRow("brackets around a sum that is no whole operand") << "   x=____【1】____*2;"
                                                                        << "a+b" << none << "(a+b)" << wrong;
        // With the brackets the comma becomes an operator, and sub would get one argument, the
        // value of &t. Brackets around each argument on its own change nothing, as the next row
        // expects.
        QTest::newRow("brackets that make two arguments one") << "   sub(___【1】__);"
                                                              << "&s,&t" << none << "(&s,&t)" << wrong;
        QTest::newRow("brackets around each argument") << "   sub(___【1】__);"
                                                       << "&s,&t" << none << "(&s),(&t)" << right;
        QTest::newRow("the brackets that while needs") << "   while____【1】____"
                                                       << "(!feof(fp))" << none << "( (!feof(fp)) )" << right;
        // The key brings its own brackets because the listing has none after while. Without them
        // the line is no C, so the rule that outer brackets may be left out does not hold here.
        QTest::newRow("while without its brackets") << "   while____【1】____"
                                                    << "(!feof(fp))" << none << "!feof(fp)" << wrong;

        QTest::newRow("a mirrored comparison") << copy << "p!=NULL" << none << "NULL!=p" << right;
        QTest::newRow("a mirrored comparison with a character") << copy << "*t!='\\0'" << none << "'\\0'!=*t" << right;
        QTest::newRow("a mirrored test of a for header") << loop << "i<10" << none << "10>i" << right;
        QTest::newRow("a sum the other way round") << "   b=____【1】____;"
                                                   << "i+1" << none << "1+i" << right;
        QTest::newRow("a product the other way round") << sum << "t*10" << none << "10*t" << right;
        QTest::newRow("a sum of elements the other way round")
            << "         c[i][j]=____【1】____;"
            << "a[i][j]+b[i][j]" << none << "b[i][j]+a[i][j]" << right;
        // The blank holds an operator and its right operand, while the left operand j stands in
        // the listing. The text can be read only together with j: "j>0" and "j>'\0'" compare with
        // the same value.
        QTest::newRow("a part of a comparison with a constant by value") << "   for(j=4;j__【1】__; j--)"
                                                                         << ">0" << none << ">'\\0'" << right;
        // && evaluates its left side first and stops when that is false. The key tests p before it
        // reads p->next; the swapped text would read through a null p. So && is not reordered the
        // way a sum is, while another bracketing that keeps the order is right.
        QTest::newRow("conditions in another order") << "   if(____【1】____)"
                                                     << "p&&p->next!=NULL" << none << "p->next!=NULL&&p" << wrong;
        QTest::newRow("conditions bracketed another way") << "   if(____【1】____)"
                                                          << "a>0&&b>0&&c>0" << none << "a>0&&(b>0&&c>0)" << right;
        QTest::newRow("a difference the other way round") << assigned << "10-t" << none << "t-10" << wrong;
        QTest::newRow("a quotient the other way round") << assigned << "a/b" << none << "b/a" << wrong;
        // Mirroring keeps both operands and turns the sign: a[i++]<b and b>a[i++] step i once and
        // compare the same two values. The next row swaps the sides and leaves the sign, which is
        // another comparison.
        QTest::newRow("a comparison with a step mirrored") << "   if(____【1】____)"
                                                           << "a[i++]<b" << none << "b>a[i++]" << right;
        QTest::newRow("a comparison with a step, its sides swapped") << "   if(____【1】____)"
                                                                     << "a[i++]<b" << none << "b<a[i++]" << wrong;
        QTest::newRow("a comparison with a call swapped") << "   if(____【1】____)"
                                                          << "feof(fp)==0" << none << "0==feof(fp)" << right;
        QTest::newRow("a comparison with a call, the other comparison")
            << "   if(____【1】____)"
            << "feof(fp)==0" << none << "0!=feof(fp)" << wrong;

        // C defines c[i] as *(c+i), so both are brought to one form. The rows below apply this to
        // *t with t[0], to a row of a two-dimensional array, and to p->next with (*p).next.
        QTest::newRow("an element as a pointer") << "      printf(“%c”,____【1】____);"
                                                 << "c[i]" << none << "*(c+i)" << right;
        QTest::newRow("the first element by index") << copy << "*t" << none << "t[0]" << right;
        QTest::newRow("a row's element as a pointer") << "   {  b[i][N-1]=____【1】____;  }"
                                                      << "a[0][i]" << none << "*(a[0]+i)" << right;
        QTest::newRow("a member through the pointed structure") << "   p=____【1】____;  }"
                                                                << "p->next" << none << "(*p).next" << right;
        // * binds tighter than +. For a t that points to "ax", *(t+1) is 'x' and *t+1 is 'a' plus
        // one, which is 'b'.
        QTest::newRow("the element after the first and the first plus one")
            << assigned << "*(t+1)" << none << "*t+1" << wrong;

        QTest::newRow("the null character in octal") << copy << "*t!='\\0'" << none << "*t!='\\000'" << right;
        QTest::newRow("zero for the null character") << copy << "*t!='\\0'" << none << "*t!=0" << right;
        // "\0" is an array that turns into a pointer, not the character 0, so reading constants by
        // value stops at string literals. The row after it compares two strings and keeps them as
        // written for the same reason.
        QTest::newRow("a string for a character") << "   s[i]=___【1】___;"
                                                  << "'\\0'" << none << "\"\\0\"" << wrong;
        QTest::newRow("a string literal read as written") << "   puts(____【1】____);"
                                                          << "\"\\0\"" << none << "\"\\000\"" << wrong;
        QTest::newRow("a blank added inside a string literal") << "   fp=fopen(“data.dat”,____【1】____);"
                                                               << "“rb”" << none << "\"r b\"" << wrong;

        // The right side of an assignment or an initializer reads a character or integer constant by its value
        // too; a suffix, a floating constant and a full-width backslash make another constant.
        const QString ended = QStringLiteral("   s[i]=___【1】___;");
        const QString halved = QStringLiteral("      n/=____【1】____;  }");
        const QString divided = QStringLiteral("      ___【1】___;");
        // The three digits, two digits and hexadecimal spellings all have the value 0, and so do 0
        // and 0x0. What is compared is the value and the type, which is why 0L in a row below is
        // another constant.
        QTest::newRow("the null character in hexadecimal") << ended << "'\\0'" << none << "'\\x0'" << right;
        QTest::newRow("the null character in two octal digits") << ended << "'\\0'" << none << "'\\00'" << right;
        QTest::newRow("zero in hexadecimal for the null character") << ended << "'\\0'" << none << "0x0" << right;
        QTest::newRow("zero for the null character stored") << ended << "'\\0'" << none << "0" << right;
        QTest::newRow("a full-width backslash in the null character") << ended << "'\\0'" << none << "'＼0'" << wrong;
        QTest::newRow("a long zero for the null character") << ended << "'\\0'" << none << "0L" << wrong;
        QTest::newRow("an octal divisor") << halved << "2" << none << "02" << right;
        QTest::newRow("a hexadecimal divisor") << halved << "2" << none << "0x2" << right;
        QTest::newRow("a character divisor") << halved << "2" << none << "'\\2'" << right;
        QTest::newRow("a long divisor") << halved << "2" << none << "2L" << wrong;
        QTest::newRow("a floating divisor for an integer") << halved << "2" << none << "2.0" << wrong;
        // '2' is the character with the code 50, not the value 2. The row before it has '\2',
        // whose value is 2 and which is right.
        QTest::newRow("another divisor") << halved << "2" << none << "'2'" << wrong;
        const BlankMarking statement = semicolonAfter();
        QTest::newRow("a statement dividing by an octal constant")
            << divided << "n/=10或n=n/10" << statement << "n/=012" << right;
        // 0xA is 10, and the ";" at the end is the one that the listing writes again. The other
        // bases are right and the suffix L and the point are not, as for a blank that holds the
        // divisor alone.
        QTest::newRow("a statement dividing by a hexadecimal constant")
            << divided << "n/=10或n=n/10" << statement << "n/=0xA;" << right;
        QTest::newRow("a statement dividing by a long constant")
            << divided << "n/=10或n=n/10" << statement << "n/=10L" << wrong;
        QTest::newRow("a statement dividing by a floating constant")
            << divided << "n/=10或n=n/10" << statement << "n/=10.0" << wrong;
        QTest::newRow("a character added by its code") << "   s+=___【1】___;"
                                                       << "'A'" << none << "65" << right;
        QTest::newRow("a shift by a character constant") << "   m<<=___【1】___;"
                                                         << "1" << none << "'\\1'" << right;
        QTest::newRow("a bit set by a hexadecimal constant") << "   m|=___【1】___;"
                                                             << "8" << none << "0x8" << right;
        const QString initialized = QStringLiteral("   int i,n=___【1】___;");
        // 012 is octal, 1 x 8 + 2 = 10, and the line feed of the next row has the code 10 in
        // ASCII. Both initialize n with the value of the key.
        QTest::newRow("an initializer in octal") << initialized << "10" << none << "012" << right;
        QTest::newRow("an initializer by a character's code") << initialized << "10" << none << "'\\n'" << right;
        QTest::newRow("a long initializer") << initialized << "10" << none << "10L" << wrong;
        QTest::newRow("a floating initializer for an integer") << initialized << "10" << none << "10.0" << wrong;
        QTest::newRow("a string assigned is read as written") << "   p=___【1】___;"
                                                              << "\"\\0\"" << none << "\"\\000\"" << wrong;

        // The value of the step is not used in a statement of its own, so ch++, ++ch, ch+=1 and
        // ch=ch+1 do the same. The index row below is the counterpart, where the value is used.
        QTest::newRow("a step written as x+=1") << alone << "ch++" << none << "ch+=1" << right;
        QTest::newRow("a step written as x=x+1") << alone << "ch++" << none << "ch=ch+1" << right;
        QTest::newRow("a step before its operand") << alone << "ch++" << none << "++ch" << right;
        QTest::newRow("a step in a statement of its own line") << "      __【1】__"
                                                               << "n++;" << none << "n=n+1;" << right;
        QTest::newRow("a step without its statement's ;") << "      __【1】__"
                                                          << "n++;" << none << "n++" << wrong;
        // Inside the brackets the value of the step counts. From i=0 the key writes a[1] and the
        // typed text a[0], so the two steps are not interchangeable there.
        QTest::newRow("a step inside an index") << "   a[____【1】____]=x;"
                                                << "++i" << none << "i++" << wrong;
        QTest::newRow("an assignment of plus one") << alone << "x+=1" << none << "x=+1" << wrong;
        QTest::newRow("a step with one ; more") << alone << "ch++" << semicolonAfter() << "ch+=1;" << right;
        QTest::newRow("a step with two ; more") << alone << "ch++" << semicolonAfter() << "ch+=1;;" << wrong;

        // Two rewrites work together: 0!=*t is mirrored to *t!=0, and 0 equals '\0' by value. The
        // result is the accepted form, so accepted answers are read as C like the key.
        QTest::newRow("an accepted form rewritten") << copy << "*t" << acceptedForms({"*t!='\\0'"}) << "0!=*t" << right;
        QTest::newRow("an alternative rewritten") << "   n=____【1】____;"
                                                  << "n/base或n/16" << none << "n/(16)" << right;
        QTest::newRow("a statement asked for in words") << "6.将以下程序写成三目运算表达式是__【1】__。"
                                                        << "max=(a>b)?a:b;" << none << "max=(b<a)?a:b;" << right;
        QTest::newRow("a statement in words with the ; of the text")
            << "8.应使用语句____【1】____;"
            << "p=(double *)malloc(sizeof(double))" << semicolonAfter() << "p=((double*)malloc(sizeof(double)))"
            << right;
        // The declaration of p stands in the words of the question and not in a listing. It is
        // needed to know that *p is a double, so that sizeof *p equals sizeof(double), while
        // sizeof(p) is the size of a pointer.
        const QString allocated =
            QStringLiteral("8.设有定义“double *p;”，则使p指向一个double型存储单元的语句是“____【1】____;”。");
        QTest::newRow("a statement in words, the size of what its pointer points to")
            << allocated << "p=(double *)malloc(sizeof(double))" << semicolonAfter() << "p=(double *)malloc(sizeof *p)"
            << right;
        QTest::newRow("a statement in words, the size of its pointer")
            << allocated << "p=(double *)malloc(sizeof(double))" << semicolonAfter() << "p=(double *)malloc(sizeof(p))"
            << wrong;
        // A block that holds one statement does what the statement does, so the braces fall away
        // and the statement inside is compared. The next row checks that the braces do not hide a
        // different one.
        QTest::newRow("a statement in a block of its own") << "   if(s[p]>s[k]) __【1】__"
                                                           << "k=p;" << none << "{k=p;}" << right;
        QTest::newRow("another statement in a block of its own") << "   if(s[p]>s[k]) __【1】__"
                                                                 << "k=p;" << none << "{k=s[p];}" << wrong;
        // "a=6" is printed text here, though it would also read as an assignment. The question
        // asks for an output, so no rewriting of C may apply, and the brackets make another text.
        QTest::newRow("an output in words") << "14.输出结果是__【1】__。"
                                            << "a=6" << none << "(a)=6" << wrong;

        // Each form of a key joined by 或 is a right form of its own, read as C in the blank's place; a blank
        // in words that the bank marks as an expression is read as an expression alone.
        const QString element =
            QStringLiteral("13.在不移动指针t的前提下，通过t引用数组元素a[3]的表达式是____【1】____。");
        const QString twoForms = QStringLiteral("t[3]或*(t+3)");
        QTest::newRow("an expression in words, its first form")
            << element << twoForms << expression() << "t[3]" << right;
        QTest::newRow("an expression in words, its second form with blanks")
            << element << twoForms << expression() << " * ( t + 3 ) " << right;
        QTest::newRow("an expression in words, the sum the other way round")
            << element << twoForms << expression() << "*(3+t)" << right;
        // 3[t] is *(3+t), the sum of the row before it with its sides changed. (t+3)[0] below
        // comes down to the same element, since adding 0 changes nothing.
        QTest::newRow("an expression in words, the index the other way round")
            << element << twoForms << expression() << "3[t]" << right;
        QTest::newRow("an expression in words, in brackets")
            << element << twoForms << expression() << "(*(t+3))" << right;
        QTest::newRow("an expression in words, its first form in brackets")
            << element << twoForms << expression() << "(t[3])" << right;
        QTest::newRow("an expression in words, the pointer indexed from its own place")
            << element << twoForms << expression() << "(t+3)[0]" << right;
        QTest::newRow("an expression in words, a constant by value")
            << element << twoForms << expression() << "t[03]" << right;
        QTest::newRow("an expression in words, the element after the first plus three")
            << element << twoForms << expression() << "*t+3" << wrong;
        // The assignment yields the same element but moves t, which the question rules out with
        // 不移动指针t. A step or an assignment inside the expression therefore never matches a form
        // without one.
        QTest::newRow("an expression in words, the pointer moved")
            << element << twoForms << expression() << "*(t+=3)" << wrong;
        QTest::newRow("an expression in words, the element's address")
            << element << twoForms << expression() << "t+3" << wrong;
        // The blank asks for an expression alone. A ";" makes a statement of it, and the comma of
        // the next row makes one expression out of both forms; neither is one of the forms.
        QTest::newRow("an expression in words, made a statement")
            << element << twoForms << expression() << "t[3];" << wrong;
        QTest::newRow("an expression in words, both forms")
            << element << twoForms << expression() << "t[3],*(t+3)" << wrong;
        QTest::newRow("an expression in words that the bank does not mark")
            << element << twoForms << none << "3[t]" << wrong;
        QTest::newRow("an exact blank") << "   x=____【1】____;"
                                        << "a+b" << exact() << "b+a" << wrong;
        // The blank stands in a declaration whose text before and after it is more than an
        // expression, yet a plain value is still matched by folding its blanks. The split number
        // in the next row stays wrong by the rule of the decimal point.
        QTest::newRow("a declaration, marked by the folding") << "   float x=___【1】___,y=1.1,z;"
                                                              << "6.6" << none << " 6.6 " << right;
        QTest::newRow("a number split in a declaration") << "   float x=___【1】___,y=1.1,z;"
                                                         << "6.6" << none << "6. 6" << wrong;
        QTest::newRow("an operator split in a place") << loop << "i<=9" << none << "i< =9" << wrong;
        QTest::newRow("another case in a place") << "   p=____【1】____;  }"
                                                 << "p->next" << none << "P->next" << wrong;
        QTest::newRow("a full-width sum in a place") << sum << "t*10" << none << "１０＊ｔ" << right;
        // The typed text closes the bracket of while itself and opens another for the listing to
        // close. A text has to be complete within its place, so one that reaches out of it is not
        // matched by what the whole line would then say.
        QTest::newRow("a text that goes past its place") << copy << "p!=NULL" << none << "p)&&(p!=NULL" << wrong;
    }

    // A blank in words, read with the words of its question (blank 1) and the small table above: the words
    // beside the blank, the forms of a table's answer, a unit, a second form in brackets, node letters; and
    // the blanks that ask for output or code, which keep to their own forms.
    void wordedBlank_data()
    {
        // There is no column for a marking, since every row is judged with a default one. What may
        // be typed beyond the key comes from the question's words and from wordedTable().
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;

        // The words right before or after the blank, repeated: a run of two characters or more, or one
        // character alone between the blank and a sign or a particle; never part of a word.
        const QString stored = QStringLiteral("2.数据的逻辑结构在计算机中的存放形式称为数据的____【1】____。");
        // The question has "数据的" right before the blank, so repeating it adds nothing, and what
        // follows it must be a right form by itself. "数据库的" of a later row is not what stands
        // there and is not taken off.
        QTest::newRow("the words before repeated") << stored << "存储结构"
                                                   << "数据的存储结构" << right;
        QTest::newRow("the words before with another form") << stored << "存储结构"
                                                            << "数据的物理结构" << right;
        QTest::newRow("a fuller form with the words before") << stored << "存储结构"
                                                             << "数据的物理存储结构" << right;
        QTest::newRow("the words before with a wrong answer") << stored << "存储结构"
                                                              << "数据的逻辑结构" << wrong;
        QTest::newRow("words that are not the question's") << stored << "存储结构"
                                                           << "数据库的存储结构" << wrong;
        const QString methods = QStringLiteral("3.测试方法主要有黑盒测试方法和____【1】____测试方法两类。");
        QTest::newRow("the words after repeated") << methods << "白盒"
                                                  << "白盒测试方法" << right;
        QTest::newRow("a part of the words after") << methods << "白盒"
                                                   << "白盒测试" << right;
        QTest::newRow("the words after with the other method") << methods << "白盒"
                                                               << "黑盒测试方法" << wrong;
        // Taking the question's words off leaves nothing. Repeating the words after the blank is
        // allowed beside an answer and is no answer itself.
        QTest::newRow("the words after alone") << methods << "白盒"
                                               << "测试方法" << wrong;
        QTest::newRow("one character of a word after") << methods << "白盒"
                                                       << "白盒测" << wrong;
        // Every piece of the question's words is whole words in its worded reading: no character that a 的
        // after it leaves alone ("据" of "数据的"), no end inside a word of the table ("和事" of "和事务型").
        QTest::newRow("a piece of a word before, the 的 after it folded") << stored << "存储结构"
                                                                          << "据存储结构" << wrong;
        QTest::newRow("a piece of a word before, with its 的") << stored << "存储结构"
                                                               << "据的存储结构" << wrong;
        // 事务型 is a word of the small table, which is what lets a cut inside it be seen. "和事" and
        // "和事务" both end before the word does, and only the whole "和事务型" may follow the answer.
        const QString flows = QStringLiteral("3.数据流的类型有____【1】____和事务型。");
        QTest::newRow("the words after cut inside a word of the table") << flows << "变换型"
                                                                        << "变换型和事" << wrong;
        QTest::newRow("the words after cut before a suffix of the word") << flows << "变换型"
                                                                         << "变换型和事务" << wrong;
        QTest::newRow("the whole words after") << flows << "变换型"
                                               << "变换型和事务型" << right;
        const QString shared = QStringLiteral("4.数据库的特点为数据的高____【1】____和低冗余性。");
        QTest::newRow("a character alone before") << shared << "共享性"
                                                  << "高共享性" << right;
        QTest::newRow("another character before") << shared << "共享性"
                                                  << "低共享性" << wrong;
        // "先进" is the key and the first character of 进后出. One character that goes on into a longer
        // word may not be repeated alone; the whole run of words, as in "先进后出", may.
        const QString stack = QStringLiteral("5.栈是____【1】____进后出的线性表。");
        QTest::newRow("a character that begins a word after") << stack << "先"
                                                              << "先进" << wrong;
        QTest::newRow("the whole word after") << stack << "先"
                                              << "先进后出" << right;

        // A 的 between two words changes nothing; one inside a number or a word makes another answer.
        QTest::newRow("a 的 between two words of a form") << stored << "存储结构"
                                                          << "存储的结构" << right;
        QTest::newRow("a 的 inside a word") << stored << "存储结构"
                                            << "存的储结构" << wrong;
        QTest::newRow("a 的 inside a word, the words before repeated") << stored << "存储结构"
                                                                       << "数据的存的储结构" << wrong;
        QTest::newRow("a 的 before the answer alone") << stored << "存储结构"
                                                      << "的存储结构" << wrong;
        QTest::newRow("a 的 after the answer") << stored << "存储结构"
                                               << "存储结构的" << wrong;
        // The key 29 is a number. If every 的 were simply dropped, "2的9" would read as 29, so the
        // particle is folded between words and not between digits.
        const QString substrings = QStringLiteral("3.S的子串的数目是____【1】____。");
        QTest::newRow("a 的 inside a number") << substrings << "29"
                                              << "2的9" << wrong;
        QTest::newRow("a 的 between a count and its unit") << substrings << "29"
                                                           << "29的个" << wrong;
        // A variant spelling is the word itself.
        QTest::newRow("a variant spelling") << stored << "存储结构"
                                            << "存贮结构" << right;
        QTest::newRow("a variant spelling, the words before repeated") << stored << "存储结构"
                                                                       << "数据的存贮结构" << right;
        QTest::newRow("a variant spelling of a wrong answer") << stored << "存储结构"
                                                              << "存贮空间" << wrong;

        // A count, with the unit it is asked in.
        const QString lines = QStringLiteral("16.以下程序运行后共输出____【1】____行。");
        // The unit stands right after the blank, so typing it again is no mistake. The number
        // before it must still be the key, and the unit must be the one asked for.
        QTest::newRow("a count with its unit after the blank") << lines << "4"
                                                               << "4行" << right;
        QTest::newRow("another count with the unit") << lines << "4"
                                                     << "5行" << wrong;
        QTest::newRow("a count with another unit") << lines << "4"
                                                   << "4个" << wrong;
        // No unit follows the blank here. The noun 元素个数 in the question names it, and the table
        // leads from 个数 to the measure word 个. A key that is a formula takes the unit just as a
        // number does.
        const QString moved = QStringLiteral("1.平均需要移动的元素个数为____【1】____。");
        QTest::newRow("a count with the unit its question names") << moved << "n/2"
                                                                  << "n/2个" << right;
        QTest::newRow("a count with a unit it is not asked in") << moved << "n/2"
                                                                << "n/2行" << wrong;
        QTest::newRow("another count with the named unit") << moved << "n/2"
                                                           << "n个" << wrong;
        // 个数 stands in this question as well, but the key is a term and not a count, so no measure
        // word may follow it.
        QTest::newRow("a unit after words") << QStringLiteral("5.它们的联系是____【1】____，个数不限。") << "一对多"
                                            << "一对多个" << wrong;
        // A count that the blank asks for, in Chinese numerals, with the unit or the unit's measure word.
        QTest::newRow("a count in Chinese numerals") << lines << "4"
                                                     << "四" << right;
        QTest::newRow("a count in Chinese numerals with its unit") << lines << "4"
                                                                   << "四行" << right;
        QTest::newRow("another count in Chinese numerals") << lines << "4"
                                                           << "五行" << wrong;
        QTest::newRow("a count in Chinese numerals with another unit") << lines << "4"
                                                                       << "四个" << wrong;
        // 二十九 is 2 x 10 + 9 = 29, and 个 comes from 数目 in the question. The next row names the two
        // digits without 十, which is not how the number is written.
        QTest::newRow("a count of tens in Chinese numerals") << substrings << "29"
                                                             << "二十九个" << right;
        QTest::newRow("digits in Chinese numerals one by one") << substrings << "29"
                                                               << "二九" << wrong;
        // Neither the text around the blank nor a noun names a unit here; the key brings it. The
        // number alone is then right, and with a unit it has to be the key's.
        const QString unlisted = QStringLiteral("16.以下程序运行后共输出____【1】____。");
        QTest::newRow("a key with its unit, the count alone") << unlisted << "4行"
                                                              << "4" << right;
        QTest::newRow("a key with its unit, in Chinese numerals") << unlisted << "4行"
                                                                  << "四行" << right;
        QTest::newRow("a key with its unit, another count") << unlisted << "4行"
                                                            << "5行" << wrong;
        // 字节数 names the unit whose words are 字节, 个字节 and 个, so "两个字节" and "2个" both fit. 位 is in
        // no entry of the table, and the number before it does not help.
        const QString bytes = QStringLiteral("11.字符串“A”在内存中占用的字节数为____【1】____。");
        QTest::newRow("a count of bytes in Chinese numerals") << bytes << "2"
                                                              << "两个字节" << right;
        QTest::newRow("a count with the measure word of its unit") << bytes << "2"
                                                                   << "2个" << right;
        QTest::newRow("another count of bytes") << bytes << "2"
                                                << "三个字节" << wrong;
        QTest::newRow("a count with a unit it is not asked in, in Chinese numerals") << bytes << "2"
                                                                                     << "两位" << wrong;
        // The question asks for a value and not for a count. Chinese numerals are read where
        // something is counted, so 一 does not stand for 1 here.
        QTest::newRow("a value in Chinese numerals") << QStringLiteral("7.表达式!a<b的值为____【1】____。") << "1"
                                                     << "一" << wrong;
        // The unit is the blank's: "____个数" counts numbers, not bytes, though 个 is also the measure word of 字节.
        const QString numbers = QStringLiteral("16.最后一行有____【1】____个数。");
        QTest::newRow("a count of numbers with its measure word") << numbers << "1"
                                                                  << "1个" << right;
        QTest::newRow("a count of numbers in Chinese numerals") << numbers << "1"
                                                                << "一个" << right;
        QTest::newRow("a count of numbers with the words after") << numbers << "1"
                                                                 << "1个数" << right;
        QTest::newRow("a count of numbers in bytes") << numbers << "1"
                                                     << "1个字节" << wrong;
        QTest::newRow("a count of numbers in bytes, in Chinese numerals") << numbers << "1"
                                                                          << "一字节" << wrong;
        // A malformed numeral is no number, whatever value a lax reading would give it.
        QTest::newRow("a unit of ten twice") << substrings << "29"
                                             << "三十十九" << wrong;
        // 十 after 十 has no digit of its own to multiply. Adding up the characters, 10 + 10 + 4, or
        // skipping one of them could give a number, so the order of the units is checked and the
        // text is refused.
        QTest::newRow("ten of ten") << lines << "4"
                                    << "十十四" << wrong;
        QTest::newRow("ten thousand with no count before it") << lines << "4"
                                                              << "万四" << wrong;
        // 一百零五 is 100 + 5, with 零 for the empty place of the tens. Without it, as in the next row,
        // 一百五 is not read as 105.
        QTest::newRow("a hundred with a gap") << lines << "105"
                                              << "一百零五行" << right;
        QTest::newRow("a hundred, its last digit without the gap") << lines << "105"
                                                                   << "一百五行" << wrong;
        // Ten may stand without a digit before it at the start of a number: 十二 is 10 + 2. In ten
        // thousand, two rows up in the list of malformed ones, the count before the unit may not
        // be missing.
        QTest::newRow("ten alone before its digit") << lines << "12"
                                                    << "十二行" << right;
        // A half as a teacher writes it.
        QTest::newRow("a half with the division sign") << moved << "n/2"
                                                       << "n÷2" << right;
        // A factor of 0.5 before or after n is n/2, as are the division sign and a fraction of 1
        // over 2. Whatever the spelling, the factor must be a half: 0.2n and 1/3*n are wrong.
        QTest::newRow("a half as a decimal coefficient") << moved << "n/2"
                                                         << "0.5n" << right;
        QTest::newRow("a half as a product") << moved << "n/2"
                                             << "n*0.5" << right;
        // The words give the divisor first: 二分之n is n over 2. With 三 in front it is n over 3, and
        // with (n+1) behind it is a half of another formula.
        QTest::newRow("a half in words") << moved << "n/2"
                                         << "二分之n" << right;
        QTest::newRow("a half as a product with the times sign") << moved << "n/2"
                                                                 << "n×0.5" << right;
        QTest::newRow("a half as a fraction before") << moved << "n/2"
                                                     << "(1/2)n" << right;
        // This is a formula in words and not C, where 1/2 would be 0 in whole numbers. It is read
        // as one half times n.
        QTest::newRow("a half as a fraction times n") << moved << "n/2"
                                                      << "1/2*n" << right;
        QTest::newRow("a third as a fraction times n") << moved << "n/2"
                                                       << "1/3*n" << wrong;
        QTest::newRow("a half of another formula") << moved << "n/2"
                                                   << "二分之(n+1)" << wrong;
        QTest::newRow("a half as a share before") << moved << "n/2"
                                                  << "二分之一n" << right;
        QTest::newRow("a half as a share of n") << moved << "n/2"
                                                << "n的二分之一" << right;
        QTest::newRow("half of n") << moved << "n/2"
                                   << "n的一半" << right;
        QTest::newRow("a third as a share of n") << moved << "n/2"
                                                 << "n的三分之一" << wrong;
        // 二分之二 is 2/2, so the text means n itself. The two numbers of the share have to be read;
        // knowing the denominator is not enough.
        QTest::newRow("two halves as a share") << moved << "n/2"
                                               << "二分之二n" << wrong;
        QTest::newRow("a half with its measure word") << moved << "n/2"
                                                      << "0.5n个" << right;
        QTest::newRow("a third with the division sign") << moved << "n/2"
                                                        << "n÷3" << wrong;
        QTest::newRow("a third in words") << moved << "n/2"
                                          << "三分之n" << wrong;
        QTest::newRow("a fifth as a decimal coefficient") << moved << "n/2"
                                                          << "0.2n" << wrong;
        // A half without the n is the plain number 1/2. The n of the key has to be said somewhere
        // in the text.
        QTest::newRow("a half of nothing") << moved << "n/2"
                                           << "二分之一" << wrong;
        QTest::newRow("the division the other way") << moved << "n/2"
                                                    << "2÷n" << wrong;
        // A count that is a formula, with the measure word of its unit.
        const QString compares = QStringLiteral("2.堆排序需要比较的次数为____【1】____。");
        // The table has "O(nlog2n)" and "nlog2n" as two forms of one answer, and 次数 in the
        // question allows 次. The measure word goes with the formula, which is a count; after the
        // bound in O(...) it is wrong.
        QTest::newRow("a formula with its measure word") << compares << "O(nlog2n)"
                                                         << "nlog2n次" << right;
        QTest::newRow("a bound with a measure word") << compares << "O(nlog2n)"
                                                     << "O(nlog2n)次" << wrong;
        QTest::newRow("a formula with another unit") << compares << "O(nlog2n)"
                                                     << "nlog2n行" << wrong;
        QTest::newRow("another formula with the measure word") << compares << "O(nlog2n)"
                                                               << "log2n次" << wrong;
        QTest::newRow("a measure word where no count is asked") << numbers << "1"
                                                                << "1次" << wrong;

        // A term without the 型, 模型 or 性 that the key adds to a word, where no 的 before the blank asks
        // for a noun.
        QTest::newRow("a model by its word")
            << QStringLiteral("2.用树形结构表示实体及其联系的数据模型称为__【1】__。") << "层次模型"
            << "层次" << right;
        QTest::newRow("a flow by its word") << flows << "变换型"
                                            << "变换" << right;
        // The noun 注释 follows the blank, so the term without 性 still qualifies it. Here the ending
        // adds nothing that the sentence does not already say.
        QTest::newRow("a kind by its word before the noun it qualifies")
            << QStringLiteral("2.程序中的注释一般分为____【1】____注释和功能性注释。") << "序言性"
            << "序言" << right;
        QTest::newRow("a model by its word before a count")
            << QStringLiteral("5.常见的数据模型有层次模型、网状模型和____【1】____三种。") << "关系模型"
            << "关系" << right;
        QTest::newRow("the other flow by its word") << flows << "变换型"
                                                    << "事务" << wrong;
        // What may be left out is an ending listed in the table, here 模型, and nothing more. 层 is a
        // piece of the word 层次 and names no model.
        QTest::newRow("a piece of the word")
            << QStringLiteral("2.用树形结构表示实体及其联系的数据模型称为__【1】__。") << "层次模型"
            << "层" << wrong;
        QTest::newRow("a kind by its word after a 的") << QStringLiteral("5.软件的____【1】____维护。") << "完善性"
                                                       << "完善" << wrong;
        // 参照完整性 does end in 性, but what would be left, 参照完整, is part of a longer term of which 完整性
        // is a word by itself. The ending cannot be taken from it.
        QTest::newRow("a word of a longer term without its 性")
            << QStringLiteral("4.包括实体完整性、___【1】___和自定义完整性。") << "参照完整性"
            << "参照完整" << wrong;

        // A character that the blank asks for, as C writes it or named.
        const QString character =
            QStringLiteral("11.若有定义char c='B';，则执行语句printf(“%c”,c+40);后输出的字符是____【1】____。");
        // B has the code 66 in ASCII, and 66 + 40 = 106 is j. The key is the bare character, while
        // the question's 输出的字符是 allows the quotes and the name 字符 in the rows below.
        QTest::newRow("a character as typed") << character << "j"
                                              << "j" << right;
        QTest::newRow("a character as C writes it") << character << "j"
                                                    << "'j'" << right;
        QTest::newRow("a character in typographic quotes") << character << "j"
                                                           << "‘j’" << right;
        QTest::newRow("a character named") << character << "j"
                                           << "字符j" << right;
        QTest::newRow("a character named as C writes it") << character << "j"
                                                          << "字符'j'" << right;
        QTest::newRow("a character of the other case") << character << "j"
                                                       << "'J'" << wrong;
        // Double quotes make a string of one character, which is not what the blank asks for. A
        // change of case is another character as well, though the table's abbreviations are free
        // in theirs.
        QTest::newRow("a character as a string") << character << "j"
                                                 << "\"j\"" << wrong;
        QTest::newRow("another character named") << character << "j"
                                                 << "字符k" << wrong;
        QTest::newRow("a character with a full stop") << character << "j"
                                                      << "'j'。" << right;
        // The key is the number 1 and the question speaks of a value. In quotes it would be the
        // character with the code 49, so the quotes are let pass only where a character is asked
        // for.
        QTest::newRow("a character where no character is asked")
            << QStringLiteral("7.表达式!a<b的值为____【1】____。") << "1"
            << "'1'" << wrong;
        QTest::newRow("a character that a clause asks for")
            << QStringLiteral("9.执行c=getchar();后输入A，则变量c中存放的字符为____【1】____。") << "A"
            << "'A'" << right;
        QTest::newRow("a count of the bytes of a string as a character")
            << QStringLiteral("11.字符串“A”在内存中占用的字节数为____【1】____。") << "2"
            << "'2'" << wrong;
        // The word 字符 is in the question, but in the clause before. The clause that holds the
        // blank asks for an ASCII code, a number, so the quotes make the answer wrong.
        QTest::newRow("a character named in another clause")
            << QStringLiteral("9.变量c存放的是一个字符，其ASCII码值为____【1】____。") << "7"
            << "'7'" << wrong;

        // A number may end with the full stop of the sentence it stands in, but not in a listing's line.
        const QString initial = QStringLiteral("{  int a=9,b=2;  float x=___【1】___,y=1.1,z;");
        // The blank stands in a line of a listing, where a 。 cannot be the end of a sentence. The
        // same number in a question in words, "1。" further down, is right.
        QTest::newRow("a number in code with a full stop") << initial << "6.6"
                                                           << "6.6。" << wrong;
        QTest::newRow("another number in code with a full stop") << initial << "6.6"
                                                                 << "6.06。" << wrong;
        QTest::newRow("a number in code with two full stops") << initial << "6.6"
                                                              << "6.6。。" << wrong;
        QTest::newRow("an expression in code with a full stop") << initial << "6.6"
                                                                << "6.6+0。" << wrong;

        // One answer alike in every question whose key is a form of it; the kind of thing after it.
        const QString relation = QStringLiteral("5.实体学校和实体教师之间的联系是____【1】____。");
        // The same answer of the table with another spelling in the key and other words around the
        // blank. The forms come from the table's pattern as soon as the key is one of them, so
        // neither key has to list them all.
        const QString relationOf = QStringLiteral("4.实体“项目主管”与实体“项目”的联系属于____【1】____的联系。");
        QTest::newRow("a relation with its kind") << relation << "一对多（或1:N）"
                                                  << "一对多联系" << right;
        QTest::newRow("a relation with its kind, 的 between") << relation << "一对多（或1:N）"
                                                              << "一对多的联系" << right;
        QTest::newRow("a relation with its kind, elsewhere") << relationOf << "1对多 或 1：N"
                                                             << "一对多联系" << right;
        QTest::newRow("another form of the relation, elsewhere") << relationOf << "1对多 或 1：N"
                                                                 << "1:N关系" << right;
        QTest::newRow("the other relation") << relation << "一对多（或1:N）"
                                            << "多对一" << wrong;
        QTest::newRow("the other relation, elsewhere") << relationOf << "1对多 或 1：N"
                                                       << "多对一的联系" << wrong;
        const QString operation = QStringLiteral("5.从关系中找出满足条件的元组的操作称为____【1】____。");
        QTest::newRow("an operation with its kind") << operation << "选择"
                                                    << "选择操作" << right;
        QTest::newRow("another operation with the kind") << operation << "选择"
                                                         << "投影操作" << wrong;
        // 操作 is the optional last part of the pattern "选择{运算|操作|}". Only that part may be left
        // out; the word before it is the answer.
        QTest::newRow("the kind alone") << operation << "选择"
                                        << "操作" << wrong;
        const QString schema = QStringLiteral("4.数据库系统的三级模式分别为____【1】____模式、内模式与外模式。");
        QTest::newRow("another form with the words after") << schema << "概念"
                                                           << "逻辑模式" << right;
        // The table has "逻辑模式" as a whole and the question writes 模式 after the blank. The typed 逻辑
        // is right because the two together make the form, just as the key 概念 does.
        QTest::newRow("another form with the words after added") << schema << "概念"
                                                                 << "逻辑" << right;
        // 存储模式 is a form in the table, but of the answer with 内模式. Being known to the table is not
        // enough: the form must belong to the same answer as the key.
        QTest::newRow("another schema") << schema << "概念"
                                        << "存储模式" << wrong;

        // A form that the question itself names is not the other name it asks for.
        const QString named = QStringLiteral("4.验证软件的功能的测试称为确认测试，又称为____【1】____。");
        QTest::newRow("the name that the question gives") << named << "有效性测试"
                                                          << "确认测试" << wrong;
        // The same key and the same typed text as in the row before, with the words that named it
        // gone from the question. This shows that the refusal there comes from the question and
        // not from the table.
        QTest::newRow("another name where the question gives none")
            << QStringLiteral("4.验证软件的功能的测试称为____【1】____。") << "有效性测试"
            << "确认测试" << right;
        // A word of a run of the question's words names nothing ("用指向结构体变量的指针" uses 指向 as a verb).
        const QString member = QStringLiteral("16.用指向结构体变量的指针p引用其成员时，还可以使用__【1】__运算符。");
        QTest::newRow("a name that the question uses as a verb") << member << "->"
                                                                 << "指向" << right;
        QTest::newRow("a name of the table, the words after repeated") << member << "->"
                                                                       << "指向运算符" << right;
        QTest::newRow("another operator named") << member << "->"
                                                << "成员" << wrong;
        // The question itself goes on with 又称为总体结构设计, so 总体 is given away. "概要设计" is then the one
        // name that is left, though the table's pattern "{概要|总体}设计{阶段|}" holds both.
        const QString design = QStringLiteral("3.软件设计分为两步，其中____【1】____设计又称为总体结构设计。");
        QTest::newRow("a name the question gives, with the words after") << design << "概要"
                                                                         << "总体设计" << wrong;
        QTest::newRow("the key with the words after") << design << "概要"
                                                      << "概要设计" << right;
        QTest::newRow("the key with a kind word after") << design << "概要"
                                                        << "概要的设计阶段" << right;
        // Whatever comes with it: a kind word of the table, 的, a bracket, a full stop.
        const struct {
            const char* name;
            const char* typed;
        } given[] = {
            {"a name the question gives, with a kind word", "总体设计阶段"},
            {"a name the question gives, with 的 and a kind word", "总体的设计阶段"},
            {"a name the question gives, the key in brackets after it", "总体设计阶段（概要）"},
            {"a name the question gives, with a kind word and a full stop", "总体设计阶段。"},
        };
        // Each typed text fits the pattern of the table once its trimmings are gone, so a check
        // for the question's own name that ran before the trimming would let it through. All of
        // them are expected wrong.
        for (const auto& form : given)
            QTest::newRow(form.name) << design << "概要" << form.typed << wrong;
        // In brackets after the key it is a gloss of the same answer, and stands in for none.
        QTest::newRow("a name the question gives, in brackets after the key") << design << "概要"
                                                                              << "概要设计（总体设计阶段）" << right;
        QTest::newRow("another answer in brackets after the key") << design << "概要"
                                                                  << "概要设计（详细设计）" << wrong;

        // Two named operations in either order; two terms whose order counts in theirs.
        const QString advantage = QStringLiteral("1.线性链表的主要优点是____【1】____。");
        QTest::newRow("two operations in the other order") << advantage << "便于插入和删除操作"
                                                           << "便于删除与插入" << right;
        QTest::newRow("one of the two operations") << advantage << "便于插入和删除操作"
                                                   << "便于插入" << wrong;
        QTest::newRow("another operation") << advantage << "便于插入和删除操作"
                                           << "便于查找和删除" << wrong;
        const QString measures = QStringLiteral("1.算法所需的存储空间和计算工作量，分别称为该算法的____【1】____。");
        QTest::newRow("two terms in their order") << measures << "空间复杂度和时间复杂度"
                                                  << "空间复杂度、时间复杂度" << right;
        // This answer joins its terms with + in the table, the one of the row before with &. 分别 in
        // the question ties each term to its own quantity, so the order is part of the answer.
        QTest::newRow("two terms in the other order") << measures << "空间复杂度和时间复杂度"
                                                      << "时间复杂度与空间复杂度" << wrong;

        // The arguments of the function that the question names.
        const QString compared = QStringLiteral("14.函数strcmp(s1,s2)的功能是____【1】____。");
        // The pattern's <1> and <2> are filled from strcmp(s1,s2) in the question, which gives
        // "s1和s2". The order is theirs, and other names are wrong.
        QTest::newRow("the arguments named") << compared << "比较两个字符串"
                                             << "比较s1和s2" << right;
        QTest::newRow("the arguments in the other order") << compared << "比较两个字符串"
                                                          << "比较s2和s1" << wrong;
        QTest::newRow("other arguments") << compared << "比较两个字符串"
                                         << "比较a和b" << wrong;
        // The question names the function without its arguments, so there is nothing to fill <1>
        // and <2> with and that half of the pattern matches no text.
        QTest::newRow("arguments where the question names none")
            << QStringLiteral("14.函数strcmp的功能是____【1】____。") << "比较两个字符串"
            << "比较s1和s2" << wrong;

        // A second right form in brackets; node letters with blanks between them.
        const QString system = QStringLiteral("4.实现数据管理功能的核心软件称为____【1】____。");
        // Both the text before the bracket and the one inside it are checked. They must be forms
        // of the one answer in either order, so a wrong name in front is not saved by a right
        // abbreviation behind it.
        QTest::newRow("a second form in brackets") << system << "数据库管理系统 或 DBMS"
                                                   << "数据库管理系统（DBMS）" << right;
        QTest::newRow("the forms the other way round") << system << "数据库管理系统 或 DBMS"
                                                       << "DBMS(数据库管理系统)" << right;
        QTest::newRow("a wrong form before the brackets") << system << "数据库管理系统 或 DBMS"
                                                          << "数据库系统（DBMS）" << wrong;
        QTest::newRow("a bracket left open") << system << "数据库管理系统 或 DBMS"
                                             << "数据库管理系统（" << wrong;
        QTest::newRow("its English name in brackets") << system << "数据库管理系统 或 DBMS"
                                                      << "数据库管理系统（Database Management System）" << right;
        QTest::newRow("its English name after another form") << system << "数据库管理系统 或 DBMS"
                                                             << "DBMS(database management system)" << right;
        QTest::newRow("an English name that is not its own") << system << "数据库管理系统 或 DBMS"
                                                             << "数据库管理系统（Database System）" << wrong;
        QTest::newRow("its English name after a wrong form") << system << "数据库管理系统 或 DBMS"
                                                             << "数据库系统（Database Management System）" << wrong;
        // The English name may stand for the answer without any Chinese. Case is free for it,
        // while a text with a word left out is another name.
        QTest::newRow("its English name alone") << system << "数据库管理系统 或 DBMS"
                                                << "Database Management System" << right;
        QTest::newRow("its English name alone in lower case") << system << "数据库管理系统 或 DBMS"
                                                              << "database management system" << right;
        QTest::newRow("an English name alone that is not its own") << system << "数据库管理系统 或 DBMS"
                                                                   << "Database System" << wrong;
        // The table knows DBMS as a form, so its case is free. This is not a rule for all Latin
        // letters: the row of the node letters below refuses lower case, since there each letter
        // names a node.
        QTest::newRow("an abbreviation in lower case") << system << "数据库管理系统 或 DBMS"
                                                       << "dbms" << right;
        QTest::newRow("an abbreviation in lower case in brackets") << system << "数据库管理系统 或 DBMS"
                                                                   << "数据库管理系统（dbms）" << right;
        QTest::newRow("an abbreviation in mixed case") << system << "数据库管理系统 或 DBMS"
                                                       << "DBms" << right;
        QTest::newRow("its English name in capitals") << system << "数据库管理系统 或 DBMS"
                                                      << "DATABASE MANAGEMENT SYSTEM" << right;
        QTest::newRow("another abbreviation in lower case") << system << "数据库管理系统 或 DBMS"
                                                            << "dbs" << wrong;
        QTest::newRow("node letters in lower case") << postorderQuestion() << "GDBFKCA"
                                                    << "gdbfkca" << wrong;
        // The whole key, or its forms joined by 或; a hedge is wrong.
        QTest::newRow("the whole key") << system << "数据库管理系统 或 DBMS"
                                       << "数据库管理系统 或 DBMS" << right;
        QTest::newRow("the key's forms the other way round") << system << "数据库管理系统 或 DBMS"
                                                             << "DBMS或数据库管理系统" << right;
        // Both parts are forms that the key does not spell this way, one by its case and one from
        // the English names. A text joined by 或 is thus checked part by part with the same rules
        // as a single answer.
        QTest::newRow("forms of the table joined") << system << "数据库管理系统 或 DBMS"
                                                   << "dbms或Database Management System" << right;
        QTest::newRow("a hedge of words") << system << "数据库管理系统 或 DBMS"
                                          << "数据库管理系统或数据库系统" << wrong;
        // 概念级 is in no pattern of the small table. It is right because the key lists it, so the
        // key's own forms count beside those of the table.
        QTest::newRow("the whole key of a schema") << schema << "概念 或 概念级"
                                                   << "概念 或 概念级" << right;
        QTest::newRow("a hedge of schemas") << schema << "概念 或 概念级"
                                            << "概念或外部级" << wrong;
        // The words after the blank repeated with the key ("模块化设计" for "____设计").
        const QString modular = QStringLiteral("2.结构化程序设计强调____【1】____设计。");
        QTest::newRow("the key with the word after") << modular << "模块化"
                                                     << "模块化设计" << right;
        // 设计 is taken off as the word after the blank and 模块 is left, which is not the key. 化 is
        // not among the table's endings, so it may not be dropped.
        QTest::newRow("a part of the key with the word after") << modular << "模块化"
                                                               << "模块设计" << wrong;
        const QString postorder = postorderQuestion();
        QTest::newRow("node letters apart") << postorder << "GDBFKCA"
                                            << "G D B F K C A" << right;
        // Every blank is dropped, wherever it falls between the letters, and the letters in their
        // order are then compared with the key. A reversed sequence or a missing letter is still
        // seen.
        QTest::newRow("node letters in groups") << postorder << "GDBFKCA"
                                                << "GD BF KCA" << right;
        QTest::newRow("node letters apart, the other way round") << postorder << "GDBFKCA"
                                                                 << "A C K F B D G" << wrong;
        QTest::newRow("node letters apart, one missing") << postorder << "GDBFKCA"
                                                         << "G D B F K C" << wrong;
        QTest::newRow("node letters with a full stop") << postorder << "GDBFKCA"
                                                       << "GDBFKCA。" << right;
        // The key ends with a bracket and not with a word, so the row makes sure that the full
        // stop is taken off after a formula in a sentence too.
        QTest::newRow("a complexity with a full stop")
            << QStringLiteral("2.堆排序需要比较的次数为____【1】____。") << "O(nlog2n)"
            << "O(nlog2n)。" << right;
        QTest::newRow("a value with a full stop") << QStringLiteral("7.表达式!a<b的值为____【1】____。") << "1"
                                                  << "1。" << right;

        // An output is marked as the program prints it, the sentence's full stop after it aside; code keeps to C;
        // an operator takes the word of its kind but no full stop.
        const QString output = QStringLiteral("6.以下程序运行后的输出结果是____【1】____。");
        QTest::newRow("an output with a full stop") << output << "88"
                                                    << "88。" << right;
        QTest::newRow("an output with two full stops") << output << "88"
                                                       << "88。。" << wrong;
        QTest::newRow("another output with a full stop") << output << "89"
                                                         << "88。" << wrong;
        QTest::newRow("an output of words with a full stop") << output << "能构成三角形"
                                                             << "能构成三角形。" << right;
        // The key ends with a 。 that the program prints. The text is first compared as typed, so
        // that the full stop is not taken for the sentence's; a second one is refused, and so is
        // the output without its own.
        QTest::newRow("an output that ends with its own full stop") << output << "好。"
                                                                    << "好。" << right;
        QTest::newRow("an output that ends with its own full stop, one more") << output << "好。"
                                                                              << "好。。" << wrong;
        QTest::newRow("an output that ends with its own full stop, without it") << output << "好。"
                                                                                << "好" << wrong;
        QTest::newRow("an output with the words before") << output << "88"
                                                         << "结果是88" << wrong;
        // In an output a blank is a printed character, so letters typed apart are another output.
        // The same blanks between the node letters of a tree fold, which is why the kind of
        // question has to be known first.
        QTest::newRow("an output of letters apart") << output << "ABC"
                                                    << "A B C" << wrong;
        // 结果 is in this question without a word for output before it, so the blank is an ordinary
        // one in words and takes the full stop of a sentence.
        QTest::newRow("a result in words that is no output")
            << QStringLiteral("5.显示其结果的模块称为____【1】____。") << "7"
            << "7。" << right;
        const QString include = QStringLiteral("11.应在程序开头写上的文件包含命令是____【1】____。");
        QTest::newRow("a preprocessor line with the full stop of the sentence") << include << "#include<stdio.h>"
                                                                                << "#include<stdio.h>。" << right;
        QTest::newRow("a preprocessor line with two full stops") << include << "#include<stdio.h>"
                                                                 << "#include<stdio.h>。。" << wrong;
        // The key has its own ";" and the 。 comes after it. With the wording at hand the full stop
        // is the sentence's and comes off, and the statement is compared whole.
        QTest::newRow("a statement with the full stop of the sentence")
            << QStringLiteral("8.若要动态分配一个存储单元，并使p指向它，应使用的语句是___【1】___。")
            << "p=(struct aa *)malloc(sizeof(struct aa));"
            << "p=(struct aa *)malloc(sizeof(struct aa));。" << right;
        QTest::newRow("a preprocessor line with the words before") << include << "#include<stdio.h>"
                                                                   << "命令是#include<stdio.h>" << wrong;
        // The word after the blank may be repeated, as in "->运算符". A full stop is not taken off
        // here: beside an operator made of signs it could be read as a sign itself.
        const QString arrow = QStringLiteral("16.还可以使用____【1】____运算符，写成更简洁的形式。");
        QTest::newRow("an operator with its kind") << arrow << "->"
                                                   << "->运算符" << right;
        QTest::newRow("another operator with the kind") << arrow << "->"
                                                        << ".运算符" << wrong;
        QTest::newRow("an operator with a full stop") << arrow << "->"
                                                      << "->。" << wrong;
        // The text after the blank is code and not words, so repeating it is no harmless echo. It
        // would put a second statement into the line.
        QTest::newRow("a code line with the words after") << "   x=____【1】____;  y=1;"
                                                          << "a+b"
                                                          << "a+b;y=1" << wrong;
    }

    void wordedBlank()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        // Static, so that the table is built once and serves every row. Wording gets its address,
        // so the table has to outlive each judgement that uses it.
        static const WordedTable table = wordedTable();
        const Wording wording{question, 1, &table};
        // The place and the wording are both made from the same question and the same blank
        // number, 1, and have to agree. The empty marking goes to placeOf() and to judgeBlank()
        // alike.
        QCOMPARE(judgeBlank(typed, expected, {}, placeOf(question, 1, expected, {}), wording), verdict);
    }

    // A blank whose bank names the points of its key: every point said, in any order, with connecting words and
    // separators between them, a phrase that says two at once; a point missing, a negation, a hedge or another term
    // makes the answer wrong. A blank without points has its key for its one point.
    void pointsOfABlank_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<BlankMarking>("marking");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        const QString advantage = QStringLiteral("1.线性链表的主要优点是____【1】____。");
        BlankMarking easy;
        // Three points, each with its own forms: the third is met by 便于, 方便 or 效率高. "插入和删除" says
        // the first two and not the third, so it is wrong, although the key's other words are all
        // there.
        easy.points = {{"插入"}, {"删除"}, {"{便于|方便}", "效率高"}};
        const struct {
            const char* typed;
            Verdict verdict;
        } easyForms[] = {
            {"便于插入和删除", right}, {"删除插入方便", right},      {"进行插入和删除操作时效率高", right},
            {"插入、删除方便", right}, {"方便插入/删除数据", right}, {"便于插入", wrong},
            {"插入和删除", wrong},     {"不便于插入和删除", wrong},  {"或许便于插入和删除", wrong},
            {"便于插入和查找", wrong}, {"、便于插入和删除", wrong},  {"便于插入和删除、", wrong},
        };
        // addRow formats the row's name as printf does, so the typed text becomes part of it and
        // each row can be told from the others in a report.
        for (const auto& form : easyForms)
            QTest::addRow("three points: %s", form.typed)
                << advantage << "便于插入和删除" << easy << form.typed << form.verdict;
        const QString joins = QStringLiteral("14.函数strcat(s1,s2)的作用是____【1】____。");
        BlankMarking joined;
        // The second point has a phrase as its other form, with the arguments of strcat(s1,s2) put
        // in: "s2连接到s1后面". The typed text holds 连接 for the first point and the whole phrase for
        // the second, so one run of words meets both.
        joined.points = {{"连接"}, {"两个字符串", "<2>连接到<1>{后面|}"}};
        QTest::newRow("a phrase that says both points")
            << joins << "连接两个字符串" << joined << "把s2连接到s1后面" << right;
        // strcat adds its second argument to the end of the first. With the names exchanged the
        // sentence still holds 连接, but the phrase of the second point no longer matches.
        QTest::newRow("the phrase with its arguments the other way")
            << joins << "连接两个字符串" << joined << "把s1连接到s2后面" << wrong;
        const QString numbers = QStringLiteral("16.最后一行有____【1】____个数。");
        // A marking without points makes the key the single point, and a separator may only part
        // two points. Saying the one point twice is therefore wrong, unlike a form repeated after
        // 或.
        QTest::newRow("a count twice, parted by a separator") << numbers << "1" << BlankMarking() << "1,1" << wrong;
        QTest::newRow("a count twice, parted by an enumeration comma")
            << numbers << "1" << BlankMarking() << "1、1" << wrong;
        const QString comments = QStringLiteral("2.程序中的注释一般分为____【1】____注释和功能性注释。");
        QTest::newRow("a 的 before the word that the answer qualifies")
            << comments << "序言性" << BlankMarking() << "序言性的" << right;
        // 性 stands in the question right after the blank, so a 的 would cut 封装性 in two. In the row
        // before, a whole noun follows and the 的 reads naturally.
        QTest::newRow("a 的 before the suffix that the question writes")
            << QStringLiteral("2.信息隐蔽是通过对象的____【1】____性来实现的。") << "封装" << BlankMarking() << "封装的"
            << wrong;
        const QString stored = QStringLiteral("2.数据的逻辑结构在计算机中的存放形式称为数据的____【1】____。");
        QTest::newRow("a gloss of the same term")
            << stored << "存储结构" << BlankMarking() << "存储结构（又称物理结构）" << right;
        QTest::newRow("a gloss of another term")
            << stored << "存储结构" << BlankMarking() << "存储结构（又称逻辑结构）" << wrong;
    }

    void pointsOfABlank()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(BlankMarking, marking);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        static const WordedTable table = wordedTable();
        // The marking goes to placeOf() and to judgeBlank(), so that the place is read under the
        // same rules as the text. No run is passed, so a form that could be settled only by
        // running it is not taken as right.
        QCOMPARE(
            judgeBlank(typed, expected, marking, placeOf(question, 1, expected, marking), Wording{question, 1, &table}),
            verdict);
    }

    // A blank typed exactly: an output whose spacing is the point takes the sentence's full stop after it, its
    // spacing still as typed; a keyboard line and a listing's output line take none.
    void fullStopAfterAnExactAnswer_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        // The printed text follows from the listing: 011 is octal 9 and ++x makes it 10, y++ still
        // prints 11, and the format has two blanks between them. Hence "10  11", whose two blanks
        // the rows below must keep.
        const QString output =
            QStringLiteral("7.以下程序运行后的输出结果是____【1】____。\r\nmain()\r\n{  int x=011,y=11;\r\n"
                           "   printf(“%d  %d\\n”,++x,y++);\r\n}");
        QTest::newRow("an exact output") << output << "10  11"
                                         << "10  11" << right;
        QTest::newRow("an exact output with a full stop") << output << "10  11"
                                                          << "10  11。" << right;
        QTest::newRow("an exact output with a full-width full stop and a blank after") << output << "10  11"
                                                                                       << "10  11。 " << right;
        // The full stop comes off, but what is left has one blank instead of two. Taking the
        // sentence's sign off must not loosen the rule of the exact blank.
        QTest::newRow("an exact output of other spacing with a full stop") << output << "10  11"
                                                                           << "10 11。" << wrong;
        QTest::newRow("an exact output with two full stops") << output << "10  11"
                                                             << "10  11。。" << wrong;
        // An ASCII point is not the sign that ends the question's sentence and could itself be
        // printed after a number, so it stays in the text.
        QTest::newRow("an exact output with a full stop typed as a point") << output << "10  11"
                                                                           << "10  11." << wrong;
        // The blank asks for what is typed at the keyboard, where scanf would meet every
        // character. The commas are expected in either width, but a 。 at the end is one character
        // too many.
        const QString input = QStringLiteral("6.有以下语句：\r\nscanf(“a=%d，b=%d”,&a,&b);\r\n"
                                             "从键盘输入数据的正确形式是____【1】____（不必写出回车符）。");
        QTest::newRow("a keyboard line") << input << "a=1，b=2"
                                         << "a=1,b=2" << right;
        QTest::newRow("a keyboard line with a full stop") << input << "a=1，b=2"
                                                          << "a=1,b=2。" << wrong;
        // The blank lies inside the string literal of printf, so anything typed there would be
        // printed. There is no sentence whose full stop it could be.
        const QString listing = QStringLiteral("10.请填空。\r\nmain()\r\n{  printf(“____【1】____”);\r\n}");
        QTest::newRow("a listing's output with a full stop") << listing << "ar=9  ar=11"
                                                             << "ar=9  ar=11。" << wrong;
    }

    void fullStopAfterAnExactAnswer()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        static const WordedTable table = wordedTable();
        const BlankMarking marking = exact();
        QCOMPARE(
            judgeBlank(typed, expected, marking, placeOf(question, 1, expected, marking), Wording{question, 1, &table}),
            verdict);
    }

    // Also the body of codeBlankByMeaning(), so it may rely on nothing but the five columns of
    // addCodeBlankColumns(). It passes neither a wording nor a run: a verdict here comes from the
    // place and the reading of C.
    void codeBlank()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(BlankMarking, marking);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QCOMPARE(judgeBlank(typed, expected, marking, placeOf(question, 1, expected, marking)), verdict);
    }

    // The rewrites that read C by value and by meaning, in questions whose listings declare the names: a
    // floating constant by its value, a negated comparison by the types of the listing, an address, a
    // statement's closing ";" and a declaration's first value. Each question holds blank 1; nothing is run.
    void codeBlankByMeaning_data()
    {
        addCodeBlankColumns();
        const auto right = Verdict::Right;
        const auto wrong = Verdict::Wrong;
        const BlankMarking none;

        const QString initial =
            QStringLiteral("9.请填入x的初值。\r\nmain()\r\n{  int a=9,b=2;  float x=___【1】___,y=1.1,z;\r\n}");
        QTest::newRow("an initial value with a trailing zero") << initial << "6.6" << none << "6.60" << right;
        // 0.66e1 is 0.66 times ten, so its value is the key's 6.6. The constants are compared by
        // value, and dropping a digit or the point, as in the rows below, gives 6.06 and 66.
        QTest::newRow("an initial value with a power of ten") << initial << "6.6" << none << "0.66e1" << right;
        QTest::newRow("an initial value in full-width digits") << initial << "6.6" << none << "６.６０" << right;
        // The suffix makes the constant a float, and 6.6 as a double is not the same number.
        // Nothing but a run could settle whether that matters, and none is given here; a row of
        // provedWrongWithoutARun_data() sends the same form to one.
        QTest::newRow("an initial value as a float, with no run") << initial << "6.6" << none << "6.6f" << wrong;
        QTest::newRow("an initial value with a digit left out") << initial << "6.6" << none << "6.06" << wrong;
        QTest::newRow("an initial value without its point") << initial << "6.6" << none << "66" << wrong;
        // The same pair of constants as two texts above, but the blank is exact, so no value is
        // read and the extra zero counts.
        QTest::newRow("an exact blank is not read by value") << "   x=____【1】____;"
                                                             << "6.6" << exact() << "6.60" << wrong;

        // The same question for several types. The type has to come out of the declaration in the
        // listing, since the condition alone does not say whether its sides are whole numbers.
        const auto sides = [](const QString& type) {
            return QStringLiteral("7.请填空。\r\nmain()\r\n{  %1 a,b,c;\r\n   if(____【1】____) printf(“yes\\n”);\r\n}")
                .arg(type);
        };
        QTest::newRow("whole sides negated") << sides("int") << "a+b>c" << none << "!(a+b<=c)" << right;
        // For floating sides the two are not the same: if a side is not a number, every ordering
        // comparison is false, so a+b>c is false while !(a+b<=c) is true. The pair == and != has
        // no such gap, which is why the row with !(a==b) is right.
        QTest::newRow("floating sides negated") << sides("float") << "a+b>c" << none << "!(a+b<=c)" << wrong;
        QTest::newRow("floating sides negated in its own brackets")
            << sides("double") << "a+b>c" << none << "(!(a+b<=c))" << wrong;
        QTest::newRow("floating sides unequal") << sides("float") << "a!=b" << none << "!(a==b)" << right;
        QTest::newRow("whole sides negated the other way") << sides("int") << "a+b>c" << none << "!(a+b<c)" << wrong;
        const QString reverse = QStringLiteral(
            "12.请填空。\r\nvoid reverse(char s[],int low,int high)\r\n{  char t;\r\n   if(___【1】__) return;\r\n}");
        // The types come from the header of the function here, not from a declaration in its body.
        // At most and less than are told apart as well: !(low<=high) is low>high and leaves out
        // the equal case.
        QTest::newRow("parameters negated") << reverse << "low>=high" << none << "!(low<high)" << right;
        QTest::newRow("parameters negated, at most") << reverse << "low>=high" << none << "!(low<=high)" << wrong;
        QTest::newRow("parameters negated, full-width") << reverse << "low>=high" << none << "！（low＜high）" << right;

        const QString pointer = QStringLiteral("18.请填空。\r\nmain()\r\n{  char s[21],*p;\r\n   p=___【1】___;\r\n}");
        // An array used as a value is the address of its first element, so s and &s[0] agree.
        // &s[1] is one element further.
        QTest::newRow("the first element's address") << pointer << "s" << none << "&s[0]" << right;
        QTest::newRow("the second element's address") << pointer << "s" << none << "&s[1]" << wrong;

        const QString loop = QStringLiteral("while(head!=NULL){n++;head=head->next;}");
        const QString count =
            QStringLiteral("8.以下函数中的if语句和do-while语句可以合写为一个while语句：__【1】__。\r\n"
                           "int count(struct node *head)\r\n{  int n=0;\r\n   return n; }");
        // The key ends with the brace of the loop, and a ";" after it is an empty statement that
        // does nothing. One is let pass without any mark in the bank, two are not.
        QTest::newRow("a statement in words with its closing ;") << count << loop << none << loop + ";" << right;
        QTest::newRow("a statement in words with a full-width closing ;")
            << count << loop << none << loop + "；" << right;
        QTest::newRow("a statement in words with two closing ;") << count << loop << none << loop + ";;" << wrong;
        // This slot passes no Wording, so nothing says that a sentence ends here and the 。 stays
        // in the text. In wordedBlank() a statement that is followed by the sentence's full stop
        // is right.
        QTest::newRow("a statement in words with a full stop after its ;")
            << count << loop << none << loop + ";。" << wrong;
        QTest::newRow("a statement in words, negated, with its closing ;")
            << count << loop << none << "while(!(head==NULL)){n++;head=head->next;};" << right;

        const QString swap =
            QStringLiteral("16.请填空。\r\nvoid sub(int *x,int *y)\r\n{__【1】__\r\n  z=*x;  *x=*y;  *y=z;\r\n}");
        // The listing sets z from *x before it reads it, so a first value changes nothing. The
        // name, the type and the number of variables must remain as in the key; long z or a second
        // variable is another declaration.
        QTest::newRow("a declaration with a first value") << swap << "int z;" << none << "int z=0;" << right;
        QTest::newRow("a declaration with a first value and blanks")
            << swap << "int z;" << none << "int z = 0 ;" << right;
        QTest::newRow("a declaration with a first value in full-width signs")
            << swap << "int z;" << none << "int z＝0；" << right;
        QTest::newRow("a declaration with a first value, without its ;")
            << swap << "int z;" << none << "int z=0" << wrong;
        QTest::newRow("a declaration of another type") << swap << "int z;" << none << "long z=0;" << wrong;
        QTest::newRow("a declaration of a second variable") << swap << "int z;" << none << "int z=0,w;" << wrong;
        QTest::newRow("a declaration of the names run together") << swap << "int z;" << none << "intz=0;" << wrong;
        const QString member =
            QStringLiteral("17.请填空。\r\nstruct stu\r\n{  int x;\r\n   ____【1】____\r\n   struct stu *next;  };");
        QTest::newRow("a member declared with blanks") << member << "float y;" << none << "float  y ;" << right;
        // A member of a structure takes no first value in C, so what is harmless for a variable in
        // a function is no valid text here. The place decides which of the two it is.
        QTest::newRow("a member with a first value") << member << "float y;" << none << "float y=0;" << wrong;

        // A parameter declared as an array is the pointer that C makes of it.
        const QString sum = QStringLiteral("17.请填空。\r\nstruct link {  int data;  struct link *next;  };\r\n"
                                           "int sum(__【1】__)\r\n{  int s=0;\r\n   return s;  }");
        const QString link = QStringLiteral("struct link *head");
        QTest::newRow("a parameter as written") << sum << link << none << "struct link*head" << right;
        // In a parameter list C turns an array into a pointer to its element, and a length in the
        // brackets has no effect. "struct link head[10]" thus declares the same as the key, while
        // "struct link *head[]" is a pointer to a pointer.
        QTest::newRow("a parameter written as an array") << sum << link << none << "struct link head[]" << right;
        QTest::newRow("a parameter written as an array of a length")
            << sum << link << none << "struct link head[10]" << right;
        QTest::newRow("a parameter written as an array of pointers")
            << sum << link << none << "struct link *head[]" << wrong;
        QTest::newRow("a parameter that is a structure") << sum << link << none << "struct link head" << wrong;
        QTest::newRow("a parameter with a first value") << sum << link << none << "struct link *head=0" << wrong;
    }

    // Qt finds the rows by the name of the slot, so this slot brings in codeBlankByMeaning_data()
    // and leaves the judging to codeBlank(), which fetches the same columns.
    void codeBlankByMeaning() { codeBlank(); }

    // What the reader proves of a form that neither matches a right form nor reads as the same C: a form that
    // reads an object of its function before anything has set it, one that prints or ends the program where no
    // right form does, is wrong and never run; a close form that does neither is left to the run. Each question
    // holds blank 1 in a function; `runs` says whether the form is run (and then taken, as the run says).
    void provedWrongWithoutARun_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("runs");
        // Puts the numbered line of the question and an #include before the lines of a listing, so
        // that each row's text holds just the function that matters.
        const auto program = [](const QString& lines) {
            return QStringLiteral("11.请填空。\r\n#include <stdio.h>\r\n%1").arg(lines);
        };
        // A sum that the blank sets before the loop adds to it.
        const QString sum =
            program("main()\r\n{  char str[80];  int i,s;\r\n   scanf(“%s”,str);  ____【1】____;\r\n"
                    "   for(i=0;str[i]!='\\0';i++)\r\n      s+=str[i]-'0';\r\n   printf(“%d\\n”,s);\r\n}");
        // At the blank neither s nor i has a value yet: s is set by the key and i by the loop
        // after it. Each form reads one of them first, even where the arithmetic would cancel it,
        // as in s-s or i*0, or where it goes through an address as in *&s.
        for (const char* typed : {"s-=s", "s=s-s", "s*=0", "s^=s", "s&=0", "s=s*0", "s=i-i", "s=str[0]-str[0]+i*0",
                                  "i=0,s=i+s-s", "s=(s=0)+s", "s=*&s*0", "s=(&s)[0]*0", "s=*(&s+0)*0", "s=0[&s]*0"})
            QTest::newRow(qPrintable(QStringLiteral("reads the sum: %1").arg(typed))) << sum << "s=0" << typed << false;
        // Here every object is set before it is read: str by the scanf before the blank, i and s
        // within the form itself. The comma operator finishes its left side first, so in
        // "s=0,s=s*1" the second assignment reads a set s.
        for (const char* typed : {"s=1-1", "s=i=0", "s=(i=0,i)", "s=*str-*str", "s=str[0]*0", "s=0,s=s*1", "i=0,s=i",
                                  "s=!str", "scanf(\"%d\",&s),s=0", "*&s=0", "scanf(\"%d\",&s),s=*&s*0"})
            QTest::newRow(qPrintable(QStringLiteral("reads what is set: %1").arg(typed)))
                << sum << "s=0" << typed << true;
        // A loop whose body reads what an earlier turn set, and a test that reads what the body sets later.
        const QString odd = program("main()\r\n{  int a=0,b,c=0,i;\r\n   for(i=0;i<=10;i+=2)\r\n   {  a+=i;\r\n"
                                    "      ____【1】____;\r\n      c+=b;\r\n   }\r\n   printf(“%d %d\\n”,a,c);\r\n}");
        // b has no first value in its declaration, and the blank is the statement that sets it. In
        // the first turn b-b therefore reads nothing that was written, though in later turns it
        // would.
        QTest::newRow("reads in the first turn what the turn sets") << odd << "b=i+1"
                                                                    << "b=b-b+i+1" << false;
        QTest::newRow("reads in the first turn what the turn sets, through its address") << odd << "b=i+1"
                                                                                         << "b=*&b-b+i+1" << false;
        // a has the first value 0 and the line above the blank adds to it, so reading it is sound.
        // The form differs from the key only in arithmetic that cancels, and that is left to the
        // run.
        QTest::newRow("reads what the loop sets before") << odd << "b=i+1"
                                                         << "b=a-a+i+1" << true;
        const QString units = program("main()\r\n{  int i,j;\r\n   for(i=0;____【1】____;i++)\r\n"
                                      "   {  j=i*10+6;\r\n      if(j%3!=0) continue;\r\n      printf(“%d ”,j);\r\n"
                                      "   }\r\n}");
        // The test of a for loop is evaluated before the body runs for the first time, and j gets
        // its value in the body. i in the next row is set by the loop's first part, which runs
        // before the test.
        QTest::newRow("a test that reads what the body sets") << units << "i<10"
                                                              << "i<10+j-j" << false;
        QTest::newRow("a test that reads what the loop's start sets") << units << "i<10"
                                                                      << "i<10+i-i" << true;
        // Paths: a branch that sets it on one side alone, a loop that may not turn, a declaration in a block,
        // the address passed to scanf, a static object, a parameter, an element of an array set as a whole.
        const QString paths =
            program("int f(int n)\r\n{  int x,y,k;  static int z;  int a[3];\r\n   if(n>0) x=1; else y=1;\r\n"
                    "   while(n>5) { k=n; n--; }\r\n   scanf(“%d”,&y);\r\n   a[n%3]=0;\r\n"
                    "   return ____【1】____;\r\n}");
        QTest::newRow("set on one side of an if") << paths << "n"
                                                  << "n+x-x" << false;
        // For n of 5 or less the loop does not turn once and k stays unset. Being set in a body
        // that may be skipped is not enough.
        QTest::newRow("set in a loop that may not turn") << paths << "n"
                                                         << "n+k-k" << false;
        QTest::newRow("set by scanf through its address") << paths << "n"
                                                          << "n+y-y" << true;
        QTest::newRow("a static object") << paths << "n"
                                         << "n+z-z" << true;
        QTest::newRow("a parameter") << paths << "n"
                                     << "n-n+n" << true;
        // Which element a[n%3]=0 writes is not known without n. The array counts as set as a whole
        // after such a write, so the form is not proved wrong and goes on to the run.
        QTest::newRow("an element of an array written") << paths << "n"
                                                        << "n+a[0]-a[0]" << true;
        const QString branches =
            program("int g(int n)\r\n{  int x,i;\r\n   if(n>0) x=1; else x=2;\r\n   for(;;) { i=n; break; }\r\n"
                    "   switch(n) { case 1: n=x; break; default: return 0; }\r\n   return ____【1】____;\r\n}");
        QTest::newRow("set on both sides of an if") << branches << "n"
                                                    << "n+x-x" << true;
        // for(;;) has no test that could skip its body, so i is set by the time the break leaves
        // it. x is set as well, since each branch of the if writes it; the switch reaches the
        // return at the end only through its case 1.
        QTest::newRow("set in an endless loop before its break") << branches << "n"
                                                                 << "n+i-i" << true;
        const QString block = program("int h(int n)\r\n{  int i;\r\n   for(i=0;i<n;i++)\r\n   {  int t;\r\n"
                                      "      ____【1】____;\r\n      t=i;  }\r\n   return i;\r\n}");
        // t is declared inside the loop's block, so each turn has a new object without a value.
        // The t=i at the end of the turn before does not count, although it stands in the same
        // loop.
        QTest::newRow("a declaration of the block, each turn anew") << block << "n++"
                                                                    << "n+=t-t+1" << false;

        // Where the right form declares one object, a second declarator is wrong, and so is a first value that its
        // type does not hold; an empty statement may follow a declaration where statements may stand.
        const QString swap =
            QStringLiteral("16.请填空。\r\nvoid sub(int *x,int *y)\r\n{__【1】__\r\n  z=*x;  *x=*y;  *y=z;\r\n}");
        // The last four give z a value outside a 32-bit int, which ends at 2147483647 and begins
        // at -2147483648; 2147483648 is just one too many. The others declare a second object
        // beside z.
        for (const char* typed : {"int z,w;", "int z,*w;", "int z,w[1<<30];", "int w,z;", "int z=1e99;",
                                  "int z=2147483648;", "int z=3e9;", "int z=-2147483649;"})
            QTest::newRow(qPrintable(QStringLiteral("declares otherwise: %1").arg(typed)))
                << swap << "int z;" << typed << false;
        // The largest int still fits, the extra ";" is an empty statement, and *x is a value that
        // is already set at that point. None of this is proved wrong, so each form is run.
        for (const char* typed : {"int z;;", "int z=*x;", "int z=2147483647;;"})
            QTest::newRow(qPrintable(QStringLiteral("declares one int: %1").arg(typed)))
                << swap << "int z;" << typed << true;
        const QString initial =
            QStringLiteral("9.请填入x的初值。\r\nmain()\r\n{  int a=9,b=2;  float x=___【1】___,y=1.1,z;\r\n"
                           "   z=a/2+b*x/y+1/2;\r\n}");
        QTest::newRow("a first value with a declarator after it") << initial << "6.6"
                                                                  << "6.6,w" << false;
        QTest::newRow("a first value with a declarator and its value after it") << initial << "6.6"
                                                                                << "6.6,w=1" << false;
        // The form that codeBlankByMeaning_data() refuses without a run. Here it is close enough
        // to be tried, and the outcome of the run decides.
        QTest::newRow("a first value as a float") << initial << "6.6"
                                                  << "6.6f" << true;

        // A qualifier that the right form's type does not have, and a declarator more.
        const QString members = QStringLiteral("17.请填空。\r\nstruct stu\r\n{  int x;\r\n   float y;\r\n"
                                               "   ____【1】____next;  };");
        // The listing goes on with "next;" after the blank. A text that ends in ",*" thus declares
        // two members, and one with const or volatile declares a member of another type, whatever
        // a run of the program would print.
        for (const char* typed : {"const struct stu *", "struct stu const *", "volatile struct stu *",
                                  "struct stu *const ", "struct stu *prev,*", "struct stu *next,*"})
            QTest::newRow(qPrintable(QStringLiteral("declares another member: %1").arg(typed)))
                << members << "struct stu *" << typed << false;
        const QString member =
            QStringLiteral("17.请填空。\r\nstruct stu\r\n{  int x;\r\n   ____【1】____\r\n   struct stu *next;  };");
        for (const char* typed : {"const float y;", "float const y;", "volatile float y;"})
            QTest::newRow(qPrintable(QStringLiteral("declares a member of another type: %1").arg(typed)))
                << member << "float y;" << typed << false;
        const QString parameter = QStringLiteral("17.请填空。\r\nstruct link {  int data;  struct link *next;  };\r\n"
                                                 "int sum(__【1】__)\r\n{  int s=0;\r\n   return s;  }");
        for (const char* typed : {"const struct link *head", "struct link *const head", "struct link *head,int n"})
            QTest::newRow(qPrintable(QStringLiteral("declares another parameter: %1").arg(typed)))
                << parameter << "struct link *head" << typed << false;
        // register concerns how the parameter is stored and leaves its type as it is, so the form
        // is not refused on sight as const is.
        QTest::newRow("a parameter of the storage class register") << parameter << "struct link *head"
                                                                   << "register struct link *head" << true;

        // An allocation of another size than the question asks for.
        const QString allocation =
            QStringLiteral("7.设有定义double *p;，若要使p指向一个double型的动态存储单元，应使用语句____【1】____;");
        const QString key = QStringLiteral("p=(double *)malloc(sizeof(double))");
        // With a double of 8 bytes these ask for 80, 16, 9, 16, 16, 16, 8, 16 and 16 bytes.
        // malloc(8) comes to the same number there, but it is a bare constant that says nothing of
        // a double and is refused as well.
        for (const char* typed :
             {"p=(double *)malloc(10*sizeof(double))", "p=(double *)malloc(sizeof(double)*2)",
              "p=(double *)malloc(sizeof(double)+1)", "p=(double *)malloc(sizeof(*p)*2)",
              "p=(double *)malloc(sizeof(double[2]))", "p=(double *)calloc(2,sizeof(double))", "p=malloc(8)",
              "p=(double *)malloc(sizeof(double)<<1)", "p=(double *)malloc(4*sizeof(double)/2)"})
            QTest::newRow(qPrintable(QStringLiteral("allocates another size: %1").arg(typed)))
                << allocation << key << typed << false;
        // These are not proved to be another size. Some come back to that of one double, such as
        // 2*sizeof(double)/2 with 2 x 8 / 2 = 8, and n*sizeof(double) depends on an n that the
        // question does not give. All are handed to the run.
        for (const char* typed : {"p=(double *)malloc(sizeof(double[1]))", "p=(double *)malloc(1*sizeof(double))",
                                  "p=(double *)calloc(1,sizeof(double))", "p=(double *)malloc(sizeof(double)*(2-1))",
                                  "p=(double *)malloc(sizeof(double)+sizeof(double)-sizeof(double))",
                                  "p=(double *)malloc(2*sizeof(double)/2)", "p=(double *)malloc(3*sizeof(double)/2)",
                                  "p=(double *)malloc(n*sizeof(double))"})
            QTest::newRow(qPrintable(QStringLiteral("a size that the run decides: %1").arg(typed)))
                << allocation << key << typed << true;

        // A form that prints or ends the program where the blank does neither.
        for (const char* typed : {"s=0,printf(\"\")", "s=0,puts(\"\")", "s=0,putchar(0)", "s=0,fprintf(stderr,\"x\")",
                                  "s=0,fputs(\"\",stdout)", "s=0,exit(0)", "s=0,abort()", "s=0;return 0",
                                  "s=0,(*printf)(\"\")", "s=0;if(!str[0])exit(1)"})
            QTest::newRow(qPrintable(QStringLiteral("prints or ends: %1").arg(typed)))
                << sum << "s=0" << typed << false;
        // sprintf writes into an array, fflush prints nothing new, the output to stdin is not the
        // program's, and putchar without brackets is not called. The form may name a printing
        // function; what counts is whether it prints.
        for (const char* typed :
             {"s=0,sprintf(str,\"%d\",0)", "s=0,fflush(stdout)", "s=0,fputc('x',stdin)", "s=0,putchar"})
            QTest::newRow(qPrintable(QStringLiteral("neither prints nor ends: %1").arg(typed)))
                << sum << "s=0" << typed << true;
        const QString line = program("main()\r\n{  int i;\r\n   for(i=0;i<3;i++)\r\n      ____【1】____;\r\n}");
        // The key prints in this blank, so printing by another function proves nothing and the
        // form is run. Ending the program is still something the key does not do, as the next row
        // expects.
        QTest::newRow("prints where the key prints") << line << "printf(\"%d\",i)"
                                                     << "putchar('0'+i)" << true;
        QTest::newRow("ends where the key prints") << line << "printf(\"%d\",i)"
                                                   << "exit(0)" << true;
        const QString function = program("int f(int n)\r\n{  if(n<0)\r\n      ____【1】____;\r\n   return n;\r\n}");
        // A return ends the program in main but only the call in f. The same statement was refused
        // in the blank of main above.
        QTest::newRow("returns from a function that is no main") << function << "n=-n"
                                                                 << "return -n" << true;
    }

    void provedWrongWithoutARun()
    {
        QFETCH(QString, question);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, runs);
        QStringList ran;
        const FormRun run = [&](const QString& form, const QString&) {
            ran << form;
            return blank_run::Outcome::SameAsKey;
        };
        BlankMarking marking;
        // The mark is read off the question, as a bank would give it: the text goes on with ";"
        // right after the blank. The search wants four underscores on both sides, so a new row
        // whose listing ends the statement has to write the blank that way.
        marking.semicolonAfter = question.contains(QStringLiteral("____【1】____;"));
        const Verdict verdict = judgeBlank(typed, expected, marking, placeOf(question, 1, expected, marking), {}, run);
        // The two checks belong together. A form that is refused only after a run, or one that is
        // taken without any, would give a plausible verdict by the wrong way, and the first check
        // catches both.
        QCOMPARE(!ran.isEmpty(), runs);
        QCOMPARE(verdict, runs ? Verdict::Right : Verdict::Wrong);
    }

    // The chosen bubble by its place in the row: 1 "[A]" to 4 "[D]", 0 for none.
    void choice_data()
    {
        QTest::addColumn<int>("bubble");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("[A] for A") << 1 << "A" << Verdict::Right;
        QTest::newRow("[C] for C") << 3 << "C" << Verdict::Right;
        QTest::newRow("[D] for D") << 4 << "D" << Verdict::Right;
        QTest::newRow("[A] for C") << 1 << "C" << Verdict::Wrong;
        QTest::newRow("[D] for C") << 4 << "C" << Verdict::Wrong;
        // A place outside 1 to 4 is no bubble at all, so both 0 and 5 count as not answered and
        // not as a wrong choice.
        QTest::newRow("none for C") << 0 << "C" << Verdict::Unanswered;
        QTest::newRow("no bubble of the row for C") << 5 << "C" << Verdict::Unanswered;
        // A paper that did not load has no keys: a chosen bubble is wrong, never right.
        QTest::newRow("[A] without a key") << 1 << "" << Verdict::Wrong;
        // The key is compared as it stands, without folding its case, so a bank that wrote "a"
        // would leave every choice wrong.
        QTest::newRow("[A] for a lower-case key") << 1 << "a" << Verdict::Wrong;
    }

    void choice()
    {
        QFETCH(int, bubble);
        QFETCH(QString, key);
        QFETCH(Verdict, verdict);
        QCOMPARE(judgeChoice(bubble, key), verdict);
    }

    void scoreIsOnAHundred_data()
    {
        QTest::addColumn<QList<int>>("rightItems");
        QTest::addColumn<int>("score");
        QList<int> all;
        for (int item = 1; item <= 70; ++item)
            all << item;
        // The rows below give the parts of the 100 points: 1 for each choice from (1) to (40), 2
        // for each from (41) to (50) and 2 for each blank, item 51 to 70. That makes 40 + 20 + 40
        // = 100. The rows take the first and last item of each part, where a shifted limit would
        // show.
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
        // Every item is added once, the wrong ones too, so that total() is 70 in each row and the
        // score can be seen to come from the right items alone.
        for (int item = 1; item <= 70; ++item)
            tally.add(item, rightItems.contains(item) ? Verdict::Right : Verdict::Wrong);
        QCOMPARE(tally.score, score);
        QCOMPARE(tally.right, int(rightItems.size()));
        QCOMPARE(tally.total(), 70);
    }

    void accuracyIsCutNotRounded_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << " 0%";
        QTest::newRow("one") << 1 << " 1%";
        QTest::newRow("half") << 35 << " 50%";
        // 60 of 70 is 85.71 percent and 69 of 70 is 98.57: rounding would give 86 and 99. Cut, a
        // paper shows 100% only when every item is right. The text begins with a blank in each
        // row, which is part of what is compared.
        QTest::newRow("sixty") << 60 << " 85%";
        QTest::newRow("all but one") << 69 << " 98%";
        QTest::newRow("all") << 70 << " 100%";
    }

    void accuracyIsCutNotRounded()
    {
        QFETCH(int, right);
        QFETCH(QString, text);
        Tally tally;
        // The items that are not right are added as Unanswered here and still count in the whole:
        // 35 right ones give 50% because they are divided by 70 and not by the number of answered
        // items.
        for (int item = 1; item <= 70; ++item)
            tally.add(item, item <= right ? Verdict::Right : Verdict::Unanswered);
        QCOMPARE(accuracyText(tally.accuracyPercent()), text);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc makes for it has to be
// included here, after the class; without the line below, the slots could not be found and the
// class would not link.
EXAM_TEST(PaperScoringTest)
#include "tst_paper_scoring.moc"
