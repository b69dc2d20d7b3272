#include "gui/qt/WindowIcon.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gui {
namespace {

// Each size is drawn at that size, so a task switcher picks a sharp one at any scale.
constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128};
constexpr const char* kIconName = "org.quorvel.quorvel";
// A 128-pixel PNG is far below this; anything larger is no icon of ours.
constexpr std::uintmax_t kMaxIconBytes = 1024 * 1024;

} // namespace

void SetWindowIconsFromTheme() {
    const auto theme = GetApplicationIconTheme();
    if (!theme) {
        return;
    }
    QIcon icon;
    for (const int size : kIconSizes) {
        const std::filesystem::path file = *theme / "hicolor" /
                                           (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                                           (std::string(kIconName) + ".png");
        if (AssetFileProblem(file, kMaxIconBytes)) {
            continue;
        }
        // Decoded now, so that a damaged file is left out rather than stand in the
        // icon as a size that Qt would fill from another one.
        QImageReader reader(QString::fromStdString(file.string()), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size)) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace gui
