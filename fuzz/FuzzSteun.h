#pragma once

// Shared by the fuzz targets: a check that stops the run with a message, and a
// scratch content folder for readers that take a path.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#define FUZZ_EIS(voorwaarde)                                                                                           \
    do {                                                                                                               \
        if (!(voorwaarde)) {                                                                                           \
            std::fprintf(stderr, "%s:%d: niet voldaan: %s\n", __FILE__, __LINE__, #voorwaarde);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// The input as a QByteArray over libFuzzer's own buffer, so ASan sees a read
// one byte past the end (a copy would hide it behind the terminating zero).
inline QByteArray bytesVan(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A content folder (Beeld, Data, Geluid) that lives as long as the process.
inline const QString& kladMap()
{
    // In memory when the system offers it: the readers open the file on every
    // run. A chroot or container may have no writable /dev/shm.
    static const auto dir = [] {
        auto d = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kwekelo-fuzz-XXXXXX"));
        if (!d->isValid())
            d = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kwekelo-fuzz-XXXXXX"));
        return d;
    }();
    static const QString pad = [] {
        QDir root(dir->path());
        root.mkpath(QStringLiteral("Beeld"));
        root.mkpath(QStringLiteral("Data"));
        root.mkpath(QStringLiteral("Geluid"));
        return dir->path();
    }();
    return pad;
}

inline QString schrijfKlad(const QString& relatief, const uint8_t* data, size_t size)
{
    const QString pad = kladMap() + QLatin1Char('/') + relatief;
    QFile file(pad);
    FUZZ_EIS(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_EIS(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    return pad;
}
