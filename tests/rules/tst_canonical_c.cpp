// The reader of C and its canonical form: which texts are the same C and which are not, what it does not
// read, and the place of a blank in its line.
#include "CoreTestSupport.h"

#include "rules/CanonicalC.h"

using namespace canonical_c;

// Checks the reader of C by its results: two texts count as the same C when their canonical forms
// are equal strings, and a text that is not read gives no form at all. The first table pairs texts
// that must or must not meet in one form, the second holds texts that must be refused, and a
// further test sets the limits of depth and length. The last table goes a step earlier, to
// slotAround, which turns the line on both sides of a blank into a grammar and the tokens that
// belong with the answer. That Slot is what canonicalIn reads a text in; here the pairs are read
// in one with nothing around it. The metatype lets Grammar be a column of a table.
Q_DECLARE_METATYPE(canonical_c::Grammar)

namespace {

// A text read alone, as a statement asked for in words is read: statements, else one expression.
std::optional<QString> alone(const QString& text)
{
    // The parts before and after the blank are left as they start out, so the text is read with no
    // line around it.
    Slot slot;
    slot.grammar = Grammar::StatementsOrExpression;
    return canonicalIn(slot, text);
}

// Wraps the inner text in as many pairs of brackets as asked for: nested(2, "a") gives ((a)).
QString nested(int depth, const QString& inner)
{
    return QString(depth, QLatin1Char('(')) + inner + QString(depth, QLatin1Char(')'));
}

}  // namespace

// Qt Test runs the private slots and matches a table to its test by the ending _data; a column
// fetched under another name or type fails the row.
class CanonicalCTest : public QObject {
    Q_OBJECT
private slots:
    // The rows with false matter as much as those with true: a form that merged too much would
    // have a wrong answer pass as right, so most rules stand beside a near miss.
    void sameC_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");

        // The precedence of C89: brackets that it makes redundant are no part of the form.
        QTest::newRow("brackets around a product") << "t*10+i"
                                                   << "((t*10))+(i)" << true;
        // With t=2 and i=3 the first gives 23 and the second 26, so these brackets have to survive
        // in the form.
        QTest::newRow("brackets around a sum") << "t*10+i"
                                               << "t*(10+i)" << false;
        QTest::newRow("left to right") << "a-b-c"
                                       << "(a-b)-c" << true;
        // With 9, 4 and 1 the first gives 4 and the second 6.
        QTest::newRow("a difference bracketed on the right") << "a-b-c"
                                                             << "a-(b-c)" << false;
        QTest::newRow("assignments from the right") << "a=b=c"
                                                    << "a=(b=c)" << true;
        QTest::newRow("nested conditionals") << "x?y:z?u:v"
                                             << "x?y:(z?u:v)" << true;
        // A conditional groups from the right, so brackets around the left one make it the
        // condition of the other.
        QTest::newRow("a conditional inside a condition") << "x?y:z?u:v"
                                                          << "(x?y:z)?u:v" << false;
        QTest::newRow("a postfix step binds first") << "*p++"
                                                    << "*(p++)" << true;
        // *p++ moves the pointer and (*p)++ changes what it points to.
        QTest::newRow("a step of the pointed value") << "*p++"
                                                     << "(*p)++" << false;
        QTest::newRow("a cast binds to its operand") << "(double)a/b"
                                                     << "((double)a)/b" << true;
        // For whole a=1 and b=2 the first gives 0.5; the second divides as integers first and
        // gives 0.0.
        QTest::newRow("a cast of a quotient") << "(double)a/b"
                                              << "(double)(a/b)" << false;
        QTest::newRow("a comma between arguments") << "f(a,b)"
                                                   << "f((a),(b))" << true;
        // The inner brackets turn the comma into an operator, so f gets one argument, the value of
        // b, in place of two.
        QTest::newRow("a comma operator as one argument") << "f(a,b)"
                                                          << "f((a,b))" << false;

        // Mirrored comparisons and swapped operands, without side effects.
        QTest::newRow("less, mirrored") << "a<b"
                                        << "b>a" << true;
        QTest::newRow("at most, mirrored") << "a<=b"
                                           << "b>=a" << true;
        QTest::newRow("less, sides swapped") << "a<b"
                                             << "b<a" << false;
        QTest::newRow("less and at most") << "a<b"
                                          << "a<=b" << false;
        QTest::newRow("equal either way round") << "p==NULL"
                                                << "NULL==p" << true;
        QTest::newRow("not equal either way round") << "p!=NULL"
                                                    << "NULL!=p" << true;
        QTest::newRow("a sum") << "x+8"
                               << "8+x" << true;
        QTest::newRow("a product") << "t*10"
                                   << "10*t" << true;
        // The operands of &, ^ and | swap at each level by themselves, while the precedence
        // between the three operators keeps the grouping.
        QTest::newRow("bits") << "a&b|c^d"
                              << "d^c|b&a" << true;
        QTest::newRow("a difference") << "10-t"
                                      << "t-10" << false;
        QTest::newRow("a quotient") << "a/b"
                                    << "b/a" << false;
        QTest::newRow("a remainder") << "a%b"
                                     << "b%a" << false;
        QTest::newRow("a shift") << "a<<b"
                                 << "b<<a" << false;
        QTest::newRow("a comma") << "a,b"
                                 << "b,a" << false;
        // An operand with a side effect keeps its side. C does not fix the order in which the two
        // sides are evaluated, so the reader does not treat a swap as free of effect.
        QTest::newRow("a step on one side") << "a[i++]<b"
                                            << "b>a[i++]" << false;
        // A call may do anything, so it counts as a side effect even though the comparison itself
        // is symmetric.
        QTest::newRow("a call on one side") << "f(x)==y"
                                            << "y==f(x)" << false;
        QTest::newRow("an assignment on one side") << "(c=getchar())!=EOF"
                                                   << "EOF!=(c=getchar())" << false;
        // Swapping two operands is allowed but regrouping is not: with floating values or on
        // overflow, a+(b+c) and (a+b)+c can differ.
        QTest::newRow("a sum of sums keeps its grouping") << "a+(b+c)"
                                                          << "(a+b)+c" << false;
        // Two swaps lead from one to the other, b with c and then the whole inner sum with a, and
        // the grouping stays as it was.
        QTest::newRow("a sum of sums, each swapped") << "a+(b+c)"
                                                     << "(c+b)+a" << true;

        // Chains of && and of || are bracketed any way, never reordered.
        QTest::newRow("&& bracketed on the left") << "a&&b&&c"
                                                  << "(a&&b)&&c" << true;
        QTest::newRow("&& bracketed on the right") << "a&&b&&c"
                                                   << "a&&(b&&c)" << true;
        QTest::newRow("|| bracketed on the right") << "a||b||c"
                                                   << "a||(b||c)" << true;
        // && stops at the first false operand, so p has to be tested before p->next is read; the
        // other order would follow a null pointer.
        QTest::newRow("&& reordered") << "p&&p->next!=NULL"
                                      << "p->next!=NULL&&p" << false;
        QTest::newRow("&& inside ||") << "(a&&b)||c"
                                      << "a&&(b||c)" << false;
        // Each condition may be mirrored within its own place, though the places in the chain stay
        // fixed.
        QTest::newRow("mirrored conditions of a chain") << "a<b&&c!=d"
                                                        << "(b>a)&&(d!=c)" << true;

        // One object written with a pointer or an index.
        QTest::newRow("an index as a pointer") << "c[i]"
                                               << "*(c+i)" << true;
        QTest::newRow("an index as a pointer the other way") << "c[i]"
                                                             << "*(i+c)" << true;
        QTest::newRow("an index the other way") << "c[i]"
                                                << "i[c]" << true;
        QTest::newRow("the first element") << "*t"
                                           << "t[0]" << true;
        // The zero added to the pointer has to vanish, so that *t, t[0] and *(t+0) all meet.
        QTest::newRow("the first element as a sum") << "*t"
                                                    << "*(t+0)" << true;
        QTest::newRow("a row's element") << "a[0][i]"
                                         << "*(a[0]+i)" << true;
        QTest::newRow("a member by arrow") << "p->next"
                                           << "(*p).next" << true;
        // p[0] is *p, and (*p).next is p->next, so this row needs the index rule and the arrow
        // rule together.
        QTest::newRow("a member of the first element") << "p->next"
                                                       << "p[0].next" << true;
        QTest::newRow("the next element") << "*(t+1)"
                                          << "t[1]" << true;
        // *t+1 adds to the value, while *(t+1) reads the next element.
        QTest::newRow("the first element plus one") << "*(t+1)"
                                                    << "*t+1" << false;
        // Both may give the same address, but the reader keeps them as two forms; the equality is
        // not claimed here.
        QTest::newRow("an address is no sum") << "&a[i]"
                                              << "a+i" << false;

        // Character and integer constants by value as operands of arithmetic and comparisons and as the right
        // side of an assignment.
        QTest::newRow("the null character and zero") << "*t!='\\0'"
                                                     << "*t!=0" << true;
        // Three octal digits may follow the backslash, so '\000' is again the character of value
        // 0.
        QTest::newRow("the null character in octal") << "*t!='\\0'"
                                                     << "*t!='\\000'" << true;
        QTest::newRow("zero in hexadecimal") << "x==0"
                                             << "x==0x0" << true;
        // The letter a has the code 97 in ASCII, and in C a character constant is an int, so the
        // type agrees too.
        QTest::newRow("a letter and its code") << "c-'a'"
                                               << "c-97" << true;
        QTest::newRow("a line feed and its code") << "c=='\\n'"
                                                  << "c==10" << true;
        // A leading 0 makes the number octal: 012 is 8+2, which is 10.
        QTest::newRow("octal ten") << "i<10"
                                   << "i<012" << true;
        // '\1' has the value 1, so the minus sign before it gives -1 as well.
        QTest::newRow("a negative value") << "x==-1"
                                          << "x==-'\\1'" << true;
        // The suffix makes the constant a long; the value is the same but the type is not, and the
        // type can change the arithmetic around it.
        QTest::newRow("a constant with a suffix") << "i<10"
                                                  << "i<10L" << false;
        // Whether '\377' is 255 or -1 depends on whether char is signed, so characters beyond
        // ASCII are not turned into numbers.
        QTest::newRow("a character past ASCII") << "c+'\\377'"
                                                << "c+255" << false;
        QTest::newRow("a character assigned") << "c='\\0'"
                                              << "c=0" << true;
        QTest::newRow("a divisor in octal") << "n/=10"
                                            << "n/=012" << true;
        QTest::newRow("a character added") << "s+='a'"
                                           << "s+=97" << true;
        QTest::newRow("a constant with a suffix assigned") << "c=0"
                                                           << "c=0L" << false;
        // n/=2.0 divides in floating point and n/=2 may divide whole numbers, so the type of the
        // constant has to stay in the form.
        QTest::newRow("a floating constant assigned") << "n/=2"
                                                      << "n/=2.0" << false;
        // An argument is outside the places where constants go by value, so here the character
        // stays as written.
        QTest::newRow("a character passed") << "f('\\0')"
                                            << "f(0)" << false;
        QTest::newRow("a string and a character") << "c=='\\0'"
                                                  << "c==\"\\0\"" << false;
        // String literals are compared by their spelling, so two ways of writing one character
        // inside them stay apart.
        QTest::newRow("a string literal as written") << "s=\"\\0\""
                                                     << "s=\"\\000\"" << false;
        // Blanks between tokens carry no meaning, but within a literal they are characters that
        // get printed.
        QTest::newRow("blanks inside a string literal") << "puts(\"a b\")"
                                                        << "puts(\"a  b\")" << false;

        // A step of one as a whole statement; inside an expression each stays itself.
        QTest::newRow("x++ and ++x") << "x++;"
                                     << "++x;" << true;
        QTest::newRow("x++ and x+=1") << "x++;"
                                      << "x+=1;" << true;
        QTest::newRow("x++ and x=x+1") << "x++;"
                                       << "x=x+1;" << true;
        QTest::newRow("x++ and x=1+x") << "x++;"
                                       << "x=1+x;" << true;
        QTest::newRow("x-- and x=x-1") << "x--;"
                                       << "x=x-1;" << true;
        QTest::newRow("x-- and x-=1") << "x--;"
                                      << "x-=1;" << true;
        // With x=5 the first leaves 4 and the second -4: a sum may be swapped, a difference may
        // not.
        QTest::newRow("x-- and x=1-x") << "x--;"
                                       << "x=1-x;" << false;
        QTest::newRow("x++ and x--") << "x++;"
                                     << "x--;" << false;
        // x=+1 sets x to 1 whatever it was; it must not be taken for the operator += with its
        // signs turned round.
        QTest::newRow("x+=1 and x=+1") << "x+=1;"
                                       << "x=+1;" << false;
        // Both forms evaluate a[i++] once, so i moves by one in each.
        QTest::newRow("an element stepped") << "a[i++]++;"
                                            << "a[i++]+=1;" << true;
        // Written out, the element appears twice and i++ with it, so the form x=x+1 is no longer
        // the same as the step.
        QTest::newRow("an element with a step, twice") << "a[i++]++;"
                                                       << "a[i++]=a[i++]+1;" << false;
        // Without the semicolon the value counts: from x=3, x++ yields 3 and x+=1 yields 4.
        QTest::newRow("a step as an expression") << "x++"
                                                 << "x+=1" << false;
        QTest::newRow("a step inside an assignment") << "y=x++;"
                                                     << "y=++x;" << false;
        QTest::newRow("a step inside an index") << "a[++i]=0;"
                                                << "a[i++]=0;" << false;
        // The rule for whole statements holds inside the braces too, along with the redundant
        // brackets and the arrow.
        QTest::newRow("steps inside a loop's body") << "while(p){n++;p=p->next;}"
                                                    << "while((p)){n+=1;p=(*p).next;}" << true;
        QTest::newRow("a loop's statements reordered") << "while(p){n++;p=p->next;}"
                                                       << "while(p){p=p->next;n++;}" << false;
        // The semicolon belongs to the form, so a statement and the bare expression never meet.
        QTest::newRow("a statement and an expression") << "x=1;"
                                                       << "x=1" << false;
    }

    // Compares the two canonical forms as plain text; the expected value false asks that they
    // differ, not that either be unreadable.
    void sameC()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const auto one = alone(first);
        const auto other = alone(second);
        // Both texts must be read first: an empty result cannot be dereferenced, and a text
        // refused by mistake would otherwise spoil a row that expects a difference.
        QVERIFY2(one && other, "both texts read as C");
        QCOMPARE(*one == *other, same);
    }

    // These texts must give no form at all. Refusing is the cautious result, as a guess could make
    // two texts equal that are not the same C.
    void notC_data()
    {
        QTest::addColumn<QString>("text");
        // <= is one token, and a blank inside splits it into < and =, which no expression allows
        // side by side.
        QTest::newRow("a blank inside an operator") << "i< =9";
        QTest::newRow("a blank inside an arrow") << "p- >next";
        // The blank ends the number, so 6. and 6 are two constants with no operator between them.
        QTest::newRow("a blank after a decimal point") << "x=6. 6";
        QTest::newRow("a blank before a decimal point") << "x=6 .6";
        QTest::newRow("a declaration") << "int z;";
        QTest::newRow("a header name") << "#include<stdio.h>";
        QTest::newRow("words") << "求平均值";
        QTest::newRow("an operand missing") << "a+";
        QTest::newRow("a bracket left open") << "(a+b";
        QTest::newRow("a comment") << "x/*y*/";
        QTest::newRow("an empty character literal") << "c==''";
        QTest::newRow("a string left open") << "puts(\"abc)";
        // The blank breaks the keyword return in two, leaving plain names next to each other.
        QTest::newRow("two names side by side") << "re turn j;";
        // a+b groups before the assignment, and a sum is no object that could be assigned to.
        QTest::newRow("an assignment to a sum") << "a+b=c";
        // A leading 0 makes the number octal, and 8 is no octal digit.
        QTest::newRow("a malformed number") << "x=08";
    }

    void notC()
    {
        QFETCH(QString, text);
        QVERIFY(!alone(text));
    }

    // Text nested deeper than the reader follows is not read and costs no deep recursion; text longer than
    // it reads is not read at all.
    void deepOrLongTextIsNotRead()
    {
        // The reader follows 96 levels and reads up to 2000 characters.
        const int depth = 96;
        const int length = 2000;
        // One long name has no depth at all, so this pair tests the length alone: 2000 characters
        // are read and 2001 are not.
        QVERIFY(alone(QString(length, QLatin1Char('a'))));
        QVERIFY(!alone(QString(length + 1, QLatin1Char('a'))));
        // From here on the texts stay far below 2000 characters, so a refusal comes from depth.
        // Thirty pairs of brackets are still read, and 97 are one more than the levels followed.
        QVERIFY(alone(nested(30, "a+b")));
        QVERIFY(!alone(nested(depth + 1, "a+b")));
        // This is 192 operands joined by 191 plus signs. There are no brackets, but a sum groups
        // from the left, so each plus puts the ones before it a level deeper.
        QVERIFY(!alone(QStringList(2 * depth, "a").join(QLatin1Char('+'))));
        // Here the depth comes from 384 prefix operators, each the operand of the one before.
        QVERIFY(!alone(QString(4 * depth, QLatin1Char('!')) + QLatin1Char('a')));
        // Blocks count as levels too, so nested braces have to stop at the limit as brackets do.
        QVERIFY(!alone(QString(depth + 1, QLatin1Char('{')) + QString(depth + 1, QLatin1Char('}'))));
    }

    // The expected before and after hold tokens joined by single blanks, cut down to the
    // expression or statement that the blank is part of; what lies outside it in the line is left
    // out.
    void blankPlaces_data()
    {
        QTest::addColumn<QString>("lineBefore");
        QTest::addColumn<QString>("lineAfter");
        QTest::addColumn<Grammar>("grammar");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a condition of while") << "   while("
                                              << ")  *s++=*t++;" << Grammar::Expression << ""
                                              << "";
        QTest::newRow("a condition of do-while") << "   }while("
                                                 << ");" << Grammar::Expression << ""
                                                 << "";
        // The brackets of if are not part of the slot, so what remains is the condition up to the
        // blank.
        QTest::newRow("a part of a condition") << "      if(*max<"
                                               << ")" << Grammar::Expression << "* max <"
                                               << "";
        // Of the three closing brackets after the blank, the last belongs to if and is dropped;
        // the other two close fopen( and the bracket before fp.
        QTest::newRow("a condition with calls in it") << "   if((fp=fopen("
                                                      << "))==NULL)" << Grammar::Expression << "( fp = fopen ("
                                                      << ") ) == NULL";
        // The semicolons of a for header part three expressions, and the slot takes in just the
        // one with the blank.
        QTest::newRow("the test of a for header") << "   for(i=0;"
                                                  << ";i++)" << Grammar::Expression << ""
                                                  << "";
        // A comma does not end the expression as a semicolon does, so i=0 stays in front of the
        // second assignment.
        QTest::newRow("the first part of a for header") << "   for(i=0,j="
                                                        << ";i<j;i++,j--)" << Grammar::Expression << "i = 0 , j ="
                                                        << "";
        QTest::newRow("the step of a for header") << "for(;head!=NULL;head="
                                                  << ")" << Grammar::Expression << "head ="
                                                  << "";
        // The opening brace and the later statement s+=t; fall away, and the slot ends with the
        // semicolon of its own statement.
        QTest::newRow("an operand of a statement") << "   {  t="
                                                   << "+i;  s+=t;  }" << Grammar::Statements << "t ="
                                                   << "+ i ;";
        QTest::newRow("a second statement of a line") << "   {  b[i][N-1]=a[0][i];  "
                                                      << "=a[N-1][i];  }" << Grammar::Statements << ""
                                                      << "= a [ N - 1 ] [ i ] ;";
        QTest::newRow("an argument") << "   y1=fun("
                                     << ");  y2=fun(x);" << Grammar::Statements << "y1 = fun ("
                                     << ") ;";
        QTest::newRow("a returned value") << "   } return"
                                          << ";" << Grammar::Statements << "return"
                                          << ";";
        // The header of the loop is complete, so the blank starts a statement of its own, and the
        // semicolon printed after it stays in the slot.
        QTest::newRow("the statement of a for loop") << "  for(i=1;i<=m;i++)"
                                                     << ";" << Grammar::Statements << ""
                                                     << ";";
        QTest::newRow("the statement of an if") << "    if(s[p]>s[k]) "
                                                << "" << Grammar::Statements << ""
                                                << "";
        QTest::newRow("the statement after else") << "   else "
                                                  << ";" << Grammar::Statements << ""
                                                  << ";";
        // An empty line does not show whether a statement or an expression is wanted, so both stay
        // possible.
        QTest::newRow("a line of its own") << "      "
                                           << "" << Grammar::StatementsOrExpression << ""
                                           << "";
        // No semicolon ends the line, so it may be part of a longer expression; the tokens on both
        // sides are kept for the answer to join.
        QTest::newRow("an expression line") << "a>=0?"
                                            << ":1-a" << Grammar::StatementsOrExpression << "a >= 0 ?"
                                            << ": 1 - a";
        // With no bracket printed after while, the answer has to bring its own, so the keyword
        // stays in the slot for it to be read with.
        QTest::newRow("the bracketed part of while") << "   while"
                                                     << "" << Grammar::StatementsOrExpression << "while"
                                                     << "";
        // The type and the earlier name i are cut, leaving what reads as an assignment to n, with
        // the comma and m after it.
        QTest::newRow("the value of an initializer") << "   static unsigned long i,n="
                                                     << ",m;" << Grammar::Statements << "n ="
                                                     << ", m ;";
        QTest::newRow("the value of a pointer's initializer") << "  struct aa *p="
                                                              << "" << Grammar::StatementsOrExpression << "p ="
                                                              << "";
        // Inside the braces the slot starts at the first value of the list, and the closing brace
        // and semicolon are left out.
        QTest::newRow("an initializer's list") << "   int a[3]={1,"
                                               << "};" << Grammar::Statements << "1 ,"
                                               << "";
        QTest::newRow("words") << "则输出结果是"
                               << "。" << Grammar::None << ""
                               << "";
        // The blank lies inside a string literal, where the typed text would be characters and not
        // C tokens, so no grammar applies.
        QTest::newRow("a literal left open") << "printf(\""
                                             << "\");" << Grammar::None << ""
                                             << "";
        // The bracket of if is still open at the line's end. The rest of the condition is not in
        // the line, so the place is given up instead of guessed.
        QTest::newRow("a condition that goes on in the next line") << "   if(a>0&&"
                                                                   << "" << Grammar::None << ""
                                                                   << "";
    }

    // Checks the grammar first, then the tokens on either side; the typed answer plays no part, as
    // the slot follows from the line alone.
    void blankPlaces()
    {
        QFETCH(QString, lineBefore);
        QFETCH(QString, lineAfter);
        QFETCH(Grammar, grammar);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const Slot slot = slotAround(lineBefore, lineAfter);
        QCOMPARE(slot.grammar, grammar);
        QCOMPARE(slot.before, before);
        QCOMPARE(slot.after, after);
    }
};

EXAM_TEST(CanonicalCTest)
#include "tst_canonical_c.moc"
