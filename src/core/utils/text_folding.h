#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

namespace lirafon::TextFolding {

// Every lower-case character of `from` is replaced by `to`.
struct Rule
{
    std::u16string_view from;
    std::u16string_view to;
};
using Table = std::span<const Rule>;

// For every code unit of a folded text, the offset in the original text of the character it
// came from, and past the last unit the length of the original text. A text folds mostly unit
// for unit, so only the places where the two stop running in step are kept.
class SourceMap
{
public:
    qsizetype operator[](qsizetype foldedIndex) const;

private:
    friend QString fold(QStringView, Table, SourceMap*);
    // Told of every folded unit in order, or of the first of a run that folds unit for unit:
    // it came from the character at `source`.
    void add(qsizetype folded, qsizetype source)
    {
        if (folded - source != m_shift) {
            m_steps.append({folded, source});
            m_shift = folded - source;
        }
    }

    struct Step
    {
        qsizetype folded;
        qsizetype source;
    };
    QList<Step> m_steps; // from each step on, folded and original units run in step
    qsizetype m_shift = 0;
};

// Lower-cases the text, then replaces code point by code point every character the table knows.
// A surrogate pair is one code point. When `sources` is given it tells where every unit of the
// result came from. Lower-casing is done per code point so that these offsets stay exact where
// it lengthens a character (U+0130 becomes two units).
QString fold(QStringView text, Table table, SourceMap* sources = nullptr);

} // namespace lirafon::TextFolding
