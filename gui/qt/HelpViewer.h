#pragma once

#include <QTextBrowser>

#include <filesystem>

namespace gui {

// The help book's reader: a window of its own that shows the book's local pages and
// follows links between them. Links that leave the book's files are not followed,
// since the program opens no network connection, and a page that is no regular file
// is not read (a named pipe would block the program). Esc closes it, as it closes
// the About panel.
class HelpViewer : public QTextBrowser {
public:
    HelpViewer();

    // Opens the book at its first page; a page that cannot be read leaves it empty.
    void openBook(const std::filesystem::path& index);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gui
