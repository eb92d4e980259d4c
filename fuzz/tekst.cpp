// Text decoding and line splitting of the question files and Help.txt, and
// the bounded reading every file of the content folder goes through.
#include "FuzzSteun.h"

#include "inhoud/Inlezen.h"
#include "inhoud/Tekst.h"

#include <QStringEncoder>

namespace {

// The same lines, found the slow and obvious way.
QStringList verwachteRegels(const QString& tekst)
{
    if (tekst.isEmpty())
        return {};
    QString genormaliseerd = tekst;
    genormaliseerd.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    genormaliseerd.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (genormaliseerd.endsWith(QLatin1Char('\n')))
        genormaliseerd.chop(1);
    return genormaliseerd.split(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = bytesVan(data, size);
    const QString tekst = Tekst::decodeer(bytes);
    // Neither reading makes more characters than there are bytes.
    FUZZ_EIS(tekst.size() <= bytes.size());
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        FUZZ_EIS(tekst == QString::fromLatin1(bytes));

    const QStringList regels = Tekst::splitsRegels(tekst);
    for (const QString& regel : regels)
        FUZZ_EIS(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
    FUZZ_EIS(regels == verwachteRegels(tekst));

    // Every mark at the start is read, none is kept: so whatever was decoded
    // reads back the same with each byte order mark.
    FUZZ_EIS(!tekst.startsWith(QChar(0xFEFF)));
    for (const auto codering : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(codering, QStringConverter::Flag::WriteBom);
        const QByteArray terug = encoder.encode(tekst);
        FUZZ_EIS(Tekst::decodeer(terug) == tekst);
        FUZZ_EIS(Tekst::isTekst(terug));
    }

    // The bound from the first byte: the file is read exactly when it fits.
    const qint64 grens = size > 0 ? qint64(data[0]) * 4 : 0;
    const Inlezen::Bytes gelezen = Inlezen::lees(schrijfKlad(QStringLiteral("Data/grens.txt"), data, size), grens);
    FUZZ_EIS(gelezen.ok() == (qint64(size) <= grens));
    FUZZ_EIS(gelezen.ok() ? gelezen.bytes == bytes
                          : gelezen.fout == Probleem::Soort::TeGroot && gelezen.bytes.isEmpty());
    return 0;
}
