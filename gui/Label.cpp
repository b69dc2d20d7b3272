#include "gui/Label.h"

#include "gui/qt/GlyphRunLine.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOption>

#include <array>
#include <cmath>
#include <optional>

namespace gui {
namespace {

// The desktop font may lack Japanese glyphs; these fill in for it. The proportional
// face comes first: its kana are narrower, so the longest status text fits its label.
constexpr std::array<const char*, 3> kJapaneseFallbacks{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};

// A label's text is drawn as glyph runs straight from its fonts. The toolkit's own
// drawing lays every text out with the text shaper, whose first use maps its code and
// checks the large tables of the Japanese font, some 850 KB and a few milliseconds
// at start-up for three short labels that need no shaping. Text that may need it, and
// a disabled label's etched look, are left to QLabel's own drawing.
//
// A press on a label belongs to the control the label lies in (a caption's press is
// its button's): the label hands the press, its drag and its release on to that
// control. A label placed on the window itself keeps its presses: they are no
// presses on the window's background. A secondary press is left to Qt's context
// menu event, which travels up to the window.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

    void setLabelText(const QString& text) {
        setText(text);
        m_laidOut = false;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            m_line.reset();
        }
        QLabel::changeEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (!isEnabled() || !laidOut() || !plainGeometry()) {
            QLabel::paintEvent(event);
            return;
        }
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        painter.setPen(option.palette.color(foregroundRole()));
        m_line->draw(painter, contentsRect());
    }
    void mousePressEvent(QMouseEvent* event) override { forward(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { forward(event); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(event); }

private:
    // The line is drawn where QLabel draws one: at the left of its whole rectangle.
    bool plainGeometry() const {
        return alignment() == (Qt::AlignLeft | Qt::AlignVCenter) && margin() == 0 && indent() <= 0 &&
               frameWidth() == 0;
    }
    // The fonts are resolved once per font; the text is laid out once per text.
    bool laidOut() {
        if (!m_line) {
            m_line.emplace(font());
            m_laidOut = false;
        }
        if (!m_laidOut) {
            m_drawable = m_line->layout(text());
            m_laidOut = true;
        }
        return m_drawable;
    }
    void forward(QMouseEvent* event) {
        event->accept();
        QWidget* control = parentWidget();
        if (!control || control->isWindow()) {
            return;
        }
        QMouseEvent copy(event->type(), mapToParent(event->position()), event->scenePosition(),
                         event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                         event->pointingDevice());
        QCoreApplication::sendEvent(control, &copy);
    }

    std::optional<GlyphRunLine> m_line;
    bool m_laidOut = false;
    bool m_drawable = false;
};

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
    label->setLabelText(QString::fromStdString(m_text));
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
    families << QFontInfo(font).family();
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
