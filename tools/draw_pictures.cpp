// Draws every picture of the game into a folder.
//   quorvel_draw_pictures <resources folder> <hicolor folder>  the pictures and the About icon, and
//                                                         the application's icons in an icon theme
//   quorvel_draw_pictures --preview <folder> <help.html>  a contact sheet, a composed board and
//                                                         the help book laid out, for judging by eye

#include "PictureCatalogue.h"
#include "PreviewSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    // The PNG format is named because the slider's pictures have no extension to guess it from.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the preview's text needs the font database, hence the application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool preview = args.size() == 4 && args[1] == "--preview";
    if (args.size() != 3 && !preview) {
        std::fprintf(
            stderr,
            "usage: %s <resources folder> <hicolor folder> | --preview <folder> <help book index.html>\n",
            argv[0]);
        return 2;
    }
    const QDir folder(preview ? args[2] : args[1]);

    const auto pictures = PictureCatalogue::all(1);
    const auto icon = PictureCatalogue::icon(1);
    const auto applicationIcons = PictureCatalogue::applicationIcons();
    bool ok = true;
    if (preview) {
        ok &= save(PreviewSheet::contactSheet(pictures, icon, applicationIcons),
                   folder.filePath("contact-sheet.png"));
        ok &= save(PreviewSheet::screenshot(pictures, 1), folder.filePath("board.png"));
        // The HiDPI pictures, to judge them beside the plain ones.
        const auto sharp = PictureCatalogue::all(2);
        ok &= save(PreviewSheet::contactSheet(sharp, PictureCatalogue::icon(2), {}),
                   folder.filePath("contact-sheet@2x.png"));
        ok &= save(PreviewSheet::screenshot(sharp, 2), folder.filePath("board@2x.png"));
        // The help book is written by hand, not drawn: it is only laid out here.
        const QImage help = PreviewSheet::helpPage(args[3], 560);
        ok &= !help.isNull() && save(help, folder.filePath("help.png"));
    } else {
        for (const int scale : {1, 2}) {
            for (const auto& entry : PictureCatalogue::all(scale)) {
                ok &= save(entry.image, folder.filePath(entry.fileName));
            }
            const auto scaledIcon = PictureCatalogue::icon(scale);
            ok &= save(scaledIcon.image, folder.filePath(scaledIcon.fileName));
        }
        const QDir theme(args[2]);
        for (const auto& entry : applicationIcons) {
            ok &= save(entry.image, theme.filePath(entry.fileName));
        }
    }
    return ok ? 0 : 1;
}
