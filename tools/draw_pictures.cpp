// Draws every picture of the game into a folder.
//   quorvel_draw_pictures <resources folder>            the pictures and the icon
//   quorvel_draw_pictures --preview <folder> <help.html>  a contact sheet, a composed board and
//                                                         the help book laid out, for judging by eye

#include "PictureCatalogue.h"
#include "PreviewSheet.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path) {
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
    if (args.size() != 2 && !preview) {
        std::fprintf(stderr, "usage: %s <output folder> | --preview <folder> <help book index.html>\n",
                     argv[0]);
        return 2;
    }
    const QDir folder(preview ? args[2] : args[1]);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    const auto pictures = PictureCatalogue::all();
    const auto icon = PictureCatalogue::icon();
    bool ok = true;
    if (preview) {
        ok &= save(PreviewSheet::contactSheet(pictures, icon), folder.filePath("contact-sheet.png"));
        ok &= save(PreviewSheet::screenshot(pictures), folder.filePath("board.png"));
        // The help book is written by hand, not drawn: it is only laid out here.
        const QImage help = PreviewSheet::helpPage(args[3], 560);
        ok &= !help.isNull() && save(help, folder.filePath("help.png"));
    } else {
        for (const auto& entry : pictures) {
            ok &= save(entry.image, folder.filePath(entry.fileName));
        }
        ok &= save(icon.image, folder.filePath(icon.fileName));
    }
    return ok ? 0 : 1;
}
