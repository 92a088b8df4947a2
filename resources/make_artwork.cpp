// Writes the program's pictures beside the program at build time:
// Buttons/buttonN_S.bmp for the 17 toolbar buttons in their four states, and
// the icon vantrel.png. Usage: vantrel-artwork FOLDER
#include <QGuiApplication>
#include <cstdio>

#include "core/ui/artwork.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrel-artwork FOLDER\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    if (!vantrel::writeArtwork(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vantrel-artwork: could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
