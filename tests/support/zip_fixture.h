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
        if (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4) && readShort(at + 26) == name.size()
            && zip.mid(at + 30, name.size()) == name)
            patch(at + 22);
        if (zip.mid(at, 4) == QByteArray("PK\x01\x02", 4) && readShort(at + 28) == name.size()
            && zip.mid(at + 46, name.size()) == name)
            patch(at + 24);
    }
}

} // namespace lirafon::test
