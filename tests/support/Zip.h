/*
 * Builds ZIP archives through libarchive, in memory or straight into a file. bestand(), nullen()
 * and link() each write their entry at once, reusing the one entry object e_, and return the Zip
 * so that calls can be chained. klaar() comes after the last entry: closing writes the ZIP's
 * central directory.
 */
#pragma once

#include <QByteArray>

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>

// A ZIP made entry by entry with libarchive's own writer, as any tool would.
class Zip {
public:
    // In memory, for klaar(); or straight into the file naar, for an
    // archive too large to hold.
    explicit Zip(const char* opties = nullptr, const char* naar = nullptr)
    {
        archive_write_set_format_zip(a_);
        if (opties)
            archive_write_set_options(a_, opties);
        // Zero turns blocking off; otherwise the in-memory output would be padded with zeros to a
        // full block.
        archive_write_set_bytes_per_block(a_, 0);
        if (naar)
            archive_write_open_filename(a_, naar);
        else
            archive_write_open(a_, &bytes_, nullptr, &Zip::schrijf, nullptr);
        e_ = archive_entry_new();
    }
    ~Zip()
    {
        archive_entry_free(e_);
        archive_write_free(a_);
    }
    Zip& bestand(const QByteArray& naam, const QByteArray& inhoud)
    {
        kop(naam, AE_IFREG, inhoud.size());
        archive_write_data(a_, inhoud.constData(), size_t(inhoud.size()));
        return *this;
    }
    // An entry of this size, written in blocks of nothing but zeros.
    Zip& nullen(const QByteArray& naam, qint64 grootte)
    {
        kop(naam, AE_IFREG, grootte);
        const QByteArray blok(1 << 20, '\0');
        // The last block is cut to what is left: 1572864 bytes go out as 1048576 and then 524288.
        for (qint64 n = 0; n < grootte; n += blok.size())
            archive_write_data(a_, blok.constData(), size_t(std::min<qint64>(blok.size(), grootte - n)));
        return *this;
    }
    Zip& link(const QByteArray& naam, const char* doel)
    {
        archive_entry_clear(e_);
        archive_entry_set_pathname(e_, naam.constData());
        archive_entry_set_filetype(e_, AE_IFLNK);
        archive_entry_set_perm(e_, 0777);
        archive_entry_set_symlink(e_, doel);
        archive_write_header(a_, e_);
        return *this;
    }
    QByteArray klaar()
    {
        archive_write_close(a_);
        // Empty when the archive went to a file, as only schrijf() fills bytes_.
        return bytes_;
    }

private:
    void kop(const QByteArray& naam, unsigned soort, qint64 grootte)
    {
        // Clears what the previous entry left, such as a link's target.
        archive_entry_clear(e_);
        archive_entry_set_pathname(e_, naam.constData());
        archive_entry_set_filetype(e_, soort);
        archive_entry_set_perm(e_, 0644);
        archive_entry_set_size(e_, grootte);
        archive_write_header(a_, e_);
    }
    static la_ssize_t schrijf(archive*, void* doel, const void* bytes, size_t lengte)
    {
        static_cast<QByteArray*>(doel)->append(static_cast<const char*>(bytes), qsizetype(lengte));
        // Reporting the full length tells libarchive that nothing remains to be written.
        return la_ssize_t(lengte);
    }

    archive* a_ = archive_write_new();
    archive_entry* e_ = nullptr;
    QByteArray bytes_;
};
