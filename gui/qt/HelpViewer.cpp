/*
 * A QTextBrowser window that shows a local help book and deletes itself when closed. Link clicks
 * are resolved against the current page and followed only when the result is a local file. Every
 * resource, page or image, is checked with AssetFileProblem before the browser reads it.
 */
#include "gui/qt/HelpViewer.h"

#include "gui/AssetFile.h"
#include "gui/BundleInfo.h"

#include <QKeyEvent>
#include <QUrl>

namespace gui {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;

} // namespace

HelpViewer::HelpViewer() {
    // The window deletes itself on close, so a plain pointer to it is dangling after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("%1 Help").arg(QString::fromLatin1(BundleInfo::Name)));
    resize(kWidth, kHeight);
    // The browser does not follow links itself; the anchorClicked handler below decides.
    setOpenLinks(false);
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        // A page without a title keeps the window title of the page before it.
        if (!documentTitle().isEmpty()) {
            setWindowTitle(documentTitle());
        }
    });
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Relative links are resolved against the current page. A result that is not a local file
        // is ignored, and the current page stays.
        const QUrl resolved = source().resolved(url);
        if (resolved.isLocalFile()) {
            setSource(resolved);
        }
    });
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Only Esc without modifiers closes the window; any other combination goes to the browser.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpViewer::openBook(const std::filesystem::path& index) {
    setSource(QUrl::fromLocalFile(QString::fromStdString(index.string())));
}

QVariant HelpViewer::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) {
        return {};
    }
    const std::filesystem::path file = name.toLocalFile().toStdString();
    // A failing file is reported and yields an empty resource, so the page or image shows nothing.
    if (const auto problem = AssetFileProblem(file)) {
        ReportAssetFailure(file, *problem);
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace gui
