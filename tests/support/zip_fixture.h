#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>
#include <zip.h>

// Builds ZIP archives in memory with libzip, for extraction fixtures. Header-only so that the
// benchmarks can use it too.
namespace lirafon::test {

struct ZipEntry
{
    QString name;
    QByteArray bytes;
    bool stored = false; // kept uncompressed instead of deflated
};

inline QByteArray makeZip(const QList<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error(zip_error_strerror(&error));
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error(zip_strerror(archive));
        // The fastest level: fixtures are built on every run.
        zip_set_file_compression(archive, zip_uint64_t(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));

    zip_stat_t stat;
    zip_source_stat(target, &stat);
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_open(target);
    zip_source_read(target, bytes.data(), zip_uint64_t(bytes.size()));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Rewrites the uncompressed size that the local and central headers of an entry declare.
inline void setDeclaredSize(QByteArray& zip, const QByteArray& name, quint32 size)
{
    const auto patch = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    const auto readShort = [&](qsizetype at) { return int(uchar(zip[at])) | (int(uchar(zip[at + 1])) << 8); };
    for (qsizetype at = 0; at + 46 <= zip.size(); ++at) {
        if (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4) && readShort(at + 26) == name.size() &&
            zip.mid(at + 30, name.size()) == name)
            patch(at + 22);
        if (zip.mid(at, 4) == QByteArray("PK\x01\x02", 4) && readShort(at + 28) == name.size() &&
            zip.mid(at + 46, name.size()) == name)
            patch(at + 24);
    }
}

namespace zip_detail {

// The value in `bytes` little-endian bytes; those past its four are zeros.
inline void putLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char(i < 4 ? (value >> (8 * i)) & 0xFF : 0);
}

// The fields of a stored entry from "version needed" to the name length, which local and
// central headers share (CRC left at zero: such archives are only opened, never read).
inline QByteArray storedFields(const QByteArray& name, qsizetype size)
{
    QByteArray out;
    putLe(out, 20, 2);
    putLe(out, 0, 2 + 2 + 4 + 4);
    putLe(out, quint32(size), 4);
    putLe(out, quint32(size), 4);
    putLe(out, quint32(name.size()), 2);
    return out;
}

} // namespace zip_detail

// An archive whose two entries overlap, as overlap bombs build them: the stored data of
// "word/a.xml" is the header and data of `name`. Every header agrees with the directory, so
// only the overlap itself can give the archive away.
inline QByteArray overlappingZip(const QByteArray& name = "word/document.xml")
{
    using namespace zip_detail;
    const auto local = [](const QByteArray& entry, qsizetype size) {
        QByteArray out("PK\x03\x04");
        out += storedFields(entry, size);
        putLe(out, 0, 2);
        return out + entry;
    };
    const auto central = [](const QByteArray& entry, qsizetype size, qsizetype offset) {
        QByteArray out("PK\x01\x02");
        putLe(out, 20, 2);
        out += storedFields(entry, size);
        putLe(out, 0, 2 + 2 + 2 + 2 + 4);
        putLe(out, quint32(offset), 4);
        return out + entry;
    };
    const QByteArray payload =
        "<w:document><w:body><w:p><w:r><w:t>" + QByteArray(2000, 'x') + "</w:t></w:r></w:p></w:body></w:document>";
    const QByteArray outer = "word/a.xml";
    const QByteArray outerData = local(name, payload.size()) + payload;
    QByteArray zip = local(outer, outerData.size()) + outerData;
    const qsizetype directory = zip.size();
    zip += central(outer, outerData.size(), 0);
    zip += central(name, payload.size(), 30 + outer.size());
    const qsizetype directorySize = zip.size() - directory;
    zip += QByteArray("PK\x05\x06");
    putLe(zip, 0, 4);
    putLe(zip, 2, 2);
    putLe(zip, 2, 2);
    putLe(zip, quint32(directorySize), 4);
    putLe(zip, quint32(directory), 4);
    putLe(zip, 0, 2);
    return zip;
}

} // namespace lirafon::test
