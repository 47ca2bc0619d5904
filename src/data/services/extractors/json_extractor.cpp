/*
 * Turns JSON text into paragraphs with one cursor, m_pos, that moves forward except when a
 * look-ahead puts it back. Opening a container only pushes it on the stack; the loop in write()
 * then calls step() for each member, item or closing bracket until the stack is empty. Scalars
 * become text through string(), number() or a fixed word. Syntax errors throw from fail(), which
 * reports the cursor, so code must leave it on the offending character.
 */
#include "data/services/extractors/json_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <vector>

namespace lirafon {

namespace {

// A real number as a reader shows it: the shortest digits that read back the same, in
// positional form from 1e-6 to below 1e21 (integral values keep ".0"), else with an exponent.
QString realText(double value)
{
    if (std::isnan(value))
        return u"NaN"_qs;
    // A literal such as 1e999 overflows to infinity when converted, so JSON input can reach this.
    if (std::isinf(value))
        return value < 0 ? u"-Infinity"_qs : u"Infinity"_qs;
    // -0.0 is not below zero, so the sign test at the end would lose its minus.
    if (value == 0)
        return std::signbit(value) ? u"-0.0"_qs : u"0.0"_qs;
    // Splits the value into bare digits and a power of ten: 1234.5 gives "1.2345e+03", so digits
    // "12345", exponent 3 and point 4, which puts the point back after "1234".
    const QString scientific = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e);
    digits.remove(u'.');
    const int exponent = scientific.sliced(e + 1).toInt();
    const qsizetype count = digits.size();
    const qsizetype point = exponent + 1; // digits before the decimal point
    QString text;
    // 1500 has digits "15" and point 4, so two zeros are added: "1500.0". 0.00012 has point -3 and
    // takes three zeros after "0.". 1e-7 has point -6 and falls through to the exponent form.
    if (count <= point && point <= 21)
        text = digits + QString(point - count, u'0') + u".0"_qs;
    else if (0 < point && point <= 21)
        text = digits.left(point) + u'.' + digits.sliced(point);
    else if (-6 < point && point <= 0)
        text = u"0."_qs + QString(-point, u'0') + digits;
    else
        text = digits.left(1) + (count > 1 ? u'.' + digits.sliced(1) : QString()) + u'e' +
               (exponent > 0 ? u"+"_qs : QString()) + QString::number(exponent);
    return value < 0 ? u'-' + text : text;
}

// Reads the JSON text once, front to back, writing paragraphs as members and items come: no
// tree is built, and containers nest on an explicit stack.
class JsonWriter
{
public:
    JsonWriter(QStringView text, DocumentBuilder& builder) : m_text(text), m_builder(builder) {}

    // A top-level scalar leaves the stack empty, so the loop is skipped. Anything but space after
    // the top-level value is an error.
    void write()
    {
        skipSpace();
        if (!openContainer())
            m_builder.writeParagraph(scalar());
        while (!m_stack.empty())
            step();
        skipSpace();
        if (m_pos < m_text.size())
            fail();
    }

private:
    // The count covers the members or items begun so far: above zero it demands a comma, and in
    // arrays it also gives the item's number.
    struct Container
    {
        bool object;
        int count;
    };

    [[noreturn]] void fail() const
    {
        if (m_pos >= m_text.size())
            throw ExtractionException(u"JSON invalide : fin inattendue du texte"_qs);
        throw ExtractionException(u"JSON invalide : caractère inattendu à la position "_qs + QString::number(m_pos));
    }

    // Past the end this gives a null character, which matches no expected one, so callers can
    // compare without a bounds check and fail() then reports the end of the text.
    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }

    void expect(char16_t c)
    {
        if (peek() != c)
            fail();
        ++m_pos;
    }

    // Only the four spaces of the JSON grammar are skipped; a no-break space between tokens is an
    // error.
    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                return;
            ++m_pos;
        }
    }

    // Pushes the object or array that starts here; false when a scalar starts here.
    bool openContainer()
    {
        const QChar c = peek();
        if (c != u'{' && c != u'[')
            return false;
        // Tested before the push, so 1024 containers may be open at once and the next one is
        // refused.
        if (int(m_stack.size()) >= ExtractionLimits::maxNestingDepth)
            throw ExtractionException(u"JSON invalide : imbrication trop profonde"_qs);
        ++m_pos;
        m_stack.push_back(Container{c == u'{', 0});
        return true;
    }

    // One member or item of the innermost container, or its end.
    void step()
    {
        // This reference dies if openContainer() makes the vector grow, so it must not be used
        // after member() or openContainer().
        Container& container = m_stack.back();
        const char16_t close = container.object ? u'}' : u']';
        skipSpace();
        // The end is looked for before the comma only. In "[1,]" the bracket after the comma is
        // therefore read as a value and fails.
        if (peek() == close) {
            ++m_pos;
            m_stack.pop_back();
            return;
        }
        if (container.count > 0) {
            expect(u',');
            skipSpace();
        }
        const int number = ++container.count;
        if (container.object) {
            const QString key = string();
            skipSpace();
            expect(u':');
            skipSpace();
            member(key);
        } else if (peek() == u'{' || peek() == u'[') {
            m_builder.writeParagraph(u"Élément "_qs + QString::number(number));
            openContainer();
        } else {
            m_builder.writeParagraph(scalar());
        }
    }

    // {"a":[1,2]} gives the single paragraph "a : 1, 2". Any other container gives the key as its
    // own paragraph, and its contents follow from later steps.
    void member(const QString& key)
    {
        if (peek() == u'[' && scalarArrayAhead()) {
            m_builder.writeParagraph(key + u" : "_qs + scalarItems().join(u", "));
            return;
        }
        if (peek() == u'{' || peek() == u'[') {
            m_builder.writeParagraph(key);
            openContainer();
            return;
        }
        m_builder.writeParagraph(key + u" : "_qs + scalar());
    }

    // Whether the array that starts here holds scalars only. A syntax error says no: the
    // regular reading then meets and reports it.
    bool scalarArrayAhead()
    {
        // Nothing is written here and the cursor is put back whatever the outcome, even after an
        // exception. Stopping at the first nested container keeps the stretches looked over by
        // different calls from overlapping, so the look-ahead reads no text twice.
        const qsizetype start = m_pos;
        bool scalars = true;
        try {
            ++m_pos;
            skipSpace();
            if (peek() != u']') {
                for (;;) {
                    if (peek() == u'{' || peek() == u'[') {
                        scalars = false;
                        break;
                    }
                    scalar();
                    skipSpace();
                    if (peek() == u']')
                        break;
                    expect(u',');
                    skipSpace();
                }
            }
        } catch (const ExtractionException&) {
            scalars = false;
        }
        m_pos = start;
        return scalars;
    }

    // Called only once scalarArrayAhead() has accepted the array, with the cursor on its opening
    // bracket; it leaves the cursor just past the closing one.
    QStringList scalarItems()
    {
        QStringList items;
        ++m_pos;
        skipSpace();
        while (peek() != u']') {
            if (!items.isEmpty()) {
                expect(u',');
                skipSpace();
            }
            items.append(scalar());
            skipSpace();
        }
        ++m_pos;
        return items;
    }

    QString scalar()
    {
        const QChar c = peek();
        if (c == u'"')
            return string();
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            return number();
        for (const auto& [word, text] :
             {std::pair{u"null", u"aucune valeur"}, std::pair{u"true", u"oui"}, std::pair{u"false", u"non"}}) {
            const QStringView literal(word);
            // Only the prefix is compared: in "nullx" the word is taken, and the caller then fails
            // on the "x".
            if (m_text.sliced(m_pos).startsWith(literal)) {
                m_pos += literal.size();
                return QString::fromUtf16(text);
            }
        }
        fail();
    }

    // Serves keys and values alike. Plain stretches are copied whole; a quote, a backslash or a
    // raw control character ends one, and the last of these is refused, as is the end of the text.
    QString string()
    {
        expect(u'"');
        QString out;
        for (;;) {
            const qsizetype runStart = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u'"' && m_text[m_pos] != u'\\' &&
                   m_text[m_pos].unicode() >= 0x20)
                ++m_pos;
            out.append(m_text.sliced(runStart, m_pos - runStart));
            const QChar c = peek();
            if (c == u'"') {
                ++m_pos;
                return out;
            }
            if (c != u'\\')
                fail();
            ++m_pos;
            out.append(escape());
        }
    }

    QChar escape()
    {
        const QChar c = peek();
        ++m_pos;
        switch (c.unicode()) {
        case u'"':
            return u'"';
        case u'\\':
            return u'\\';
        case u'/':
            return u'/';
        case u'b':
            return u'\b';
        case u'f':
            return u'\f';
        case u'n':
            return u'\n';
        case u'r':
            return u'\r';
        case u't':
            return u'\t';
        case u'u': {
            char16_t unit = 0;
            for (int i = 0; i < 4; ++i, ++m_pos) {
                const int digit = hexDigit(peek().unicode());
                if (digit < 0)
                    fail();
                unit = char16_t(unit * 16 + digit);
            }
            return QChar(unit);
        }
        default:
            // Steps back onto the character after the backslash, so that fail() reports its
            // position or sees the end of the text.
            --m_pos;
            fail();
        }
    }

    static int hexDigit(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    QString number()
    {
        const qsizetype start = m_pos;
        // At least one digit is required, which refuses "-", "1." and "1e".
        const auto digits = [&] {
            const qsizetype from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9')
                ++m_pos;
            if (m_pos == from)
                fail();
        };
        if (peek() == u'-')
            ++m_pos;
        // A leading zero stands alone: in "01" the number ends after the 0 and the caller fails on
        // the 1.
        if (peek() == u'0')
            ++m_pos;
        else
            digits();
        bool real = false;
        if (peek() == u'.') {
            ++m_pos;
            digits();
            real = true;
        }
        if (peek() == u'e' || peek() == u'E') {
            ++m_pos;
            if (peek() == u'+' || peek() == u'-')
                ++m_pos;
            digits();
            real = true;
        }
        const QStringView literal = m_text.sliced(start, m_pos - start);
        bool ok = false;
        // A fraction or exponent keeps the number real, so 1.0 stays "1.0" while 1 gives "1".
        // 9223372036854775808 is one too many for 64 bits and comes out as
        // "9223372036854776000.0".
        if (!real) {
            const qlonglong integer = literal.toLongLong(&ok);
            if (ok)
                return QString::number(integer);
        }
        // An integer too large for 64 bits is read as a real number.
        return realText(literal.toDouble(&ok));
    }

    QStringView m_text;
    DocumentBuilder& m_builder;
    qsizetype m_pos = 0;
    std::vector<Container> m_stack;
};

} // namespace

// Blank text gives an empty result, not an error. The builder is local, so paragraphs written
// before a syntax error are dropped with it.
ExtractionResult extractJson(QStringView text)
{
    DocumentBuilder builder;
    if (!WhiteSpace::isBlank(text))
        JsonWriter(text, builder).write();
    return builder.build();
}

} // namespace lirafon
