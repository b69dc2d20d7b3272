#include "ResourceFolders.h"

#include "engine/StatusTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString readHelp() {
    QFile file(ResourceFolders::shippedFile("Help/index.html"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString() : text;
}

TEST(HelpBook, IsUtf8HtmlWithATitle) {
    const QString html = readHelp();
    ASSERT_FALSE(html.isEmpty()) << "missing, empty or not UTF-8";
    QTextDocument document;
    document.setHtml(html);
    EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    EXPECT_GT(document.toPlainText().size(), 500);
}

// The program opens no network connection and the help viewer runs no code: the
// page must stand alone.
TEST(HelpBook, NeedsNoScriptAndNoOutsideResource) {
    const QString html = readHelp();
    ASSERT_FALSE(html.isEmpty());
    for (const char* forbidden :
         {"<script", "javascript:", "http:", "https:", "//", "<link", "<img", "<iframe", "@import", "url("}) {
        // "//" alone would already start a link to another host.
        EXPECT_FALSE(html.contains(QLatin1String(forbidden), Qt::CaseInsensitive)) << forbidden;
    }
}

// The help quotes what the status line says; every quotation must be a text the game really shows.
TEST(HelpBook, QuotesOnlyRealStatusTexts) {
    const QString html = readHelp();
    ASSERT_FALSE(html.isEmpty());
    const QRegularExpression quoted(QStringLiteral("<span class=\"status\">([^<]*)</span>"));
    int count = 0;
    for (auto it = quoted.globalMatch(html); it.hasNext();) {
        const QString text = it.next().captured(1);
        const bool known =
            std::any_of(StatusText::All.begin(), StatusText::All.end(), [&](std::string_view s) {
                return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())) == text;
            });
        EXPECT_TRUE(known) << text.toStdString();
        ++count;
    }
    EXPECT_GE(count, 4);
}

} // namespace
