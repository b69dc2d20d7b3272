#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace gui {

// One line of plain text drawn as glyph runs straight from the fonts of a family
// list, without the text shaper, exactly as QPainter::drawText(rect, Qt::AlignLeft |
// Qt::AlignVCenter, text) draws it. Each character comes from the first family of the
// font's list that has it, which is how the toolkit's own font merging picks fonts,
// and a family's font is only opened once a character has looked past the families
// before it. Text that may need shaping (see layout) is refused: the caller draws it
// the toolkit's way.
//
// @code
//   GlyphRunLine line(label->font());            // opens no font yet
//   if (line.layout(text)) line.draw(painter, rect);
//   else                   style->drawItemText(...);
// @endcode
class GlyphRunLine {
public:
    explicit GlyphRunLine(const QFont& font);

    // Lays out the text; false when it must be drawn by the text shaper: empty text,
    // characters that combine, join, reorder or need more than a table lookup, a
    // character none of the families has (the toolkit would ask the system for
    // another font), or a font with decorations or spacing of its own.
    bool layout(const QString& text);
    // Draws the text laid out last with the painter's pen.
    void draw(QPainter& painter, const QRectF& rect) const;

private:
    struct Family {
        QString name;
        std::optional<QRawFont> font; // resolved on first use; invalid when missing
    };
    const QRawFont* fontAt(std::size_t index);
    std::optional<std::size_t> familyFor(char32_t character);

    QFont m_font;
    std::vector<Family> m_families;
    std::vector<QGlyphRun> m_runs;
    // Line metrics in 1/64 pixels, the toolkit's fixed-point unit.
    int m_ascent = 0;
    int m_descent = 0;
};

} // namespace gui
