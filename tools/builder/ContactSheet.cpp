/*
 * Draws picture files as a grid of captioned thumbnails on one sheet, and separately reads a
 * tab-separated table of ids and names. The short contactSheet calls the long one with an empty
 * caption list, which makes each caption fall back to file name and pixel size. A file that cannot
 * be decoded keeps its cell and shows a red notice there.
 */
#include "ContactSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

namespace builder {

QImage contactSheet(const QStringList& files)
{
    return contactSheet(files, {}, 190);
}

QImage contactSheet(const QStringList& files, const QStringList& captions, int thumb)
{
    const int Cell = thumb + 30;
    const int Thumb = thumb;
    constexpr int Caption = 22;
    constexpr int Columns = 8;
    // Rounds up: 9 files give (9 + 7) / 8 = 2 rows. No files still give one row, so the sheet
    // never has height zero.
    const int rows = std::max<int>(1, int((files.size() + Columns - 1) / Columns));

    QImage sheet(Columns * Cell, rows * (Cell + Caption), QImage::Format_RGB32);
    sheet.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    painter.setFont(font);

    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % Columns) * Cell, (i / Columns) * (Cell + Caption), Cell, Cell + Caption);
        // The screens' grey behind the picture, so transparency and edges show as in the game.
        const QRect frame(cell.left() + (Cell - Thumb) / 2, cell.top() + (Cell - Thumb) / 2, Thumb, Thumb);
        painter.fillRect(frame, QColor(0xE0, 0xE0, 0xE0));
        QImageReader reader(files[i]);
        const QImage image = reader.read();
        if (image.isNull()) {
            painter.setPen(Qt::red);
            painter.drawText(frame, Qt::AlignCenter, QStringLiteral("onleesbaar"));
        } else {
            // Keeps the proportions and also enlarges pictures smaller than the frame.
            QSize size = image.size().scaled(frame.size(), Qt::KeepAspectRatio);
            QRect target(QPoint(0, 0), size);
            target.moveCenter(frame.center());
            painter.drawImage(target, image);
        }
        painter.setPen(Qt::black);
        // A caption list may be shorter than the file list. An unreadable file's fallback caption
        // ends in (0x0).
        const QString caption = i < captions.size() ? captions[i]
                                                    : QStringLiteral("%1 (%2x%3)")
                                                          .arg(QFileInfo(files[i]).fileName())
                                                          .arg(image.width())
                                                          .arg(image.height());
        painter.drawText(QRect(cell.left(), frame.bottom() + 4, Cell, Caption), Qt::AlignHCenter | Qt::AlignTop,
                         caption);
    }
    return sheet;
}

bool readSymbolTable(const QString& path, QList<Symbol>* symbols, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    static const QRegularExpression line(QStringLiteral("^([a-z]+)\\t([^\\t]+)$"));
    int number = 0;
    while (!file.atEnd()) {
        QString text = QString::fromUtf8(file.readLine());
        // readLine() keeps the newline, which would otherwise end up in the name.
        if (text.endsWith(u'\n'))
            text.chop(1);
        ++number;
        const QRegularExpressionMatch match = line.match(text);
        // A blank line fails too. Symbols appended before the bad line stay in the list.
        if (!match.hasMatch()) {
            *error = QStringLiteral("%1:%2: not id<TAB>name: %3").arg(path).arg(number).arg(text);
            return false;
        }
        symbols->append({match.captured(1), match.captured(2)});
    }
    return true;
}

} // namespace builder
