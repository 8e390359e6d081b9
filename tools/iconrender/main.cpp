// kavrin-icon-render SVG OUTDIR
//
// Draws the program's icon from its SVG at the sizes desktops ask for: the freedesktop.org
// hicolor theme (OUTDIR/hicolor/NxN/apps/kavrin.png) and a macOS icon file (OUTDIR/kavrin.icns,
// whose entries are PNG images). Run by the build; nothing of it is installed.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

namespace {

QImage draw(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendBigEndian(QByteArray &to, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    to.append(raw, 4);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: kavrin-icon-render SVG OUTDIR" << Qt::endl;
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        err << "cannot read " << arguments[1] << Qt::endl;
        return 1;
    }
    const QDir out(arguments[2]);
    for (const int size : { 16, 24, 32, 48, 64, 128, 256, 512 }) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        out.mkpath(folder);
        if (!draw(renderer, size).save(out.filePath(folder + QStringLiteral("/kavrin.png")))) {
            err << "cannot write the " << size << " pixel icon" << Qt::endl;
            return 1;
        }
    }

    // An .icns file: "icns", its length, then entries of a type, a length and PNG data.
    QByteArray entries;
    const std::pair<const char *, int> types[] = { { "icp4", 16 }, { "icp5", 32 }, { "icp6", 64 },
        { "ic07", 128 }, { "ic08", 256 }, { "ic09", 512 }, { "ic10", 1024 } };
    for (const auto &[type, size] : types) {
        const QByteArray data = png(draw(renderer, size));
        entries.append(type, 4);
        appendBigEndian(entries, quint32(data.size() + 8));
        entries.append(data);
    }
    QByteArray icns("icns");
    appendBigEndian(icns, quint32(entries.size() + 8));
    icns.append(entries);
    QFile file(out.filePath(QStringLiteral("kavrin.icns")));
    if (!file.open(QIODevice::WriteOnly) || file.write(icns) != icns.size()) {
        err << "cannot write " << file.fileName() << Qt::endl;
        return 1;
    }
    return 0;
}
