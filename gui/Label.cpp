#include "gui/Label.h"

#include "gui/qt/LabelWidget.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>

#include <array>
#include <cmath>

namespace gui {
namespace {

// The desktop font may lack Japanese glyphs; these fill in for it. The proportional
// face comes first: its kana are narrower, so the longest status text fits its label.
constexpr std::array<const char*, 3> kJapaneseFallbacks{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};

} // namespace

QWidget* Label::createWidget(QWidget* parent) {
    auto* label = new LabelWidget(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(false);
    return label;
}

void Label::widgetCreated() {
    applyText();
    applyFont();
}

void Label::setText(std::string text) {
    m_text = std::move(text);
    applyText();
}

void Label::setTextFont(std::string font) {
    m_font = std::move(font);
    applyFont();
}

void Label::setTextSize(double size) {
    m_size = size;
    applyFont();
}

void Label::setTextColor(const Color& color) {
    m_color = color;
    applyText();
}

void Label::setBold(bool bold) {
    m_bold = bold;
    applyFont();
}

void Label::setItalic(bool italic) {
    m_italic = italic;
    applyFont();
}

void Label::setUnderline(bool underline) {
    m_underline = underline;
    applyFont();
}

void Label::applyText() {
    auto* label = dynamic_cast<LabelWidget*>(widget());
    if (!label) {
        return;
    }
    label->setText(QString::fromStdString(m_text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, m_color.toQColor());
    label->setPalette(palette);
}

void Label::applyFont() {
    QWidget* label = widget();
    if (!label) {
        return;
    }
    QFont font = QApplication::font();
    QStringList families;
    if (m_font != "System" && !m_font.empty()) {
        families << QString::fromStdString(m_font);
    }
    // The desktop font by the family it resolves to: an alias such as "Sans Serif"
    // would not match in a family list and the fallbacks would draw every glyph.
    const QString desktop = QFontInfo(font).family();
    // A Japanese desktop's font has kana of its own, usually full-width ones, in which
    // the longest status text overflows its label: the proportional face goes first.
    if (QFontDatabase::writingSystems(desktop).contains(QFontDatabase::Japanese)) {
        families << QString::fromLatin1(kJapaneseFallbacks.front());
    }
    families << desktop;
    for (const char* fallback : kJapaneseFallbacks) {
        families << QString::fromLatin1(fallback);
    }
    font.setFamilies(families);
    if (m_size > 0) {
        font.setPixelSize(static_cast<int>(std::lround(m_size)));
    }
    // Unhinted: before drawing its first glyph, FreeType's auto-hinter measures dozens
    // of reference glyphs of the Japanese font, which reads some 1.5 MB of it and
    // takes a millisecond, for two short labels. Anti-aliased at 14 pixels, the text
    // looks much the same without it.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    label->setFont(font);
}

} // namespace gui
