#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct zip;

namespace lirafon {

// A ZIP archive opened from bytes in memory. Entries are inflated on demand and counted while
// they inflate, against ExtractionLimits' per-entry and per-archive caps; any refusal or read
// error raises ExtractionException "Archive <label> illisible : <reason>".
class ZipArchive
{
public:
    ZipArchive(ZipArchive&&) noexcept = default;
    ZipArchive& operator=(ZipArchive&&) noexcept = default;

    // The archive's own size in bytes.
    qint64 size() const { return m_bytes.size(); }
    // Entry names in archive order.
    const QStringList& entryNames() const { return m_names; }
    bool contains(const QString& name) const;
    // The inflated size the archive declares for the entry, 0 when it has none or declares none.
    // Only a hint for sizing buffers: what counts is what read() inflates.
    qint64 declaredSize(const QString& name) const;
    // The inflated bytes of the entry with exactly this name, none when there is no such entry.
    std::optional<QByteArray> read(const QString& name);

private:
    friend ZipArchive openZip(const QByteArray& bytes, const QString& label);
    ZipArchive(struct zip* archive, QByteArray bytes, QString label);
    [[noreturn]] void fail(const QString& reason) const;

    struct Discard
    {
        void operator()(struct zip* archive) const;
    };

    QByteArray m_bytes; // the buffer libzip reads from: it outlives the archive
    std::unique_ptr<struct zip, Discard> m_zip;
    QString m_label;
    QStringList m_names;
    QList<qint64> m_declared; // the declared inflated size of each entry, capped at the entry limit
    qint64 m_inflated = 0;
};

// Opens the bytes as a ZIP archive; labels are "DOCX", "XLSX", "PPTX" and "EPUB". Raises
// ExtractionException when they are no readable archive, or when its entries overlap (the
// compressed sizes it declares cannot all fit in its bytes).
ZipArchive openZip(const QByteArray& bytes, const QString& label);

} // namespace lirafon
