// Writes the program's pictures beside the program at build time:
// Buttons/buttonN_S.bmp for the 17 toolbar buttons in their four states, the
// icon vantrel.png, and the desktop's icons in the layout of the icon theme,
// at the usual sizes from 16 to 256 pixels and as scalable drawings:
// icons/hicolor/SIZE/apps/vantrel.png (and scalable/apps/vantrel.svg) and,
// for each tool's worksheet file type,
// icons/hicolor/SIZE/mimetypes/application-x-vantrel-TOOL.png (and .svg).
// Usage: vantrel-artwork FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdio>

#include "core/ui/artwork.h"
#include "core/ui/tool_catalogue.h"

namespace {

using vantrel::ToolKind;

// The file type of each tool: its name in the MIME type and the colour of
// the band that carries its extension on the icon.
struct FileType {
    ToolKind kind;
    const char* name;
    QColor band;
};

const FileType kFileTypes[] = {
    {ToolKind::Crossword, "crossword", QColor(0x20, 0x50, 0xA0)},
    {ToolKind::Wordsearch, "wordsearch", QColor(0x00, 0x80, 0x80)},
    {ToolKind::WordScrambler, "wordscrambler", QColor(0xB0, 0x30, 0x60)},
    {ToolKind::TextMaze, "textmaze", QColor(0xB8, 0x68, 0x00)},
    {ToolKind::CodeBreaker, "codebreaker", QColor(0x60, 0x30, 0xA0)},
    {ToolKind::TextScrambler, "textscrambler", QColor(0x20, 0x80, 0x40)},
};

// The main menu picture of a tool: its index among the main menu's buttons.
int pictureOf(ToolKind kind)
{
    const auto& order = vantrel::menuOrder();
    for (int k = 0; k < 6; ++k)
        if (order[k] == kind)
            return k;
    return 0;
}

// The sizes of the icon theme's pixel icons.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A worksheet page with a folded corner, the tool's main menu picture on it
// and a band in the tool's colour with the file's extension, painted on a
// 128-unit square.
void paintFileTypeIcon(QPainter& p, const FileType& type)
{
    QPainterPath page;
    page.moveTo(16, 4);
    page.lineTo(88, 4);
    page.lineTo(112, 28);
    page.lineTo(112, 124);
    page.lineTo(16, 124);
    page.closeSubpath();
    p.fillPath(page, Qt::white);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 3));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(88, 4);
    fold.lineTo(88, 28);
    fold.lineTo(112, 28);
    fold.closeSubpath();
    p.fillPath(fold, QColor(0xD8, 0xD8, 0xD8));
    p.drawPath(fold);

    const QRectF pictureAt(22, 30, 84, 61);
    p.save();
    p.translate(pictureAt.topLeft());
    p.scale(pictureAt.width() / 112.0, pictureAt.height() / 81.0);
    vantrel::paintToolPicture(p, pictureOf(type.kind));
    p.restore();

    const QRectF band(16, 96, 96, 28);
    p.fillRect(band, type.band);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QString::fromStdString(vantrel::toolEntry(type.kind).ownExtension));
}

// An icon drawn by `paint` on a `units`-unit square, as a PNG of `size`
// pixels.
template <typename Paint>
bool savePng(const QString& path, int size, double units, Paint paint)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(size / units, size / units);
        paint(p);
    }
    return image.save(path, "PNG");
}

// The same as a scalable drawing whose view box is the unit square.
template <typename Paint>
bool saveSvg(const QString& path, int units, const QString& title, Paint paint)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(units, units));
    svg.setViewBox(QRect(0, 0, units, units));
    svg.setTitle(title);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    paint(p);
    return p.end();
}

bool writeIcons(const QString& folder)
{
    QDir dir(folder);
    bool ok = true;
    const auto program = [](QPainter& p) { vantrel::paintProgramIcon(p); };
    for (int size : kIconSizes) {
        const QString apps = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QString types = QStringLiteral("icons/hicolor/%1x%1/mimetypes").arg(size);
        ok = dir.mkpath(apps) && dir.mkpath(types) && ok;
        ok = savePng(dir.filePath(apps + QStringLiteral("/vantrel.png")), size, 64, program) && ok;
        for (const FileType& type : kFileTypes) {
            const QString name = QStringLiteral("/application-x-vantrel-%1.png").arg(QLatin1String(type.name));
            ok = savePng(dir.filePath(types + name), size, 128, [&type](QPainter& p) { paintFileTypeIcon(p, type); }) &&
                 ok;
        }
    }
    ok = dir.mkpath(QStringLiteral("icons/hicolor/scalable/apps")) &&
         dir.mkpath(QStringLiteral("icons/hicolor/scalable/mimetypes")) && ok;
    ok = saveSvg(dir.filePath(QStringLiteral("icons/hicolor/scalable/apps/vantrel.svg")), 64, QStringLiteral("Vantrel"),
                 program) &&
         ok;
    for (const FileType& type : kFileTypes) {
        const QString name = QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-vantrel-%1.svg")
                                 .arg(QLatin1String(type.name));
        ok = saveSvg(dir.filePath(name), 128, QString::fromStdString(vantrel::toolEntry(type.kind).ownExtension),
                     [&type](QPainter& p) { paintFileTypeIcon(p, type); }) &&
             ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrel-artwork FOLDER\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!vantrel::writeArtwork(folder) || !writeIcons(folder)) {
        std::fprintf(stderr, "vantrel-artwork: could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
