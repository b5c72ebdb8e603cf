// Writes the program's pictures as C++ arrays of 32-bit ARGB pixels, decoded from their XPM files
// at build time, so that the window shows its art without parsing any picture at start-up.
// Usage: make_art_pixels OUTPUT NAME=PICTURE...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_art_pixels OUTPUT NAME=PICTURE...\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Generated from the XPM files by make_art_pixels; do not edit.\n";
    QStringList names;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = arg.left(eq);
        const QImage picture = QImage(arg.mid(eq + 1)).convertToFormat(QImage::Format_ARGB32);
        if (eq <= 0 || picture.isNull()) {
            std::fprintf(stderr, "make_art_pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        out << "static const unsigned int " << name << "_pixels[] = {";
        for (int y = 0; y < picture.height(); ++y) {
            out << "\n   ";
            for (int x = 0; x < picture.width(); ++x)
                out << " 0x" << QString::number(picture.pixel(x, y), 16) << ',';
        }
        out << "\n};\n";
        names << QStringLiteral("    {\"%1\", %2, %3, %1_pixels},\n")
                     .arg(name)
                     .arg(picture.width())
                     .arg(picture.height());
    }
    out << "static const ArtPixels kArtPixels[] = {\n" << names.join(QString()) << "};\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) != text.toUtf8().size() ||
        !file.flush()) {
        std::fprintf(stderr, "make_art_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
