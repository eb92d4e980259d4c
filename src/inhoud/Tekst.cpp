#include "inhoud/Tekst.h"

#include <QStringDecoder>

namespace Tekst {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char c : bytes) {
        // The cast comes first because char may be signed: byte 0x80 must be 128, not -128, to
        // reach entry 0 of the table.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// UTF-16 from a broken file may hold half of a character pair; it becomes
// the replacement character, as broken UTF-8 does.
QString zonderLosseHelften(QString tekst)
{
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        // A high half followed by a low one is a whole pair, so both are stepped over; a half that
        // reaches the next branch stands alone.
        if (c.isHighSurrogate() && i + 1 < n && tekst.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            tekst[i] = QChar::ReplacementCharacter;
    }
    return tekst;
}

// Some editors write a second mark when they save a file that had one: every
// mark at the start is dropped, so it never sticks to the first field.
QString zonderMerktekens(QString tekst)
{
    qsizetype n = 0;
    while (n < tekst.size() && tekst.at(n) == QChar(0xFEFF))
        ++n;
    tekst.remove(0, n);
    return tekst;
}

} // namespace

QString decodeer(const QByteArray& bytes)
{
    struct Teken {
        QByteArrayView bom;
        QStringConverter::Encoding codering;
    };
    static const Teken kTekens[] = {
        {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    // Qt's decoder drops one leading mark by itself; the marks are left to zonderMerktekens.
    constexpr auto kAlleTekens = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    for (const Teken& teken : kTekens) {
        if (bytes.startsWith(teken.bom)) {
            QStringDecoder decoder(teken.codering, kAlleTekens);
            return zonderMerktekens(zonderLosseHelften(decoder.decode(QByteArrayView(bytes).sliced(teken.bom.size()))));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, kAlleTekens);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return zonderMerktekens(text);
    return decodeCp1252(bytes);
}

bool isTekst(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // One NUL in 11 bytes passes (10 < 11), one in 10 does not (10 < 10). Empty input needs its
    // own test, as 0 < 0 is false.
    return bytes.count('\0') * 10 < bytes.size() || bytes.isEmpty();
}

QStringList splitsRegels(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // Without this skip the LF of a CR LF would end a second, empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Empty lines in between are kept, so positions match the file: "a\n\nb" gives three lines,
    // "a\n" one.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

Bestand lees(const QString& path, qint64 maxBytes)
{
    Bestand result;
    const Inlezen::Bytes bestand = Inlezen::lees(path, maxBytes);
    result.fout = bestand.fout;
    if (bestand.ok() && !isTekst(bestand.bytes))
        result.fout = Probleem::Soort::GeenTekst;
    result.ok = result.fout == Probleem::Soort::Geen;
    if (result.ok)
        result.regels = splitsRegels(decodeer(bestand.bytes));
    return result;
}

} // namespace Tekst
