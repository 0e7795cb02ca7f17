// The reader of C and its canonical form: which texts are the same C and which are not, what it does not
// read, which texts are C by the system C compiler, and the place of a blank in its line.
#include "../content/ProgramCheck.h"
#include "CoreTestSupport.h"

#include "c_reader/CRewrites.h"
#include "c_reader/CodeBlank.h"

using namespace canonical_c;

// Qt Test can carry a type in a data column only once the meta-type system knows it: blankPlaces
// has a column of Grammar and declaredTypes one of Type::Kind. The macro specialises a Qt template
// and therefore stands outside the anonymous namespace.
Q_DECLARE_METATYPE(canonical_c::Grammar)
Q_DECLARE_METATYPE(canonical_c::Type::Kind)

namespace {

// A text read alone, as a statement asked for in words is read: statements, else one expression; the names
// typed as the declarations of `listing` say.
std::optional<QString> alone(const QString& text, const QString& listing = {})
{
    // With an empty listing no name has a type, so only rewrites that need no declaration can
    // apply; many rows below rely on that. An empty result means that the text was not read as C.
    Slot slot;
    slot.grammar = Grammar::StatementsOrExpression;
    slot.listing.types = declaredTypes(listing);
    slot.listing.members = memberNames(listing);
    slot.listing.structures = structureMembers(listing);
    return canonicalIn(slot, text);
}

// A declaration read alone, before the code that follows it in its block.
std::optional<QString> declaration(const QString& text, const QString& codeAfter)
{
    // What counts here is setFirst, the names that the following code writes before reading them;
    // a first value of such a name may be dropped from the form. No types are passed in.
    Slot slot;
    slot.grammar = Grammar::Declaration;
    slot.listing.setFirst = setFirstAfter(codeAfter);
    return canonicalIn(slot, text);
}

// The declarations that the texts of the table below read, at file scope, as the compiler and the reader see
// them.
const char* const Declared = R"(struct st { char name[10]; int age; float score; } ex;
struct aa { int x; char c; } *p;
char c, s[10], *t;
int i, a[3], *q;
double d;
float fl;
unsigned u;
long l;
void *v;
int twice(int x) { return 2 * x; }
int (*fp)(int);
void fragment(void);)";

// Close forms in each class, C and no C: each is C where the system C compiler takes it (as ISO C, its
// constraints errors, a conversion that changes a constant's value an error) in a function after the
// declarations above, and the reader reads exactly those. A text is a statement, an expression (made a
// statement) or, with a type word first, a declaration.
struct CForm {
    // The C text after C++ has resolved its own escapes: a doubled backslash before n is an escape
    // for the C reader, a single one is a real line break inside the C text.
    const char* text;
    // Both the reader and the compiler are held to this flag, so a new row has to be right for
    // both.
    bool isC;
};

// Reading the numbers: 9223372036854775807 is the largest signed 64-bit value, and one more is
// rejected because a plain decimal constant takes signed types only, while the hexadecimal form of
// 64 set bits may be unsigned. 012 is octal ten and 08 has a digit that octal lacks. For steps,
// i++&&i++ is C because && orders its sides, whereas i=i++&&i++ is refused.
const CForm CForms[] = {
    // Numbers and their suffixes.
    {"i=10", true},
    {"i=012", true},
    {"i=0x1F", true},
    {"u=10u", true},
    {"l=10L", true},
    {"l=10ul", true},
    {"l=10LU", true},
    {"l=10ll", true},
    {"l=10ULL", true},
    {"d=1e5", true},
    {"d=.5", true},
    {"d=5.", true},
    {"fl=6.6f", true},
    {"d=6.6L", true},
    {"d=0.66E+1", true},
    {"u=4294967295u", true},
    {"l=0xFFFFFFFFFFFFFFFF", true},
    {"l=9223372036854775807", true},
    {"i=1uu", false},
    {"i=1lul", false},
    {"i=1LLL", false},
    {"i=1lL", false},
    {"i=1uul", false},
    {"i=08", false},
    {"i=0x", false},
    {"i=0xg", false},
    {"d=1e", false},
    {"d=1e+", false},
    {"d=1.0u", false},
    {"i=1f", false},
    {"d=1.0ff", false},
    {"d=1.0lf", false},
    {"d=1.2.3", false},
    {"l=99999999999999999999", false},
    {"l=9223372036854775808", false},
    {"d=1e999", false},
    {"fl=1e39f", false},
    {"d=1e-999", false},
    // Character constants and string literals: their escapes, a line break typed inside them.
    {"c='a'", true},
    {"c='\\n'", true},
    {"c='\\0'", true},
    {"c='\\012'", true},
    {"c='\\x41'", true},
    {"c='\\x041'", true},
    {"c='\\''", true},
    {"c='\"'", true},
    {"c='\\?'", true},
    {"c='\\\\'", true},
    {"i='ab'", true},
    {"t=\"\\u00e9\"", true},
    {"t=\"\\x41g\"", true},
    {"t=\"a\tb\"", true},
    {"c='\\q'", false},
    {"c='\\8'", false},
    {"c='\\x'", false},
    {"c='\\xZ'", false},
    {"c='\\x100'", false},
    {"c='\\400'", false},
    {"c='\\e'", false},
    {"c='\\u0041'", false},
    {"t=\"\\u0041\"", false},
    {"c='\\uD800'", false},
    {"t=\"\\U00110000\"", false},
    {"c='\\u00e'", false},
    {"c='\n'", false},
    {"c='\r'", false},
    {"t=\"a\nb\"", false},
    // Operators on what C takes for them, and on what it does not.
    {"ex.age++", true},
    {"p->x++", true},
    {"*p=*p", true},
    {"ex=ex", true},
    {"++a[0]", true},
    {"q=a", true},
    {"q=&a[0]", true},
    {"q=0", true},
    {"q=(int*)0", true},
    {"t=s", true},
    {"t=\"abc\"", true},
    {"d+=1", true},
    {"c=d", true},
    {"q=q+1", true},
    {"i=q-q", true},
    {"i=p!=0", true},
    {"i=q==a", true},
    {"i=!q", true},
    {"i=q&&p", true},
    {"c=1[t]", true},
    {"i=(int)d", true},
    {"q=(int*)p", true},
    {"i=sizeof ex", true},
    {"p=malloc(sizeof *p)", true},
    {"i=i<<c", true},
    {"d=i?d:i", true},
    {"t=i?t:0", true},
    {"i=-c", true},
    {"if(q) i=1;", true},
    {"switch(c){}", true},
    {"while(*t) t++;", true},
    {"ex++", false},
    {"++ex", false},
    {"ex--", false},
    {"ex=1", false},
    {"ex+=1", false},
    {"-ex", false},
    {"!ex", false},
    {"ex+1", false},
    {"ex==ex", false},
    {"i=ex?1:2", false},
    {"if(ex) i=1;", false},
    {"while(ex);", false},
    {"do i++; while(ex);", false},
    {"switch(d){}", false},
    {"switch(q){}", false},
    {"a++", false},
    {"a=q", false},
    {"q=1", false},
    {"q=d", false},
    {"d=q", false},
    {"c=q", false},
    {"i=*c", false},
    {"i=c[0]", false},
    {"i=p.x", false},
    {"i=ex->age", false},
    {"i=q->x", false},
    {"i=ex.age+(&ex)->name[0]", true},
    {"i=ex.x", false},
    {"i=p->age", false},
    {"i=sizeof ex.ex", false},
    {"i=sizeof(*p->p)", false},
    {"i=d%2", false},
    {"i=d<<1", false},
    {"i=1<<d", false},
    {"i=d&1", false},
    {"q=q*2", false},
    {"q=q+q", false},
    {"q=q+d", false},
    {"i=q<1", false},
    {"i=q==1", false},
    {"i=q<d", false},
    {"t=q", false},
    {"i=p==q", false},
    {"q=&1", false},
    {"q=&(i+1)", false},
    {"i+1=2", false},
    {"1=i", false},
    {"i++=1", false},
    {"(c=1)=2", false},
    {"i=(int)ex", false},
    {"ex=(struct st)i", false},
    {"i=(int int)c", false},
    {"i=(unsigned double)d", false},
    {"i=(long long long)c", false},
    {"i=(short char)c", false},
    {"i=sizeof(int int)", false},
    {"i=sizeof(void)", false},
    {"i=i()", false},
    {"p=malloc(sizeof(++*p))", false},
    {"p=malloc(sizeof(*p=0))", false},
    {"t=&t", false},
    {"t=i?t:1", false},
    {"t=i?t:q", false},
    {"&*s=t", false},
    {"s=t", false},
    {"(&*s)++", false},
    {"s++", false},
    {"v++", false},
    {"v=v+1", false},
    {"c=*(char*)v", true},
    {"i=sizeof(*v)", false},
    {"i=sizeof(fragment())", false},
    // What C leaves undefined: an object modified twice between two sequence points, a null pointer in an order.
    {"i=++i", false},
    {"i=i++", false},
    {"i=i=i*10", false},
    {"i=i/=2", false},
    {"t=--t", false},
    {"a[i++]=a[i++]+1", false},
    {"i=i++&&i++", false},
    {"i=i?i++:0", false},
    {"i=(i++,i+1)", true},
    {"i++&&i++", true},
    {"i=i+1", true},
    {"i=a[i]=0", true},
    {"a[i]=i++", false},
    {"i=i+i++", false},
    {"a[i++]=i", false},
    {"i=a[i]", true},
    {"a[i]=a[i]+i", true},
    {"q=&a[i++]", true},
    {"*q++=i", true},
    {"i=(i=1,i+1)", true},
    {"printf(\"%d %d\",i,i++)", false},
    {"i=t>NULL", false},
    {"i=q<=0", false},
    {"i=q!=NULL", true},
    {"i=q>a", true},
    {"i=0<i", true},
    {"i=c!=NULL", false},
    // The functions of the C library: what takes a function, and what does not.
    {"i=getchar+0", false},
    {"i=(fragment+1)==0", false},
    {"i=(getchar-1)!=0", false},
    {"i=*getchar", false},
    {"i=getchar", false},
    {"i=getchar()+0", true},
    {"i=getchar==0", true},
    {"i=!getchar", true},
    {"i=-q[0]", true},
    {"*(-q)=i", false},
    // A function's address: a pointer to a function takes it and compares it for equality; a pointer to an object
    // takes none, nor gives one, and functions have no order.
    {"fp=twice", true},
    {"fp=&twice", true},
    {"fp=*twice", true},
    {"fp=0", true},
    {"fp=NULL", true},
    {"i=(*fp)(i)", true},
    {"i=fp(i)", true},
    {"i=fp==twice", true},
    {"i=twice!=fp", true},
    {"i=fp==NULL", true},
    {"i=fp?1:0", true},
    {"fp=i?fp:0", true},
    {"(void)twice", true},
    {"t=(char*)&fp", true},
    {"int (*z)(int)=twice;", true},
    {"int (*z)(int)=0;", true},
    {"t=(char*)printf+i", false},
    {"t=(char*)printf", false},
    {"v=(void*)twice", false},
    {"v=twice", false},
    {"fp=v", false},
    {"fp=q", false},
    {"q=fp", false},
    {"q=(int*)fp", false},
    {"i=fp<twice", false},
    {"i=fp>=fp", false},
    {"i=fp==q", false},
    {"i=fp==v", false},
    {"fp=i?fp:q", false},
    {"fp=(int(*)(int))q", false},
    {"int (*z)(int)=q;", false},
    {"int (*z)(int)=&i;", false},
    // Declarations with a first value.
    {"int z=0;", true},
    {"char z[10]=\"abc\";", true},
    {"int *z=0;", true},
    {"double z=1;", true},
    {"static int z=-1;", true},
    {"unsigned long z=1;", true},
    {"int z=1uu;", false},
    {"int z[3]=0;", false},
    {"int *z=1;", false},
    {"struct st z=1;", false},
    {"void z;", false},
    {"int int z;", false},
    {"static extern int z;", false},
    {"char z[10]=1;", false},
    {"int z=\"0\";", false},
    {"double *z=&i;", false},
    {"i=sizeof(double[2])", true},
    {"i=sizeof(int[2][3])", true},
    {"i=sizeof(int[0])", false},
    {"q=(int[2])q", false},
    {"int z,w;", true},
    {"int z,z;", false},
    {"int z,*z;", false},
};

// A text read in a function after the declarations of the table: as a declaration where it begins with a type
// word, else as statements or one expression.
std::optional<QString> inFunction(const QString& text)
{
    // The text's first word chooses the grammar, and the word boundary keeps a longer name such as
    // integer from matching int. The pattern lists only some type words: a new row that begins
    // with float, long or short needs its word added, or it is read as a statement and fails.
    Slot slot;
    slot.grammar =
        QRegularExpression(QStringLiteral("^(int|char|double|static|unsigned|struct|void)\\b")).match(text).hasMatch()
            ? Grammar::Declaration
            : Grammar::StatementsOrExpression;
    // Takes types and structures from the same string that readsAsCWhereTheCompilerDoes puts into
    // its programs, so a name added to Declared reaches both sides.
    slot.listing.types = declaredTypes(QString::fromUtf8(Declared));
    slot.listing.structures = structureMembers(QString::fromUtf8(Declared));
    return canonicalIn(slot, text);
}

// nested(2, "a+b") gives ((a+b)); a depth of 0 gives the inner text unchanged.
QString nested(int depth, const QString& inner)
{
    return QString(depth, QLatin1Char('(')) + inner + QString(depth, QLatin1Char(')'));
}

}  // namespace

// Qt Test runs a slot once for each row of the slot of the same name with _data, so the two must
// keep matching names. Most tables pair two texts with whether their canonical forms are equal;
// the false rows matter as much as the true ones, since they hold the reader back from taking
// different C for the same.
class CanonicalCTest : public QObject {
    Q_OBJECT
private slots:
    void sameC_data()
    {
        // QFETCH finds these columns by name and type, so a change here has to be made in sameC
        // too.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");

        // The precedence of C89: brackets that it makes redundant are no part of the form.
        QTest::newRow("brackets around a product") << "t*10+i"
                                                   << "((t*10))+(i)" << true;
        // The brackets change the value: with t=2 and i=3 the first gives 23, the second 26.
        QTest::newRow("brackets around a sum") << "t*10+i"
                                               << "t*(10+i)" << false;
        // Subtraction groups from the left, so these brackets only repeat what the plain text
        // means.
        QTest::newRow("left to right") << "a-b-c"
                                       << "(a-b)-c" << true;
        // With a=9, b=3 and c=2 the plain chain gives 4 and the bracketed one 8.
        QTest::newRow("a difference bracketed on the right") << "a-b-c"
                                                             << "a-(b-c)" << false;
        // Assignment groups from the right, the opposite way to subtraction.
        QTest::newRow("assignments from the right") << "a=b=c"
                                                    << "a=(b=c)" << true;
        // ?: also groups from the right, so what follows the first colon is a conditional of its
        // own.
        QTest::newRow("nested conditionals") << "x?y:z?u:v"
                                             << "x?y:(z?u:v)" << true;
        // With x=1, y=0, u=5 and v=6 the first gives y, which is 0, and the second goes on to test
        // that 0 and gives 6.
        QTest::newRow("a conditional inside a condition") << "x?y:z?u:v"
                                                          << "(x?y:z)?u:v" << false;
        // Postfix ++ binds tighter than *, so the pointer moves and the old target is read.
        QTest::newRow("a postfix step binds first") << "*p++"
                                                    << "*(p++)" << true;
        // Here the brackets make the pointed value grow and leave the pointer where it is.
        QTest::newRow("a step of the pointed value") << "*p++"
                                                     << "(*p)++" << false;
        // A cast binds tighter than /, so only a is converted before the division.
        QTest::newRow("a cast binds to its operand") << "(double)a/b"
                                                     << "((double)a)/b" << true;
        // For whole numbers a=1 and b=2 the first gives 0.5, while the second divides as integers
        // and converts 0.
        QTest::newRow("a cast of a quotient") << "(double)a/b"
                                              << "(double)(a/b)" << false;
        // Brackets around a whole argument add nothing, because the comma outside them still
        // separates two arguments.
        QTest::newRow("a comma between arguments") << "f(a,b)"
                                                   << "f((a),(b))" << true;
        // The inner brackets turn the comma into an operator, so f gets one argument, the value of
        // b.
        QTest::newRow("a comma operator as one argument") << "f(a,b)"
                                                          << "f((a,b))" << false;

        // Mirrored comparisons and swapped operands, side effects or not: C leaves open which operand of these
        // it evaluates first.
        QTest::newRow("less, mirrored") << "a<b"
                                        << "b>a" << true;
        QTest::newRow("at most, mirrored") << "a<=b"
                                           << "b>=a" << true;
        // The sides may be swapped only together with the operator: for a=1 and b=2 the first is 1
        // and the second 0.
        QTest::newRow("less, sides swapped") << "a<b"
                                             << "b<a" << false;
        // They part only on equal operands: for a=b=3 the first gives 0 and the second 1.
        QTest::newRow("less and at most") << "a<b"
                                          << "a<=b" << false;
        QTest::newRow("equal either way round") << "p==NULL"
                                                << "NULL==p" << true;
        QTest::newRow("not equal either way round") << "p!=NULL"
                                                    << "NULL!=p" << true;
        // Swapping is not limited to names: a constant may stand on either side of + or *.
        QTest::newRow("a sum") << "x+8"
                               << "8+x" << true;
        QTest::newRow("a product") << "t*10"
                                   << "10*t" << true;
        // & binds before ^ and ^ before |, so the text is (a&b)|(c^d). The second swaps the sides
        // of | and also the sides inside both of its operands.
        QTest::newRow("bits") << "a&b|c^d"
                              << "d^c|b&a" << true;
        // For t=3 the two give 7 and -7, so minus keeps its sides.
        QTest::newRow("a difference") << "10-t"
                                      << "t-10" << false;
        QTest::newRow("a quotient") << "a/b"
                                    << "b/a" << false;
        QTest::newRow("a remainder") << "a%b"
                                     << "b%a" << false;
        // 1<<3 is 8 but 3<<1 is 6.
        QTest::newRow("a shift") << "a<<b"
                                 << "b<<a" << false;
        // The comma operator evaluates its left side first and yields the right one, so both order
        // and value change.
        QTest::newRow("a comma") << "a,b"
                                 << "b,a" << false;
        // The step travels with its operand and still happens once, and < sets no order between
        // its sides.
        QTest::newRow("a step on one side") << "a[i++]<b"
                                            << "b>a[i++]" << true;
        QTest::newRow("a step on one side, its sides swapped") << "a[i++]<b"
                                                               << "b<a[i++]" << false;
        QTest::newRow("a call on one side") << "f(x)==y"
                                            << "y==f(x)" << true;
        // Only the sides of == are exchanged; the difference within keeps its own order, which the
        // next row shows to matter.
        QTest::newRow("a call on each side") << "f(x)-g(y)==0"
                                             << "0==f(x)-g(y)" << true;
        QTest::newRow("a difference of calls the other way round") << "f(x)-g(y)"
                                                                   << "g(y)-f(x)" << false;
        // The inner brackets are needed: = binds weaker than !=, so without them c would receive
        // the result of the comparison.
        QTest::newRow("an assignment on one side") << "(c=getchar())!=EOF"
                                                   << "EOF!=(c=getchar())" << true;
        // Swapped operands alone would match, but != has become ==, which asks the opposite.
        QTest::newRow("an assignment on one side and the other comparison") << "(c=getchar())!=EOF"
                                                                            << "EOF==(c=getchar())" << false;
        // && evaluates its left side first and may skip the right one: with y equal to 0 the
        // second text does not call f at all.
        QTest::newRow("a call before && keeps its place") << "f(x)&&y"
                                                          << "y&&f(x)" << false;
        // Swapping is accepted, regrouping is not. In double arithmetic with a=1e20, b=-1e20 and
        // c=1 the first gives 0, because the 1 is lost in b+c, and the second gives 1.
        QTest::newRow("a sum of sums keeps its grouping") << "a+(b+c)"
                                                          << "(a+b)+c" << false;
        // Two swaps without a regrouping: (c+b)+a becomes a+(c+b), and that becomes a+(b+c).
        QTest::newRow("a sum of sums, each swapped") << "a+(b+c)"
                                                     << "(c+b)+a" << true;

        // Chains of && and of || are bracketed any way, never reordered.
        QTest::newRow("&& bracketed on the left") << "a&&b&&c"
                                                  << "(a&&b)&&c" << true;
        // However the chain is bracketed, it tests a, then b, then c and stops at the first zero,
        // so value and side effects agree.
        QTest::newRow("&& bracketed on the right") << "a&&b&&c"
                                                   << "a&&(b&&c)" << true;
        QTest::newRow("|| bracketed on the right") << "a||b||c"
                                                   << "a||(b||c)" << true;
        // For a null p the first text stops at p, while the second reads p->next before the test
        // that should guard it.
        QTest::newRow("&& reordered") << "p&&p->next!=NULL"
                                      << "p->next!=NULL&&p" << false;
        // With a=0, b=0 and c=1 the first gives 1 and the second 0; brackets are dropped within a
        // chain of one operator, not across two.
        QTest::newRow("&& inside ||") << "(a&&b)||c"
                                      << "a&&(b||c)" << false;
        // Operands of a chain are rewritten in place: both comparisons are mirrored while their
        // order stays.
        QTest::newRow("mirrored conditions of a chain") << "a<b&&c!=d"
                                                        << "(b>a)&&(d!=c)" << true;

        // One object written with a pointer or an index.
        QTest::newRow("an index as a pointer") << "c[i]"
                                               << "*(c+i)" << true;
        // C defines c[i] as *(c+i), and the sum inside may be swapped.
        QTest::newRow("an index as a pointer the other way") << "c[i]"
                                                             << "*(i+c)" << true;
        // Follows from the same definition: i[c] is *(i+c).
        QTest::newRow("an index the other way") << "c[i]"
                                                << "i[c]" << true;
        // An offset of zero: *t, t[0] and, in the next row, *(t+0) name one object.
        QTest::newRow("the first element") << "*t"
                                           << "t[0]" << true;
        QTest::newRow("the first element as a sum") << "*t"
                                                    << "*(t+0)" << true;
        // The row a[0] plays the part of the pointer, so the rule holds for one index of several.
        QTest::newRow("a row's element") << "a[0][i]"
                                         << "*(a[0]+i)" << true;
        // The brackets in (*p).next are needed, since the dot binds tighter than *.
        QTest::newRow("a member by arrow") << "p->next"
                                           << "(*p).next" << true;
        // Two rules in one row: p[0] is *p, and a member of *p is written with an arrow.
        QTest::newRow("a member of the first element") << "p->next"
                                                       << "p[0].next" << true;
        QTest::newRow("the next element") << "*(t+1)"
                                          << "t[1]" << true;
        // With t pointing at 5 and 9 the first reads 9, while the second reads 5 and adds one to
        // get 6.
        QTest::newRow("the first element plus one") << "*(t+1)"
                                                    << "*t+1" << false;
        // The address operator cancels the dereference in *(a+i), which leaves the sum.
        QTest::newRow("an element's address is a sum") << "&a[i]"
                                                       << "a+i" << true;
        QTest::newRow("an element's address is no other sum") << "&a[i]"
                                                              << "a+i+1" << false;

        // Character and integer constants by value as operands of arithmetic and comparisons and as the right
        // side of an assignment.
        QTest::newRow("the null character and zero") << "*t!='\\0'"
                                                     << "*t!=0" << true;
        // Both are escapes for the value 0; '\000' is merely the three-digit octal spelling.
        QTest::newRow("the null character in octal") << "*t!='\\0'"
                                                     << "*t!='\\000'" << true;
        QTest::newRow("zero in hexadecimal") << "x==0"
                                             << "x==0x0" << true;
        // In ASCII 'a' has the code 97, and a character constant is an int in C, so value and type
        // both agree.
        QTest::newRow("a letter and its code") << "c-'a'"
                                               << "c-97" << true;
        QTest::newRow("a line feed and its code") << "c=='\\n'"
                                                  << "c==10" << true;
        // A leading 0 makes a constant octal: 012 is 1*8+2, which is ten.
        QTest::newRow("octal ten") << "i<10"
                                   << "i<012" << true;
        // '\1' is the character of value 1, so the minus gives -1 on both sides.
        QTest::newRow("a negative value") << "x==-1"
                                          << "x==-'\\1'" << true;
        // The suffix makes the constant a long, a different type, so it is not folded into the
        // plain 10 although the number is equal.
        QTest::newRow("a constant with a suffix") << "i<10"
                                                  << "i<10L" << false;
        // Octal 377 is 3*64+7*8+7=255, but where plain char is signed the constant is -1. Its
        // value depends on the compiler, so it is not replaced by a number.
        QTest::newRow("a character past ASCII") << "c+'\\377'"
                                                << "c+255" << false;
        // The right side of an assignment counts like an operand here, and the following rows
        // extend this to the compound forms.
        QTest::newRow("a character assigned") << "c='\\0'"
                                              << "c=0" << true;
        QTest::newRow("a divisor in octal") << "n/=10"
                                            << "n/=012" << true;
        QTest::newRow("a character added") << "s+='a'"
                                           << "s+=97" << true;
        QTest::newRow("a constant with a suffix assigned") << "c=0"
                                                           << "c=0L" << false;
        // 2.0 is a double and turns the division into a floating one, so it is kept apart from the
        // integer 2.
        QTest::newRow("a floating constant assigned") << "n/=2"
                                                      << "n/=2.0" << false;
        // An argument is neither an operand of arithmetic nor the right side of an assignment, so
        // its spelling stays in the form.
        QTest::newRow("a character passed") << "f('\\0')"
                                            << "f(0)" << false;
        // "\0" is an array of characters, so the comparison would be with an address and not with
        // the value 0.
        QTest::newRow("a string and a character") << "c=='\\0'"
                                                  << "c==\"\\0\"" << false;
        // String literals go by their spelling, even where two spellings stand for the same
        // characters, as here.
        QTest::newRow("a string literal as written") << "s=\"\\0\""
                                                     << "s=\"\\000\"" << false;
        // Blanks between tokens are dropped, but inside the quotes one more blank is one more
        // character printed.
        QTest::newRow("blanks inside a string literal") << "puts(\"a b\")"
                                                        << "puts(\"a  b\")" << false;

        // A step of one as a whole statement; inside an expression each stays itself.
        QTest::newRow("x++ and ++x") << "x++;"
                                     << "++x;" << true;
        // The value of the step is thrown away at the semicolon, so before or after makes no
        // difference.
        QTest::newRow("x++ and x+=1") << "x++;"
                                      << "x+=1;" << true;
        QTest::newRow("x++ and x=x+1") << "x++;"
                                       << "x=x+1;" << true;
        // Joins two rules: the sum may be swapped, and a name set to itself plus one is a step.
        QTest::newRow("x++ and x=1+x") << "x++;"
                                       << "x=1+x;" << true;
        QTest::newRow("x-- and x=x-1") << "x--;"
                                       << "x=x-1;" << true;
        QTest::newRow("x-- and x-=1") << "x--;"
                                      << "x-=1;" << true;
        // Minus does not swap: from x=5 the first leads to 4 and the second to -4.
        QTest::newRow("x-- and x=1-x") << "x--;"
                                       << "x=1-x;" << false;
        QTest::newRow("x++ and x--") << "x++;"
                                     << "x--;" << false;
        // A plus in front of the 1 is a sign and not part of the operator, so the second sets x to
        // 1.
        QTest::newRow("x+=1 and x=+1") << "x+=1;"
                                       << "x=+1;" << false;
        // Both evaluate a[i++] once, so i moves by one either way and the step rule may apply.
        QTest::newRow("an element stepped") << "a[i++]++;"
                                            << "a[i++]+=1;" << true;
        // The second text calls f twice, and the two calls may even return different indexes, so
        // an operand with a call is not merged.
        QTest::newRow("an element with a call, twice") << "a[f()]++;"
                                                       << "a[f()]=a[f()]+1;" << false;
        // Without the semicolon the value counts: x++ yields the old x, x+=1 the new one.
        QTest::newRow("a step as an expression") << "x++"
                                                 << "x+=1" << false;
        // Only the outer assignment is a whole statement: with x=5, y becomes 5 in the first and 6
        // in the second.
        QTest::newRow("a step inside an assignment") << "y=x++;"
                                                     << "y=++x;" << false;
        // From i=0 the first clears a[1] and the second a[0].
        QTest::newRow("a step inside an index") << "a[++i]=0;"
                                                << "a[i++]=0;" << false;
        // The statement rules reach into a loop body, here together with redundant brackets and
        // the arrow written as (*p).
        QTest::newRow("steps inside a loop's body") << "while(p){n++;p=p->next;}"
                                                    << "while((p)){n+=1;p=(*p).next;}" << true;
        // Statements keep their order in the form, even though these two happen not to touch the
        // same name.
        QTest::newRow("a loop's statements reordered") << "while(p){n++;p=p->next;}"
                                                       << "while(p){p=p->next;n++;}" << false;
        // alone() accepts a statement as well as an expression, but the form records which it was,
        // so a missing semicolon shows.
        QTest::newRow("a statement and an expression") << "x=1;"
                                                       << "x=1" << false;

        // Braces around one statement that holds none change nothing; around more, or around an if that an
        // else follows, they do.
        QTest::newRow("a block around an assignment") << "if(s[p]>s[k]) k=p;"
                                                      << "if(s[p]>s[k]) {k=p;}" << true;
        // Both branches may lose their braces here, because neither holds an if that could take
        // over the else.
        QTest::newRow("a block around a return and after else") << "if(a==0) return 0; else x=1;"
                                                                << "if(a==0) {return 0;} else {x=1;}" << true;
        // The braces go first, then the step rule sees a whole statement and equates n+=1 with
        // n++.
        QTest::newRow("a block around a step in a loop") << "while(p) n++;"
                                                         << "while(p) {n+=1;}" << true;
        // The rule also covers a block within a block; the outer braces hold two statements and
        // remain.
        QTest::newRow("a block of one statement in a block") << "{fputc(ch,fp); n++;}"
                                                             << "{fputc(ch,fp); {n++;}}" << true;
        QTest::newRow("a block around another assignment") << "if(s[p]>s[k]) k=p;"
                                                           << "if(s[p]>s[k]) {k=s[p];}" << false;
        // Without braces only k=p depends on c, and n++ runs in either case.
        QTest::newRow("a block around two statements") << "if(c) {k=p; n++;}"
                                                       << "if(c) k=p; n++;" << false;
        // An else belongs to the nearest open if. With a=1 and b=0 the first text does nothing,
        // while the second sets y to 2.
        QTest::newRow("a block around an if before else") << "if(a) {if(b) x=1;} else y=2;"
                                                          << "if(a) if(b) x=1; else y=2;" << false;

        // A comment is a blank (C11 5.1.1.2), wherever it stands between tokens; inside a literal it is text.
        QTest::newRow("a comment at the end") << "t*10/*x*/"
                                              << "t*10" << true;
        QTest::newRow("a comment between tokens") << "t/**/*10"
                                                  << "t*10" << true;
        QTest::newRow("a comment after a statement") << "k=p;/*max*/"
                                                     << "k=p;" << true;
        // A comment begun with // needs the line end that closes it. The line break is part of
        // this text; without one, as in a row of notC_data, the text is refused.
        QTest::newRow("a comment of its line at the end") << "n++;//计数\n"
                                                          << "n++;" << true;
        QTest::newRow("a comment's text in a string") << "s=\"/*x*/\""
                                                      << "s=\"\"" << false;
    }

    void sameC()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const auto one = alone(first);
        const auto other = alone(second);
        // alone() returns nothing for a text that it does not read. The check must come before the
        // comparison, which dereferences both results, and it keeps a rejected text from passing
        // as merely different.
        QVERIFY2(one && other, "both texts read as C");
        QCOMPARE(*one == *other, same);
    }

    // The rewrites that read a constant by its value, a negated comparison, an address and a closing ";" of
    // a statement; a negated comparison of < <= > >= by the types that the listing declares.
    void sameCByMeaning_data()
    {
        // Adds the listing that gives names their types; it goes to both texts of a row alike.
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        // An empty listing, for rewrites that have to work without knowing a type, or that must
        // fail without one.
        const QString none;

        // A floating constant without a suffix is its value where an integer constant would be.
        QTest::newRow("a trailing zero") << none << "x=6.6"
                                         << "x=6.60" << true;
        QTest::newRow("two trailing zeros") << none << "x=6.6"
                                            << "x=6.600" << true;
        // 0.66 times 10 is 6.6: the constants are compared after their exponents have been
        // applied.
        QTest::newRow("a power of ten") << none << "x=6.6"
                                        << "x=0.66e1" << true;
        // 66 divided by ten is 6.6, so the point may be left out when the exponent makes up for
        // it.
        QTest::newRow("a negative power of ten") << none << "x=6.6"
                                                 << "x=66e-1" << true;
        // Three freedoms of spelling in one constant: no digit before the point, a capital E and a
        // plus in the exponent.
        QTest::newRow("a power of ten with its sign, no leading digit") << none << "x=6.6"
                                                                        << "x=.66E+1" << true;
        QTest::newRow("a negated floating constant") << none << "x=-6.6"
                                                     << "x=-6.60" << true;
        // 6.6e1 is 66 and still a double, so it equals 66.0; the plain integer 66 would not match.
        QTest::newRow("a whole floating number") << none << "x=66.0"
                                                 << "x=6.6e1" << true;
        // Zero times any power of ten is zero, and the exponent alone makes 0e5 a floating
        // constant.
        QTest::newRow("floating zeros") << none << "x=0.0"
                                        << "x=0e5" << true;
        QTest::newRow("a floating divisor") << none << "y=x/3.0"
                                            << "y=x/3.00" << true;
        // The zero stands after the point instead of at the end, which makes another number.
        QTest::newRow("a digit left out") << none << "x=6.6"
                                          << "x=6.06" << false;
        QTest::newRow("the decimal point left out") << none << "x=6.6"
                                                    << "x=66" << false;
        // The suffix f gives a float, which generally holds 6.6 less precisely than a double, so
        // the two are not one constant.
        QTest::newRow("a float for a double") << none << "x=6.6"
                                              << "x=6.6f" << false;
        QTest::newRow("a long double for a double") << none << "x=6.6"
                                                    << "x=6.6L" << false;
        // If x is a float, division by 3.0f may stay in float arithmetic, while 3.0 brings in
        // double.
        QTest::newRow("a float divisor for a double one") << none << "y=x/3.0"
                                                          << "y=x/3.0f" << false;
        // Equal in value but not in type, and the type can decide how an expression around the
        // constant is computed.
        QTest::newRow("a floating number for an integer") << none << "x=6"
                                                          << "x=6.0" << false;
        // As with characters, an argument keeps its spelling.
        QTest::newRow("a floating constant passed") << none << "f(6.6)"
                                                    << "f(6.60)" << false;

        // A negated comparison is the opposite one: always for == and !=, for the others where both operands
        // are whole numbers or pointers.
        const QString whole = QStringLiteral("int i,j,n,low,high;  char a[10],*t;  int *p,*q;");
        // Names of whole-number and pointer types, for which a negated order comparison has an
        // exact opposite.
        const QString floating = QStringLiteral("float a,b,c;  double d[3];  int i;");
        // Names with a floating type, for the opposite case. If a is not a number, a<b and a>=b
        // are both false, so !(a<b) is true where a>=b is not.
        QTest::newRow("a remainder not zero") << none << "!(j%3==0)"
                                              << "j%3!=0" << true;
        QTest::newRow("a remainder not unequal to zero") << none << "!(j%3!=0)"
                                                         << "j%3==0" << true;
        QTest::newRow("a remainder negated the other way") << none << "!(j%3!=0)"
                                                           << "j%3!=0" << false;
        // Without brackets ! takes j alone. With j=3 the first is 0%3==0, which is 1, and the
        // second is 3%3!=0, which is 0.
        QTest::newRow("a negation of the remainder alone") << none << "!j%3==0"
                                                           << "j%3!=0" << false;
        QTest::newRow("a pointer not null") << none << "!(p==NULL)"
                                            << "p!=NULL" << true;
        // == and != are exact opposites even when an operand is not a number, so this pair needs
        // no types; the listing here proves that floating ones do not hinder it.
        QTest::newRow("floating numbers not equal") << floating << "!(a==b)"
                                                    << "a!=b" << true;
        // Only the operator changes: ++t is still evaluated once and before the read.
        QTest::newRow("a character negated with a step") << whole << "!(*++t=='\\0')"
                                                         << "*++t!='\\0'" << true;
        QTest::newRow("whole numbers not less") << whole << "!(low<high)"
                                                << "low>=high" << true;
        // Two rewrites in a row: the negation gives low>=high, and mirroring gives high<=low.
        QTest::newRow("whole numbers not less, mirrored") << whole << "!(low<high)"
                                                          << "high<=low" << true;
        // The opposite of <= is >, not >=: with low and high both 4 the first is 0 and the second
        // 1.
        QTest::newRow("whole numbers not at most") << whole << "!(low<=high)"
                                                   << "low>=high" << false;
        QTest::newRow("whole numbers not greater") << whole << "!(i>=n)"
                                                   << "i<n" << true;
        // The opposite of > is <=, so for i equal to n the first is 1 and the second 0.
        QTest::newRow("whole numbers not at least, the other way") << whole << "!(i>n)"
                                                                   << "i<n" << false;
        // The listing declares a as an array of char, so its elements are whole numbers and the
        // negation may be resolved.
        QTest::newRow("characters not at most") << whole << "!(a[i]<=a[j])"
                                                << "a[i]>a[j]" << true;
        // p+n takes its type from the pointer p; the rule works on the type of an operand and not
        // only on single names.
        QTest::newRow("pointers not at least") << whole << "!(q>=p+n)"
                                               << "q<p+n" << true;
        // A member is known only of a structure that the listing tells whole; the members of another may be any.
        QTest::newRow("a member of a type that a typedef made") << "typedef int T;  struct s { T m; int n; } v;  int i;"
                                                                << "i=(v.m)"
                                                                << "i=v.m" << true;
        // The listing does not tell which members the structure has where the blank stands, so
        // next must not be refused as unknown.
        QTest::newRow("a member where a blank stands") << "struct stu { int x;  goto  goto next; } v;  int i;"
                                                       << "i=(v.next)"
                                                       << "i=v.next" << true;
        // The type is followed through the members: q->next is a pointer to the same structure,
        // and its data is an int.
        QTest::newRow("whole members not less") << "struct node { int data; struct node *next; };  struct node *p,*q;"
                                                << "!(p->data<q->next->data)"
                                                << "p->data>=q->next->data" << true;
        // i++ stays the left operand and happens once in both texts.
        QTest::newRow("a step negated keeps its place") << whole << "!(i++<n)"
                                                        << "i++>=n" << true;
        QTest::newRow("floating numbers not less") << floating << "!(a<b)"
                                                   << "a>=b" << false;
        // The sum of two floats is floating, so the refusal follows the type of the whole operand.
        QTest::newRow("floating sums not at most") << floating << "!(a+b<=c)"
                                                   << "a+b>c" << false;
        QTest::newRow("floating elements not less") << floating << "!(d[0]<d[1])"
                                                    << "d[0]>=d[1]" << false;
        // One floating operand is enough: i is converted for the comparison, and a may still be no
        // number.
        QTest::newRow("a whole number and a floating one") << floating << "!(i<a)"
                                                           << "i>=a" << false;
        QTest::newRow("a floating sum and a whole number") << floating << "!(a+d[0]<i)"
                                                           << "a+d[0]>=i" << false;
        // The rule goes by type: 2.5 is an ordinary number, yet its floating type alone keeps the
        // comparison from being turned round.
        QTest::newRow("a whole number and a floating constant") << floating << "!(i<2.5)"
                                                                << "i>=2.5" << false;
        // The cast makes the left operand a double although i itself is an int.
        QTest::newRow("a whole number cast to double") << floating << "!((double)i<1)"
                                                       << "(double)i>=1" << false;
        // Without a declaration x and y might be floating, so the texts are kept apart.
        QTest::newRow("names that the listing does not declare") << none << "!(x<y)"
                                                                 << "x>=y" << false;
        // The prepared listing has no f, so the type of the call is unknown; the next row adds its
        // declaration and the result turns.
        QTest::newRow("a call of a function that the listing does not declare") << whole << "!(i<f(n))"
                                                                                << "i>=f(n)" << false;
        QTest::newRow("a call of a function that the listing declares") << whole + "int f(int x);"
                                                                        << "!(i<f(n))"
                                                                        << "i>=f(n)" << true;

        // & of * and of [] evaluates neither: &*x is x and &x[i] is x+i, a pointer as an array, null or not; a
        // pointer plus 0 read as a value is itself. Under sizeof an array and its first element's address differ.
        const QString arrays = QStringLiteral("char str[10][80],s[21],*sp,*p,*q;  int *pk,n;");
        // str is 10 rows of 80 characters and s is 21 characters, while sp, p and q are pointers:
        // the rows below turn on that difference between arrays and pointers.
        const QString list = QStringLiteral("struct node { int data; struct node *next; } *head,*p;");
        // &str[0][0] is str[0]+0, and as a value the row str[0] is already the address of its
        // first character.
        QTest::newRow("the first element of a row") << arrays << "sp=&str[0][0]"
                                                    << "sp=str[0]" << true;
        QTest::newRow("the first element of row i") << arrays << "sp=&str[i][0]"
                                                    << "sp=str[i]" << true;
        // & cancels the outer of the two stars and leaves *str, the first row.
        QTest::newRow("the first element of the first row") << arrays << "sp=&**str"
                                                            << "sp=*str" << true;
        QTest::newRow("the first element of an array") << arrays << "p=&s[0]"
                                                       << "p=s" << true;
        QTest::newRow("the first element of an array, written the other way") << arrays << "p=&0[s]"
                                                                              << "p=s" << true;
        // & binds tighter than the plus, so this is (&s[0])+1 and not the address of something
        // further on.
        QTest::newRow("the first element's address plus one") << arrays << "p=&s[0]+1"
                                                              << "p=s+1" << true;
        // A function's header alone serves as the listing: in it a is a pointer to rows of 4, so
        // a[i] is a row.
        QTest::newRow("a row of a parameter of arrays") << "void rotate(int a[][4])"
                                                        << "p=&a[i][0]"
                                                        << "p=a[i]" << true;
        QTest::newRow("the address of what a pointer points to") << arrays << "f(&*pk)"
                                                                 << "f(pk)" << true;
        QTest::newRow("the first element of a pointer") << arrays << "q=&p[0]"
                                                        << "q=p" << true;
        // p is declared as a pointer, which is what allows the + 0 to go; compare the whole number
        // below.
        QTest::newRow("a pointer plus 0") << arrays << "q=p+0"
                                          << "q=p" << true;
        QTest::newRow("the first element of a parameter written as an array") << "void f(char s[])"
                                                                              << "p=&s[0]"
                                                                              << "p=s" << true;
        // s holds pointers here, so s[i] is a pointer already and needs no conversion from an
        // array.
        QTest::newRow("the first element of an array's pointer element") << "char *s[10],*p;"
                                                                         << "p=&s[i][0]"
                                                                         << "p=s[i]" << true;
        // No declaration is needed, since only a pointer or an array can be indexed with 0 in this
        // way.
        QTest::newRow("the first element of an undeclared name") << none << "p=&s[0]"
                                                                 << "p=s" << true;
        QTest::newRow("the length from a string's first element") << arrays << "n=strlen(&sp[0])-1"
                                                                  << "n=strlen(sp)-1" << true;
        // What is pointed to may be a whole expression; the brackets around sp-1 vanish with the
        // pair of operators.
        QTest::newRow("the address of what a difference points to") << arrays << "q=&*(sp-1)"
                                                                    << "q=sp-1" << true;
        QTest::newRow("the address of what a member points to") << list << "p=&*head->next"
                                                                << "p=head->next" << true;
        // The simplification also works inside brackets, after which (p)->data is p->data.
        QTest::newRow("a member through the address of what a pointer points to") << list << "n=(&*p)->data"
                                                                                  << "n=p->data" << true;
        QTest::newRow("the address of the second element and a sum") << arrays << "p=&s[1]"
                                                                     << "p=s+1" << true;
        QTest::newRow("the address of an element and a sum of a pointer") << arrays << "q=&p[n]"
                                                                          << "q=p+n" << true;
        // n is an int and no pointer, so the rule for an added 0 does not reach it.
        QTest::newRow("a whole number plus 0") << arrays << "f(n+0)"
                                               << "f(n)" << false;
        // Nothing shows that x is a pointer, so the sum stays as it is.
        QTest::newRow("an undeclared name plus 0") << none << "f(x+0)"
                                                   << "f(x)" << false;
        // The second element lies one character further on: str[0]+1.
        QTest::newRow("the second element of a row") << arrays << "sp=&str[0][1]"
                                                     << "sp=str[0]" << false;
        // The next row begins 80 characters later in this listing.
        QTest::newRow("the first element of the next row") << arrays << "sp=&str[i+1][0]"
                                                           << "sp=str[i]" << false;
        QTest::newRow("the first element, not its address") << arrays << "f(str[i][0])"
                                                            << "f(str[i])" << false;
        // &str[0] holds the same address but points to an array of 80 characters: adding 1 moves
        // it by 80, while adding 1 to str[0] moves by a single character.
        QTest::newRow("the address of the row") << arrays << "f(&str[0])"
                                                << "f(str[0])" << false;
        QTest::newRow("the address of what the next pointer points to") << arrays << "q=&*(sp+1)"
                                                                        << "q=sp" << false;
        // sizeof is one of the places where an array does not turn into a pointer: sizeof(s) is
        // 21, while &s[0] has the size of a pointer, commonly 8.
        QTest::newRow("the size of an address and of an array") << arrays << "n=sizeof(&s[0])"
                                                                << "n=sizeof(s)" << false;
        // The addition makes s a pointer, so dropping the + 0 here would change the size taken.
        QTest::newRow("the size of an array plus 0 and of the array") << arrays << "n=sizeof(s+0)"
                                                                      << "n=sizeof(s)" << false;
        // &* makes a pointer of the array too, so the pair may not be cancelled under sizeof.
        QTest::newRow("the size of what an array points to, by its address") << arrays << "n=sizeof(&*s)"
                                                                             << "n=sizeof(s)" << false;

        // sizeof of an expression whose type the listing declares, no array, is sizeof of that type.
        const QString sized =
            QStringLiteral("double *p;  float f;  struct aa {int x; char c;} *q;  char s[10],*t[3];  int a[3][4],n;");
        QTest::newRow("the size of what a pointer points to") << sized << "p=malloc(sizeof(*p))"
                                                              << "p=malloc(sizeof(double))" << true;
        // sizeof needs brackets only around a type name, so an expression may follow it bare.
        QTest::newRow("the size of what a pointer points to, without brackets") << sized << "n=sizeof *p"
                                                                                << "n=sizeof(double)" << true;
        QTest::newRow("the size of a pointer's first element") << sized << "n=sizeof(p[0])"
                                                               << "n=sizeof(double)" << true;
        // The declaration gives p the type double *, and that type is what gets compared.
        QTest::newRow("the size of a pointer") << sized << "n=sizeof(p)"
                                               << "n=sizeof(double *)" << true;
        // *q has the structure type that the listing gives it, and the form names it with its
        // struct word and tag.
        QTest::newRow("the size of a structure by its pointer") << sized << "q=malloc(sizeof(*q))"
                                                                << "q=malloc(sizeof(struct aa))" << true;
        // The member's own type counts, so this is sizeof(char) and not the size of the structure.
        QTest::newRow("the size of a member") << sized << "n=sizeof(q->c)"
                                              << "n=sizeof(char)" << true;
        // t is an array, but one element of it is a char *, so the exception for arrays does not
        // apply.
        QTest::newRow("the size of an array's pointer element") << sized << "n=sizeof(t[1])"
                                                                << "n=sizeof(char *)" << true;
        // On many systems a pointer and a double both take 8 bytes; the form goes by the type and
        // not by the number of bytes.
        QTest::newRow("the size of a pointer and of what it points to") << sized << "n=sizeof(p)"
                                                                        << "n=sizeof(double)" << false;
        QTest::newRow("the size of a float and of a double") << sized << "n=sizeof(f)"
                                                             << "n=sizeof(double)" << false;
        QTest::newRow("the size of a member and of another type") << sized << "n=sizeof(q->c)"
                                                                  << "n=sizeof(int)" << false;
        // s is an array of 10 characters and stays one under sizeof, so no pointer type may
        // replace it.
        QTest::newRow("the size of an array and of a pointer") << sized << "n=sizeof(s)"
                                                               << "n=sizeof(char *)" << false;
        // a[0] is itself an array, a row of 4 ints, or 16 bytes where an int has 4.
        QTest::newRow("the size of a row and of a pointer") << sized << "n=sizeof(a[0])"
                                                            << "n=sizeof(int *)" << false;
        // The listing has no r, so *r has no known type.
        QTest::newRow("the size of an undeclared name's element") << sized << "n=sizeof(*r)"
                                                                  << "n=sizeof(double)" << false;
        QTest::newRow("the size of an element indexed by a variable") << sized << "n=sizeof(q[n])"
                                                                      << "n=sizeof(struct aa)" << true;
        // x exists only as a member of struct aa, so it cannot stand alone as an index, and the
        // expression gets no type.
        QTest::newRow("the size of an element indexed by a member's name") << sized << "n=sizeof(q[x])"
                                                                           << "n=sizeof(struct aa)" << false;
        // The index is never evaluated, yet it has to be valid: struct aa is defined in the
        // listing, so its size exists.
        QTest::newRow("the size of an element indexed by the size of a structure it defines")
            << sized << "n=sizeof(q[sizeof(struct aa)])"
            << "n=sizeof(struct aa)" << true;
        // struct st is not defined in this listing, so its size is unknown, and the type of the
        // whole expression with it.
        QTest::newRow("the size of an element indexed by the size of a structure it does not define")
            << sized << "n=sizeof(q[sizeof(struct st)])"
            << "n=sizeof(struct aa)" << false;
        // sizeof(char) is 1: an offset of a pointer scaled by it is the offset.
        const QString steps = QStringLiteral("char *p,*q,c;  int *r,n;");
        // The factor is 1 by definition, so n*1 is n on any system.
        QTest::newRow("a pointer's offset scaled by sizeof(char)") << steps << "q=p+n*sizeof(char)"
                                                                   << "q=p+n" << true;
        // Both the product and the sum are written the other way round; the factor is found on
        // either side.
        QTest::newRow("a pointer's offset scaled by sizeof(char) first") << steps << "q=sizeof(char)*n+p"
                                                                         << "q=p+n" << true;
        // c is declared as char in this listing, so sizeof c counts as sizeof(char).
        QTest::newRow("a pointer's offset scaled by the size of a character") << steps << "q=p+n*sizeof c"
                                                                              << "q=p+n" << true;
        // unsigned char has size 1 as well, and the offset may also be subtracted.
        QTest::newRow("a pointer's offset scaled by sizeof(unsigned char)") << steps << "q=p-n*sizeof(unsigned char)"
                                                                            << "q=p-n" << true;
        QTest::newRow("a pointer stepped by sizeof(char)") << steps << "p+=sizeof(char)"
                                                           << "p+=1" << true;
        // An index is an offset of a pointer too, since p[k] is *(p+k).
        QTest::newRow("an element indexed by an offset scaled by sizeof(char)") << steps << "c=p[n*sizeof(char)]"
                                                                                << "c=p[n]" << true;
        // Pointer arithmetic counts in ints already: with 4-byte ints the first text would move
        // four times as far as the second.
        QTest::newRow("a pointer's offset scaled by sizeof(int)") << steps << "r=r+n*sizeof(int)"
                                                                  << "r=r+n" << false;
        // Not an offset of a pointer: n is a plain number, and the product has the unsigned type
        // of sizeof, so the factor stays.
        QTest::newRow("a number scaled by sizeof(char)") << steps << "n=n*sizeof(char)"
                                                         << "n=n" << false;
        // The declaration stands between quotation marks within a Chinese sentence and still gives
        // p its type.
        QTest::newRow("the size of a pointer declared in words") << "设有定义“double *p;”，则"
                                                                 << "p=malloc(sizeof *p)"
                                                                 << "p=malloc(sizeof(double))" << true;
        // The sentence says in words that p is a double, but it holds no C declaration, so p has
        // no type.
        QTest::newRow("the size of a name beside a type word in words") << "设p为double型变量"
                                                                        << "n=sizeof(p)"
                                                                        << "n=sizeof(double)" << false;
        // The type of an expression that sizeof derives follows C's rules: the integer promotions, the usual
        // arithmetic conversions, the type of a constant, an assignment's target; and no type where a size
        // leaves it open or the listing does not declare a name that the expression reads.
        const QString scalars = QStringLiteral("char c;  short h;  unsigned u;  long l;  float f;  int n;");
        // One name for each sort of number, so that a row shows which conversion applies: -c is an
        // int by promotion, f*2 stays a float and f*2.0 becomes a double. The type of l+u depends
        // on the system: a 64-bit long can hold any 32-bit unsigned and the sum is long, while a
        // 32-bit long cannot and the sum is unsigned long. Both rows for it are therefore false.
        const struct {
            const char* name;
            const char* first;
            const char* second;
            // False also where the type is left open: 3000000000 is past a 32-bit int, and whether
            // it is a long or a long long depends on the size of long.
            bool same;
        } sizes[] = {
            {"a negated character is an int", "n=sizeof(-c)", "n=sizeof(int)", true},
            {"a negated character is no char", "n=sizeof(-c)", "n=sizeof(char)", false},
            {"a conditional of characters is an int", "n=sizeof(1?c:c)", "n=sizeof(int)", true},
            {"a character", "n=sizeof(c)", "n=sizeof(char)", true},
            {"a sum of characters", "n=sizeof(c+c)", "n=sizeof(int)", true},
            {"a complement of a short", "n=sizeof(~h)", "n=sizeof(int)", true},
            {"a shifted character", "n=sizeof(c<<1)", "n=sizeof(int)", true},
            {"an assignment to a character", "n=sizeof(c=1)", "n=sizeof(char)", true},
            {"a character stepped", "n=sizeof(c++)", "n=sizeof(char)", true},
            {"a comma before a character", "n=sizeof(0,c)", "n=sizeof(char)", true},
            {"a float times an int", "n=sizeof(f*2)", "n=sizeof(float)", true},
            {"a float times a double", "n=sizeof(f*2.0)", "n=sizeof(double)", true},
            {"a float times a double is no float", "n=sizeof(f*2.0)", "n=sizeof(float)", false},
            {"an unsigned sum", "n=sizeof(u+1)", "n=sizeof(unsigned int)", true},
            {"an unsigned sum, unsigned alone", "n=sizeof(u+1)", "n=sizeof(unsigned)", true},
            {"a long and an unsigned int as long", "n=sizeof(l+u)", "n=sizeof(long)", false},
            {"a long and an unsigned int as unsigned long", "n=sizeof(l+u)", "n=sizeof(unsigned long)", false},
            {"a character constant", "n=sizeof('a')", "n=sizeof(int)", true},
            {"an integer constant", "n=sizeof(10)", "n=sizeof(int)", true},
            {"an integer constant past int", "n=sizeof(3000000000)", "n=sizeof(long)", false},
            {"a comparison", "n=sizeof(n>0)", "n=sizeof(int)", true},
            {"a cast of a declared name", "n=sizeof((double)n)", "n=sizeof(double)", true},
            {"a cast of an undeclared name", "n=sizeof((double)x)", "n=sizeof(double)", false},
            {"a sum of an undeclared name", "n=sizeof(x+1)", "n=sizeof(int)", false},
            {"signed int as int", "n=sizeof(signed int)", "n=sizeof(int)", true},
            {"long int as long", "n=sizeof(long int)", "n=sizeof(long)", true},
        };
        for (const auto& size : sizes)
            QTest::newRow(size.name) << scalars << size.first << size.second << size.same;

        // An empty statement after a statement that ends with "}" is none; another stays.
        const QString loop = QStringLiteral("while(p){n++;p=p->next;}");
        // The body's closing brace has ended the statement already, so the semicolon is an empty
        // statement of its own, and one is forgiven.
        QTest::newRow("a loop with a closing ;") << none << loop + ";" << loop << true;
        // Only a single extra semicolon is dropped; the second stays in the form.
        QTest::newRow("a loop with two closing ;") << none << loop + ";;" << loop << false;
        QTest::newRow("an if with a closing ;") << none << "if(a){x=1;};"
                                                << "if(a){x=1;}" << true;
        // The empty statement may also stand between two others, not just at the end of the text.
        QTest::newRow("a block with a closing ;") << none << "{x=1;};y=2;"
                                                  << "{x=1;}y=2;" << true;
        // The first semicolon belongs to x=1 itself; there is no closing brace before the second,
        // so it stays.
        QTest::newRow("a statement with a ; more") << none << "x=1;;"
                                                   << "x=1;" << false;
        // The semicolon after the condition is the whole body of the loop, and the block then runs
        // once, after it.
        QTest::newRow("a loop whose statement is empty") << none << "while(p);{n++;p=p->next;}"
                                                         << "while(p){n++;p=p->next;}" << false;
    }

    void sameCByMeaning()
    {
        QFETCH(QString, listing);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        // Both texts are read with the same listing, so a difference between the forms comes from
        // the texts alone.
        const auto one = alone(first, listing);
        const auto other = alone(second, listing);
        QVERIFY2(one && other, "both texts read as C");
        QCOMPARE(*one == *other, same);
    }

    // A declaration keeps its type and declarators; it may give a first value to a name that the code after it
    // sets before it reads it.
    void declarations_data()
    {
        QTest::addColumn<QString>("codeAfter");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        // Writes z first and reads it only in the last statement, so whatever value z began with
        // is lost; most rows use this code.
        const QString swapped = QStringLiteral("\n  z=*x;  *x=*y;  *y=z;\n}");
        QTest::newRow("blanks") << swapped << "int z;"
                                << " int  z ; " << true;
        QTest::newRow("a first value of zero") << swapped << "int z=0;"
                                               << "int z;" << true;
        // Not only zero: any constant that the type holds may go, because it is overwritten before
        // it is read.
        QTest::newRow("a first value of one") << swapped << "int z = 1 ;"
                                              << "int z;" << true;
        QTest::newRow("a negative first value") << swapped << "int z=-1;"
                                                << "int z;" << true;
        QTest::newRow("a character as the first value") << swapped << "int z='\\0';"
                                                        << "int z;" << true;
        // Converting 1.5 to int is defined and gives 1; it is the value after conversion that has
        // to fit.
        QTest::newRow("a first value cut to its whole part") << swapped << "int z=1.5;"
                                                             << "int z;" << true;
        QTest::newRow("a long first value that int holds") << swapped << "int z=1L;"
                                                           << "int z;" << true;
        // The constant 2147483648 alone is past a 32-bit int and gets a wider type, but the
        // negated value is exactly the least int and fits.
        QTest::newRow("the least int as the first value") << swapped << "int z=-2147483648;"
                                                          << "int z;" << true;
        // Whether the compiler takes the character as 255 or -1, an int holds it.
        QTest::newRow("a character past ASCII as the first value") << swapped << "int z='\\377';"
                                                                   << "int z;" << true;
        // A constant of two characters is an int whose value the compiler chooses, so an int
        // variable can hold it.
        QTest::newRow("a constant of two characters as the first value") << swapped << "int z='ab';"
                                                                         << "int z;" << true;
        // The same constant is commonly 97*256+98=24930, far past what a char holds.
        QTest::newRow("a constant of two characters as a char's first value") << swapped << "char z='ab';"
                                                                              << "char z;" << false;
        // A first value that its type does not hold: its conversion is undefined (a floating value) or
        // gives another value.
        QTest::newRow("a first value past int, converted undefined") << swapped << "int z=1e99;"
                                                                     << "int z;" << false;
        // 2147483648 is 2 to the power 31, one more than the largest 32-bit int.
        QTest::newRow("a first value past int") << swapped << "int z=2147483648;"
                                                << "int z;" << false;
        // An 8-bit char ends at 127 or 255, so 300 would be changed by the conversion.
        QTest::newRow("a first value past char") << swapped << "char z=300;"
                                                 << "char z;" << false;
        // The conversion is defined but turns -1 into the largest unsigned value, so the written
        // value is not kept.
        QTest::newRow("a negative first value of an unsigned type") << swapped << "unsigned z=-1;"
                                                                    << "unsigned z;" << false;
        // Unlike in an int, the possible value -1 does not fit here, and the form must not depend
        // on the compiler's choice.
        QTest::newRow("a character past ASCII, negative where char is signed, as an unsigned first value")
            << swapped << "unsigned z='\\377';"
            << "unsigned z;" << false;
        // The largest float is about 3.4e38, so 1e39 is out of range.
        QTest::newRow("a first value past float, converted undefined") << swapped << "float z=1e39;"
                                                                       << "float z;" << false;
        // Only the first value may go; the type is part of the form, and long is not int.
        QTest::newRow("another type") << swapped << "long z=0;"
                                      << "int z;" << false;
        // The star belongs to the declarator, which has to match as well.
        QTest::newRow("a pointer") << swapped << "int *z=0;"
                                   << "int z;" << false;
        // The first value of z may go, but the extra name w remains and separates the two.
        QTest::newRow("a second variable") << swapped << "int z=0,w;"
                                           << "int z;" << false;
        QTest::newRow("a second variable without a first value") << swapped << "int z,w;"
                                                                 << "int z;" << false;
        // Reading *x is an access of its own and its result is not known here, so this is no
        // constant to drop.
        QTest::newRow("a first value that is no constant") << swapped << "int z=*x;"
                                                           << "int z;" << false;
        // *y receives z while z still has its first value, so with or without the 0 the program
        // differs.
        QTest::newRow("a first value read before it is set") << "\n  *y=z;  z=*x;"
                                                             << "int z=0;"
                                                             << "int z;" << false;
        // When *x is not above 0, z keeps its first value until *y=z reads it.
        QTest::newRow("a first value set only on a condition") << "\n  if(*x>0) z=*x;  *y=z;"
                                                               << "int z=0;"
                                                               << "int z;" << false;
        // The right side is read before z is written, so the sum starts from the first value.
        QTest::newRow("a first value that its setting reads") << "\n  z=z+*x;"
                                                              << "int z=0;"
                                                              << "int z;" << false;
        // The code that follows shows the blank inside a structure, where no statement sets y, so
        // the first value stays in the form.
        QTest::newRow("a first value of a member") << "\n  double next;  };"
                                                   << "float y=0;"
                                                   << "float y;" << false;
        // Assignments in an inner block are not counted, so z is not taken as set.
        QTest::newRow("a first value of a name set in a nested block") << "\n  {  z=*x;  }"
                                                                       << "int z=0;"
                                                                       << "int z;" << false;
        // The closing brace ends the life of the declared z; the z set after it is another one.
        QTest::newRow("a first value of a name whose block ends") << "\n}\nz=1;"
                                                                  << "int z=0;"
                                                                  << "int z;" << false;
    }

    void declarations()
    {
        QFETCH(QString, codeAfter);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        // Both texts stand before the same code, so a name's first value is judged alike for the
        // two.
        const auto one = declaration(first, codeAfter);
        const auto other = declaration(second, codeAfter);
        QVERIFY2(one && other, "both texts read as declarations");
        QCOMPARE(*one == *other, same);
    }

    // A declaration is read only where the answer is one, and a text is no declaration there unless it is one
    // whole declaration of a variable.
    void notADeclaration_data()
    {
        // These rows are refused outright, in contrast to the rows above, where two texts are read
        // and found different.
        QTest::addColumn<QString>("text");
        QTest::newRow("a declaration without its ;") << "int z";
        // The text must end with the declaration; the second statement is too much.
        QTest::newRow("a declaration with a statement") << "int z; z=1;";
        // Declares a function and not a variable.
        QTest::newRow("a function") << "int f(int x);";
        // A first value may be an expression, as in the table above, but a list in braces is not
        // read.
        QTest::newRow("a list of values") << "int a[2]={1,2};";
        QTest::newRow("no type") << "z;";
        // Defines a new structure along with v; a tag that is merely named, as in struct st z, is
        // another matter.
        QTest::newRow("a structure's members") << "struct s { int x; } v;";
    }

    void notADeclaration()
    {
        QFETCH(QString, text);
        QVERIFY(!declaration(text, {}));
    }

    // The types that a listing declares: of variables, parameters, members and functions, through pointers and
    // arrays, with their type words; also in the C between the words of a line of words. A name declared with
    // two types, or only in a cast, has none.
    void declaredTypes_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Type::Kind>("kind");
        // Counts the steps from the name to the base type, with pointers and arrays counted alike:
        // char *s[10] has 2.
        QTest::addColumn<int>("indirection");
        QTest::addColumn<bool>("function");
        // Tells which of these steps are arrays, one bit for each, the outermost lowest. char
        // str[10][80] sets both bits and gives 3; int (*p)[3] is a pointer first and an array
        // second and gives 2.
        QTest::addColumn<uint>("arrays");
        // The type words as they are compared under sizeof, so they have to tell long from int
        // where the kind does not.
        QTest::addColumn<QString>("words");
        const auto whole = Type::Kind::Whole;
        const auto floating = Type::Kind::Floating;
        const auto other = Type::Kind::Other;
        QTest::newRow("the second variable") << "int i,j;"
                                             << "j" << true << whole << 0 << false << 0u << QString("int");
        // The commas inside the braces belong to the values; the list of names goes on after the
        // closing brace.
        QTest::newRow("after an initializer") << "int b[3][4]={{1,2},{3,4}},m[3],t;"
                                              << "m" << true << whole << 1 << false << 1u << QString("int");
        // The outer step is the array and sets bit 0, the inner one is the pointer and leaves bit
        // 1 clear.
        QTest::newRow("an array of pointers") << "char *s[10];"
                                              << "s" << true << whole << 2 << false << 1u << QString("char");
        // The brackets reverse the order of the row above: pointer outside, array inside.
        QTest::newRow("a pointer to arrays") << "int (*p)[3]=a;"
                                             << "p" << true << whole << 2 << false << 2u << QString("int");
        QTest::newRow("an array of arrays") << "char str[10][80],*sp;"
                                            << "str" << true << whole << 2 << false << 3u << QString("char");
        // The first dimension of a parameter is a pointer in C, so only the second one counts as
        // an array.
        QTest::newRow("a parameter of arrays") << "void rotate(int a[][4],int b[][4])"
                                               << "b" << true << whole << 2 << false << 2u << QString("int");
        QTest::newRow("a floating variable") << "float x=1.5,y;"
                                             << "y" << true << floating << 0 << false << 0u << QString("float");
        QTest::newRow("a long double") << "long double y;"
                                       << "y" << true << floating << 0 << false << 0u << QString("long double");
        // static says where the variable lives and not what it is, so it is left out of the words.
        QTest::newRow("an unsigned variable") << "static unsigned n;"
                                              << "n" << true << whole << 0 << false << 0u << QString("unsigned");
        // For a function the kind and the words describe what a call returns; the flag tells it
        // from a variable of that type.
        QTest::newRow("a function") << "double fun(double x)\n{  return x;  }"
                                    << "fun" << true << floating << 0 << true << 0u << QString("double");
        QTest::newRow("a parameter") << "double fun(double x)"
                                     << "x" << true << floating << 0 << false << 0u << QString("double");
        QTest::newRow("a later parameter") << "void reverse(char s[],int low,int high)"
                                           << "high" << true << whole << 0 << false << 0u << QString("int");
        // char s[] as a parameter is a pointer, so it has one step and no array bit.
        QTest::newRow("an array parameter") << "void reverse(char s[],int low,int high)"
                                            << "s" << true << whole << 1 << false << 0u << QString("char");
        QTest::newRow("a member") << "struct node\n{  int data;  struct node *next;  };"
                                  << "data" << true << whole << 0 << false << 0u << QString("int");
        // A structure is neither a whole nor a floating number, hence Other, and its words keep
        // the tag.
        QTest::newRow("a pointer member") << "struct node\n{  int data;  struct node *next;  };"
                                          << "next" << true << other << 1 << false << 0u << QString("struct node");
        // The type word in a cast says nothing about how x was declared.
        QTest::newRow("a name in a cast") << "y=(int)x;"
                                          << "x" << false << other << 0 << false << 0u << QString();
        // The listing may hold two scopes, and the place of a use is not known, so contradicting
        // types leave none.
        QTest::newRow("a name declared with two types") << "int a;\nfloat a;"
                                                        << "a" << false << other << 0 << false << 0u << QString();
        QTest::newRow("a name declared in a line of words")
            << "若有定义 int k;"
            << "k" << true << whole << 0 << false << 0u << QString("int");
        // The typographic quotes and the Chinese words around them do not belong to the
        // declaration.
        QTest::newRow("a declaration between quotes in a line of words")
            << "8.设有定义“double *p;”，则使p指向一个double型存储单元"
            << "p" << true << floating << 1 << false << 0u << QString("double");
        // A type word next to Chinese text is followed by no name that it declares, so x stays
        // unknown.
        QTest::newRow("a name after a type word in a line of words")
            << "定义int型变量x"
            << "x" << false << other << 0 << false << 0u << QString();
        // What looks like a declaration is text inside a macro's string.
        QTest::newRow("a string of a preprocessor line") << "#define PR printf(“int k;”)"
                                                         << "k" << false << other << 0 << false << 0u << QString();
        // The declarator after the closing brace belongs to the structure type, though a whole
        // list of members stands between.
        QTest::newRow("a structure's declarator after its members")
            << "struct aa {int x; char c;} *p;"
            << "p" << true << other << 1 << false << 0u << QString("struct aa");
        QTest::newRow("a member of a structure declared with its variable")
            << "struct aa {int x; char c;} *p;"
            << "c" << true << whole << 0 << false << 0u << QString("char");
        QTest::newRow("type words without storage class and qualifier")
            << "static const unsigned int n;"
            << "n" << true << whole << 0 << false << 0u << QString("unsigned int");
        // int and long are both whole numbers, so the kind is still certain; the words contradict
        // each other and are left empty.
        QTest::newRow("a name declared with two sorts of whole numbers")
            << "int i;\nlong i;"
            << "i" << true << whole << 0 << false << 0u << QString();
        QTest::newRow("a name of a type the reader does not know")
            << "FILE *fp;"
            << "fp" << false << other << 0 << false << 0u << QString();
    }

    void declaredTypes()
    {
        QFETCH(QString, listing);
        QFETCH(QString, name);
        QFETCH(bool, known);
        const QHash<QString, Type> types = canonical_c::declaredTypes(listing);
        // Checked first, because a name that is missing from the result has no fields to compare;
        // the row then ends here.
        QCOMPARE(types.contains(name), known);
        if (!known)
            return;
        QFETCH(Type::Kind, kind);
        QFETCH(int, indirection);
        QFETCH(bool, function);
        QFETCH(uint, arrays);
        QFETCH(QString, words);
        // The additional brackets keep the macro from splitting the braces at their commas.
        QCOMPARE(types.value(name), (Type{kind, indirection, function, arrays, words}));
    }

    // A pointer to a function is a function held in a variable, of the type that it returns; a pointer to one and
    // an array of them are not followed.
    void functionPointersDeclared()
    {
        // Four declarators that differ by little: two plain pointers to functions, a pointer to
        // such a pointer, and an array of them.
        const auto types = canonical_c::declaredTypes(
            QStringLiteral("int (*rd)();  char *(*find)(char *s,char c);  int (**pp)(int);  int (*fs[3])(int);"));
        // The last field tells a pointer to a function from the function itself, which sets only
        // the third.
        QCOMPARE(types.value(QStringLiteral("rd")), (Type{Type::Kind::Whole, 0, true, 0, QStringLiteral("int"), true}));
        QCOMPARE(types.value(QStringLiteral("find")),
                 (Type{Type::Kind::Whole, 1, true, 0, QStringLiteral("char"), true}));
        // value() returns a default Type for a name that is not in the table, so the check holds
        // whether the name is absent or stored without a type.
        QCOMPARE(types.value(QStringLiteral("pp")), Type{});
        QCOMPARE(types.value(QStringLiteral("fs")), Type{});
    }

    // The names that a listing declares only as members of its structures.
    void membersAlone_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QStringList>("members");
        // The expected order is c before x although the structure declares x first, and the
        // comparison of lists minds the order.
        QTest::newRow("the members of a structure with its variable")
            << "struct aa {int x; char c;} *p;" << QStringList{"c", "x"};
        // data is also declared outside the structure, so it can stand alone and is left out.
        QTest::newRow("a member that is a variable too")
            << "struct node\n{  int data;  struct node *next;  };\nint data;" << QStringList{"next"};
        QTest::newRow("no structure") << "int i,j;" << QStringList{};
    }

    void membersAlone()
    {
        QFETCH(QString, listing);
        QFETCH(QStringList, members);
        QCOMPARE(memberNames(listing), members);
    }

    // The names that the code after a blank sets before it reads them.
    void namesSetFirst_data()
    {
        QTest::addColumn<QString>("codeAfter");
        QTest::addColumn<QStringList>("names");
        // *x and *y read their pointers and do not set them, so only z is left.
        QTest::newRow("a swap") << "\n  z=*x;  *x=*y;  *y=z;\n}" << QStringList{"z"};
        // z is read by the first statement, so its later setting comes too late.
        QTest::newRow("two names, one read first") << "  y=z;  z=1;" << QStringList{"y"};
        // p->z is a member of another object: it neither sets nor reads the variable z.
        QTest::newRow("a member first, then the name") << "  p->z=1;  z=2;" << QStringList{"z"};
        // The Chinese line ends the code, but what was found before it still counts.
        QTest::newRow("after a statement of words") << "  z=1;\n以下程序" << QStringList{"z"};
        // When c is 0 the assignment does not happen, so z may keep its old value.
        QTest::newRow("a name set on a condition") << "  if(c) z=1;" << QStringList{};
        QTest::newRow("a name set after else") << "  if(c) ; else z=1;" << QStringList{};
        QTest::newRow("a name set in a nested block") << "  {  z=1;  }" << QStringList{};
        // The right side is evaluated before the assignment, so z is read first.
        QTest::newRow("a name that its setting reads") << "  z=z+1;" << QStringList{};
        QTest::newRow("a name set in a for header") << "  for(z=0;z<3;z++) ;" << QStringList{};
        // The comparison reads z before the assignment can take place.
        QTest::newRow("a name compared") << "  if(z==1) z=2;" << QStringList{};
        QTest::newRow("after the end of the block") << "\n}\nz=1;" << QStringList{};
        // The value comes from another blank, which might itself read z, so nothing is concluded.
        QTest::newRow("a name set by another blank") << "  z= goto ;" << QStringList{};
        // The other blank stands first and may read z before the assignment does.
        QTest::newRow("after another blank") << "  goto ;  z=1;" << QStringList{};
        // Words ahead of the code stop the search, unlike words after it.
        QTest::newRow("after a line of words") << "\n以下程序\n  z=1;" << QStringList{};
    }

    void namesSetFirst()
    {
        QFETCH(QString, codeAfter);
        QFETCH(QStringList, names);
        QCOMPARE(setFirstAfter(codeAfter), names);
    }

    // The reader reads as C what the compiler compiles as C, and no other of the close forms of the table.
    void readsAsCWhereTheCompilerDoes()
    {
        const QString compiler = program_check::findCompiler();
        // Without a compiler the test fails with a message instead of passing with half of its
        // checks undone.
        QVERIFY2(!compiler.isEmpty(), program_check::NoCompiler);
        // Faults are collected over the whole table, so one run names all the forms on which
        // reader, compiler and flag disagree.
        QStringList faults;
        QList<program_check::Program> programs;
        for (const CForm& form : CForms) {
            const QString text = QString::fromUtf8(form.text);
            // Makes a real line break or carriage return visible, so that a label stays on one
            // line.
            const QString shown = QString(text)
                                      .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                                      .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
            if (inFunction(text).has_value() != form.isC)
                faults << shown + (form.isC ? QStringLiteral(": not read as C") : QStringLiteral(": read as C"));
            program_check::Program program;
            program.label = shown;
            program.strict = true;
            // Decides whether the text still needs a semicolon: i=1 gets one, while a declaration
            // or a block has its end already.
            const bool statement = text.endsWith(QLatin1Char(';')) || text.endsWith(QLatin1Char('}'));
            // The text becomes the body of fragment, which the declarations announce, so that
            // names resolve as they do for the reader. The two headers supply printf, malloc,
            // getchar and NULL.
            program.source = QStringLiteral("#include <stdio.h>\n#include <stdlib.h>\n") + QString::fromUtf8(Declared) +
                             QStringLiteral("\nvoid fragment(void)\n{\n") + text +
                             (statement ? QString() : QStringLiteral(";")) +
                             QStringLiteral("\n}\nint main(void)\n{\n    return 0;\n}\n");
            // A form that is C only has to compile: main returns 0 without calling fragment, so
            // loops and uninitialised pointers in the table are never executed.
            program.expect =
                form.isC ? program_check::Program::Expect::Runs : program_check::Program::Expect::CompileError;
            programs << program;
        }
        faults << program_check::run(programs, compiler, 5000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void notC_data()
    {
        QTest::addColumn<QString>("text");
        // With the blank, < and = are two operators, and no operand stands between them.
        QTest::newRow("a blank inside an operator") << "i< =9";
        QTest::newRow("a blank inside an arrow") << "p- >next";
        // 6. is a complete constant, so a second constant follows it without an operator.
        QTest::newRow("a blank after a decimal point") << "x=6. 6";
        QTest::newRow("a blank before a decimal point") << "x=6 .6";
        // Correct C, but alone() asks for statements or an expression, and a declaration is
        // neither.
        QTest::newRow("a declaration") << "int z;";
        QTest::newRow("a header name") << "#include<stdio.h>";
        QTest::newRow("words") << "求平均值";
        QTest::newRow("an operand missing") << "a+";
        QTest::newRow("a bracket left open") << "(a+b";
        QTest::newRow("a comment left open") << "x/*y";
        // A comment counts as a blank, so this is 1 followed by 0 and not ten.
        QTest::newRow("a comment that parts a number") << "x=1/**/0";
        // The comment would swallow whatever follows on the same line; only one closed by a line
        // break is read.
        QTest::newRow("a comment of its line where the line goes on") << "x=1;//y";
        QTest::newRow("an empty character literal") << "c==''";
        QTest::newRow("a string left open") << "puts(\"abc)";
        QTest::newRow("two names side by side") << "re turn j;";
        // + binds tighter than =, so the target is the sum a+b, which cannot be assigned to.
        QTest::newRow("an assignment to a sum") << "a+b=c";
        // The leading 0 announces octal, which has no digit 8.
        QTest::newRow("a malformed number") << "x=08";
        // What is the compiler's and no program's: inline assembly, attributes, pragmas, reserved names.
        QTest::newRow("inline assembly") << "asm(\"nop\");";
        // Here the word has two underscores, a spelling that C reserves for the compiler, so it is
        // refused like the plain word.
        QTest::newRow("inline assembly, reserved spelling") << "__asm__ volatile(\"syscall\");";
        QTest::newRow("inline assembly, short reserved spelling") << "__asm(\"nop\")";
        QTest::newRow("an attribute") << "x=y __attribute__((unused))";
        QTest::newRow("a pragma operator") << "_Pragma(\"GCC poison y\") x=y;";
        // A line of the preprocessor is no statement, just like the header name above.
        QTest::newRow("a pragma line") << "#pragma once";
        QTest::newRow("a builtin") << "__builtin_trap()";
        // A function's address as a number, which the compiler only warns of.
        QTest::newRow("main as a number") << "(long)main";
        // With or without & the name of a function gives its address, so both spellings are
        // refused.
        QTest::newRow("a library function's address as a number") << "n=(int)&printf";
        QTest::newRow("a library function's address as a number, stepped") << "n=(long)printf+8";
    }

    // The statement that a question's words ask for, and the names that they ask a form to use.
    void askedInWords_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("names");
        // Three statements are named, but only while follows the words for joining into one; if
        // and do-while are what is replaced.
        QTest::newRow("one while statement") << "其中的if语句和do-while语句可以合写为一个while语句："
                                             << "while" << QStringList{};
        QTest::newRow("one for loop statement") << "改写成一条 for 循环语句"
                                                << "for" << QStringList{};
        // The answer is do, the word with which the statement begins, although while occurs in the
        // name as well.
        QTest::newRow("a do-while statement to use") << "用do-while语句实现"
                                                     << "do" << QStringList{};
        // Nothing in these words asks for a statement to be written, so naming two of them yields
        // none.
        QTest::newRow("statements only mentioned") << "程序中的if语句和while语句"
                                                   << "" << QStringList{};
        QTest::newRow("a function to use") << "使p指向一个用malloc函数动态分配的存储单元"
                                           << "" << QStringList{"malloc"};
        // t is asked for by 通过, to go through it; the array a beside it is not taken as a name to
        // use.
        QTest::newRow("a pointer to go through") << "在不移动指针t的前提下，通过 t引用数组元素a[3]"
                                                 << "" << QStringList{"t"};
        // a, i and n describe the task, and no word tells the answer to use them.
        QTest::newRow("names only mentioned") << "找出数组a中从下标i到下标n-1的元素中最大元素"
                                              << "" << QStringList{};
        // The operator has no name of its own in C, so its first sign stands for it.
        QTest::newRow("the conditional operator") << "写成三目运算表达式"
                                                  << "" << QStringList{"?"};
    }

    void askedInWords()
    {
        QFETCH(QString, words);
        QFETCH(QString, statement);
        QFETCH(QStringList, names);
        // Both functions read the same words, and a row states both results, so asking for a name
        // must not also yield a statement.
        QCOMPARE(askedStatement(words), statement);
        QCOMPARE(givenNames(words), names);
    }

    void notC()
    {
        QFETCH(QString, text);
        QVERIFY(!alone(text));
    }

    // Text nested deeper than the reader follows is not read and costs no deep recursion; text longer than
    // it reads is not read at all. The 63 levels of brackets that C99 5.2.4.1 asks a compiler to take are read
    // like two, also inside a statement.
    void deepOrLongTextIsNotRead()
    {
        // The reader follows 96 levels and reads up to 2000 characters.
        const int depth = 96;
        // Both limits repeat those of the reader and have to change together with it.
        const int length = 2000;
        // A single long name, so that the length alone is tested and no nesting comes into it; the
        // next line is longer by one character and fails.
        QVERIFY(alone(QString(length, QLatin1Char('a'))));
        QVERIFY(!alone(QString(length + 1, QLatin1Char('a'))));
        QVERIFY(alone(nested(30, "a+b")));
        // Compares forms and not just success: 63 redundant brackets must leave no trace.
        QCOMPARE(alone(nested(63, "a+b")), alone(QStringLiteral("a+b")));
        QCOMPARE(alone(QStringLiteral("t=") + nested(63, "t*10") + QStringLiteral("+i;")),
                 alone(QStringLiteral("t=((t*10))+i;")));
        // Exactly 96 levels inside a statement are still read; the next line asks for 97.
        QVERIFY(alone(QStringLiteral("x=") + nested(depth, "a+b") + QLatin1Char(';')));
        QVERIFY(!alone(nested(depth + 1, "a+b")));
        // Nesting without brackets: a chain of 192 operands groups from the left and so makes a
        // tree that is deep on one side.
        QVERIFY(!alone(QStringList(2 * depth, "a").join(QLatin1Char('+'))));
        // 384 signs before one name, each an operand of the one before, so that unary operators
        // fall under the limit too.
        QVERIFY(!alone(QString(4 * depth, QLatin1Char('!')) + QLatin1Char('a')));
        // 97 blocks within one another, which does for statements what the brackets do for
        // expressions.
        QVERIFY(!alone(QString(depth + 1, QLatin1Char('{')) + QString(depth + 1, QLatin1Char('}'))));
    }

    void blankPlaces_data()
    {
        QTest::addColumn<QString>("lineBefore");
        QTest::addColumn<QString>("lineAfter");
        QTest::addColumn<Grammar>("grammar");
        // before and after hold the tokens of the blank's own expression or statement with one
        // blank between them; what belongs to the surrounding line is cut off.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a condition of while") << "   while("
                                              << ")  *s++=*t++;" << Grammar::Expression << ""
                                              << "";
        QTest::newRow("a condition of do-while") << "   }while("
                                                 << ");" << Grammar::Expression << ""
                                                 << "";
        // The bracket of if is left out, but what stands in the condition ahead of the blank is
        // kept, split into tokens.
        QTest::newRow("a part of a condition") << "      if(*max<"
                                               << ")" << Grammar::Expression << "* max <"
                                               << "";
        // Brackets are matched outwards: those of the call and the inner group stay, and only the
        // pair that belongs to if is removed.
        QTest::newRow("a condition with calls in it") << "   if((fp=fopen("
                                                      << "))==NULL)" << Grammar::Expression << "( fp = fopen ("
                                                      << ") ) == NULL";
        QTest::newRow("the test of a for header") << "   for(i=0;"
                                                  << ";i++)" << Grammar::Expression << ""
                                                  << "";
        // A header has three parts, cut at the semicolons, so i<j and the steps do not appear in
        // after.
        QTest::newRow("the first part of a for header") << "   for(i=0,j="
                                                        << ";i<j;i++,j--)" << Grammar::Expression << "i = 0 , j ="
                                                        << "";
        // The last part ends at the bracket that closes the header.
        QTest::newRow("the step of a for header") << "for(;head!=NULL;head="
                                                  << ")" << Grammar::Expression << "head ="
                                                  << "";
        // The opening brace and the statement after the first semicolon are outside; the semicolon
        // itself is kept, as the statement needs it.
        QTest::newRow("an operand of a statement") << "   {  t="
                                                   << "+i;  s+=t;  }" << Grammar::Statements << "t ="
                                                   << "+ i ;";
        // The finished assignment earlier on the line is cut off, so the blank begins its
        // statement.
        QTest::newRow("a second statement of a line") << "   {  b[i][N-1]=a[0][i];  "
                                                      << "=a[N-1][i];  }" << Grammar::Statements << ""
                                                      << "= a [ N - 1 ] [ i ] ;";
        // The bracket of a call belongs to the statement, so it stays, unlike that of while or if.
        QTest::newRow("an argument") << "   y1=fun("
                                     << ");  y2=fun(x);" << Grammar::Statements << "y1 = fun ("
                                     << ") ;";
        QTest::newRow("a returned value") << "   } return"
                                          << ";" << Grammar::Statements << "return"
                                          << ";";
        // The closed header is cut away, and what remains is the loop's statement.
        QTest::newRow("the statement of a for loop") << "  for(i=1;i<=m;i++)"
                                                     << ";" << Grammar::Statements << ""
                                                     << ";";
        QTest::newRow("the statement of an if") << "    if(s[p]>s[k]) "
                                                << "" << Grammar::Statements << ""
                                                << "";
        QTest::newRow("the statement after else") << "   else "
                                                  << ";" << Grammar::Statements << ""
                                                  << ";";
        // With nothing around the blank, the line does not tell whether a statement or an
        // expression is wanted, so either is read.
        QTest::newRow("a line of its own") << "      "
                                           << "" << Grammar::StatementsOrExpression << ""
                                           << "";
        QTest::newRow("an expression line") << "a>=0?"
                                            << ":1-a" << Grammar::StatementsOrExpression << "a >= 0 ?"
                                            << ": 1 - a";
        // while stands without its bracket, so the word is kept and the answer has to bring the
        // brackets.
        QTest::newRow("the bracketed part of while") << "   while"
                                                     << "" << Grammar::StatementsOrExpression << "while"
                                                     << "";
        // Both sides stay complete, type words and the second variable included, because the line
        // ends as a declaration.
        QTest::newRow("the value of an initializer") << "   static unsigned long i,n="
                                                     << ",m;" << Grammar::Declaration << "static unsigned long i , n ="
                                                     << ", m ;";
        // No semicolon closes the line, so it is not read as a declaration; the type is cut off
        // and the rest reads like an assignment to p.
        QTest::newRow("the value of a pointer's initializer") << "  struct aa *p="
                                                              << "" << Grammar::StatementsOrExpression << "p ="
                                                              << "";
        // Only what stands between the braces ahead of the blank is kept: the finished value and
        // its comma.
        QTest::newRow("an initializer's list") << "   int a[3]={1,"
                                               << "};" << Grammar::Statements << "1 ,"
                                               << "";
        QTest::newRow("a parameter") << "int sum("
                                     << ")" << Grammar::Parameters << ""
                                     << "";
        // The result type and the name of the function are cut off; the parameter already there
        // and its comma remain.
        QTest::newRow("a second parameter of a function's header") << "struct node *find(struct node *p,"
                                                                   << "){" << Grammar::Parameters << "struct node * p ,"
                                                                   << "";
        // The same for a blank that comes first: the comma and the parameter after it are kept,
        // the closing bracket is not.
        QTest::newRow("a parameter of a declared function") << "void f("
                                                            << ",int n);" << Grammar::Parameters << ""
                                                            << ", int n";
        // None says that the blank is no place for C, and both texts are then empty.
        QTest::newRow("words") << "则输出结果是"
                               << "。" << Grammar::None << ""
                               << "";
        // The blank is text inside a string literal, which cannot be compared as C.
        QTest::newRow("a literal left open") << "printf(\""
                                             << "\");" << Grammar::None << ""
                                             << "";
        // The bracket opened here closes on a later line that slotAround is not given, so the
        // place is left undecided.
        QTest::newRow("a condition that goes on in the next line") << "   if(a>0&&"
                                                                   << "" << Grammar::None << ""
                                                                   << "";
    }

    void blankPlaces()
    {
        QFETCH(QString, lineBefore);
        QFETCH(QString, lineAfter);
        QFETCH(Grammar, grammar);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // slotAround sees a single line, split at the blank, and nothing of the lines above or
        // below it.
        const Slot slot = slotAround(lineBefore, lineAfter);
        QCOMPARE(slot.grammar, grammar);
        QCOMPARE(slot.before, before);
        QCOMPARE(slot.after, after);
    }
};

// The moc file included after this line supplies the meta-object code for a Q_OBJECT class that is
// defined in a .cpp file; without it the test would not link.
EXAM_TEST(CanonicalCTest)
#include "tst_canonical_c.moc"
