// Writes the logo's pixels as a C++ source file for the program:
//   kwekelo-logo OUT.cpp
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "resources/LogoPainting.h"
#include "resources/LogoPixels.h"

// Paints and checks the logo and builds the whole text before opening OUT.cpp, so a wrong size or
// format leaves an existing file as it was; exit code 2 means wrong usage, 1 a failure.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwekelo-logo OUT.cpp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage logo = BuiltinPictures::paintLogo();
    // The header fixes the array's length and logo() wraps the bytes in this format, so a mismatch
    // must stop here.
    if (logo.width() != LogoPixels::width || logo.height() != LogoPixels::height ||
        logo.format() != QImage::Format_ARGB32_Premultiplied) {
        std::fprintf(stderr, "kwekelo-logo: the logo is not %d x %d premultiplied ARGB\n", LogoPixels::width,
                     LogoPixels::height);
        return 1;
    }
    QByteArray out = "// Made by kwekelo-logo from resources/LogoPainting.cpp.\n"
                     "#include \"resources/LogoPixels.h\"\n"
                     "alignas(4) const unsigned char LogoPixels::data[] = {\n";
    for (int y = 0; y < logo.height(); ++y) {
        const uchar* line = logo.constScanLine(y);
        for (int x = 0; x < logo.width() * 4; ++x) {
            out += QByteArray::number(line[x]);
            // A row is 360 * 4 = 1440 bytes, or 45 full lines of 32, so each row starts on a new
            // line.
            out += (x % 32 == 31) ? ",\n" : ",";
        }
    }
    out += "};\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "kwekelo-logo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
