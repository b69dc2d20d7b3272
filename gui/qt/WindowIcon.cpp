#include "gui/qt/WindowIcon.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTimer>

#include <array>

namespace gui {
namespace {

// Each size is drawn at that size, so a task switcher picks a sharp one at any scale.
constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr const char* kIconName = "org.quorvel.quorvel";
// A 512-pixel PNG is far below this; anything larger is no icon of ours.
constexpr std::uintmax_t kMaxIconBytes = 4 * 1024 * 1024;

// Waits for the first expose event of any window; the window paints while that
// event is handled, so a zero timer started then runs after the paint.
class FirstExposeWatcher : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] { SetWindowIconFromTheme(); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetWindowIconAfterFirstPaint() {
    auto* watcher = new FirstExposeWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void SetWindowIconFromTheme() {
    const auto theme = GetApplicationIconTheme();
    if (!theme) {
        return;
    }
    QIcon icon;
    for (const int size : kIconSizes) {
        const auto file = *theme / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                          (std::string(kIconName) + ".png");
        if (AssetFileProblem(file, kMaxIconBytes)) {
            continue;
        }
        QImageReader reader(QString::fromStdString(file.string()));
        const QImage image = reader.read();
        if (image.width() == size && image.height() == size) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(icon);
    }
}

} // namespace gui
