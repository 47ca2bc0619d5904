#include "data/engines/office/zip_archive.h"

#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <zip.h>

namespace lirafon {

namespace {

// A local file header is at least 30 bytes before the entry's name and data.
constexpr qint64 localHeaderBytes = 30;

QString failureText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

struct FileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

ZipArchive::ZipArchive(zip_t* archive, QByteArray bytes, QString label)
    : m_bytes(std::move(bytes)), m_zip(archive), m_label(std::move(label))
{
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    // Every entry's compressed data has its own place in a sound archive; when the declared
    // sizes add up to more than the archive holds, entries share data (an overlap bomb).
    qint64 needed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        const char* rawName = zip_get_name(m_zip.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (zip_stat_index(m_zip.get(), zip_uint64_t(i), 0, &stat) != 0 || !rawName)
            fail(failureText(zip_get_error(m_zip.get())));
        // Clamped so that the sum cannot overflow before it is compared.
        const zip_uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        needed += localHeaderBytes + qint64(std::strlen(rawName)) +
                  qint64(std::min<zip_uint64_t>(compressed, zip_uint64_t(m_bytes.size()) + 1));
        if (needed > m_bytes.size())
            fail(u"entrées qui se chevauchent"_qs);
        m_names.append(QString::fromUtf8(zip_get_name(m_zip.get(), zip_uint64_t(i), 0)));
        m_declared.append((stat.valid & ZIP_STAT_SIZE)
                              ? qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(ExtractionLimits::maxEntryBytes)))
                              : 0);
    }
}

void ZipArchive::Discard::operator()(zip_t* archive) const
{
    zip_discard(archive);
}

void ZipArchive::fail(const QString& reason) const
{
    throw ExtractionException(u"Archive "_qs + m_label + u" illisible : "_qs + reason);
}

bool ZipArchive::contains(const QString& name) const
{
    return zip_name_locate(m_zip.get(), name.toUtf8().constData(), 0) >= 0;
}

qint64 ZipArchive::declaredSize(const QString& name) const
{
    const zip_int64_t index = zip_name_locate(m_zip.get(), name.toUtf8().constData(), 0);
    return index < 0 ? 0 : m_declared[index];
}

std::optional<QByteArray> ZipArchive::read(const QString& name)
{
    const zip_int64_t index = zip_name_locate(m_zip.get(), name.toUtf8().constData(), 0);
    if (index < 0)
        return std::nullopt;
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(m_zip.get(), zip_uint64_t(index), 0));
    if (!file)
        fail(failureText(zip_get_error(m_zip.get())));

    const qint64 limit = std::min(ExtractionLimits::maxEntryBytes, ExtractionLimits::maxArchiveBytes - m_inflated);
    // The declared size only sizes the first buffer; what counts is what inflates.
    const qint64 declared = std::min(m_declared[index], limit);
    QByteArray out;
    out.resize(std::max<qint64>(declared + 1, 4096));
    qint64 used = 0;
    for (;;) {
        if (used == out.size())
            out.resize(std::min<qint64>(out.size() * 2, limit + 1));
        const zip_int64_t n = zip_fread(file.get(), out.data() + used, zip_uint64_t(out.size() - used));
        if (n < 0)
            fail(failureText(zip_file_get_error(file.get())));
        if (n == 0)
            break;
        used += n;
        if (used > limit)
            fail(u"contenu décompressé trop volumineux"_qs);
    }
    out.truncate(used);
    m_inflated += used;
    return out;
}

ZipArchive openZip(const QByteArray& bytes, const QString& label)
{
    // libzip takes empty bytes for an empty archive; they are no archive at all.
    if (bytes.isEmpty())
        throw ExtractionException(u"Archive "_qs + label + u" illisible : fichier vide"_qs);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        const QString reason = failureText(&error);
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        throw ExtractionException(u"Archive "_qs + label + u" illisible : "_qs + reason);
    }
    zip_error_fini(&error);
    return ZipArchive(archive, bytes, label);
}

} // namespace lirafon
