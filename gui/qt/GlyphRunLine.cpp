#include "gui/qt/GlyphRunLine.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace gui {
namespace {

// The scripts whose characters are drawn one glyph each, left to right, with no
// substitution or positioning by the font: Japanese, and the punctuation, digits and
// spaces they share with every script. Anything else (Latin letters too, which fonts
// kern) goes to the shaper.
bool drawnAsIs(char32_t character) {
    switch (QChar::script(character)) {
    case QChar::Script_Common:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        break;
    default:
        return false;
    }
    switch (QChar::category(character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    switch (QChar::direction(character)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

// Decorations and spacing are drawn and laid out by the shaper's line.
bool plainStyle(const QFont& font) {
    const bool stretched = font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched;
    return !font.underline() && !font.overline() && !font.strikeOut() && font.letterSpacing() == 0 &&
           font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase && !stretched;
}

int toFixed(qreal value) {
    return static_cast<int>(value * 64);
}

} // namespace

GlyphRunLine::GlyphRunLine(const QFont& font) : m_font(font) {
    for (const QString& name : font.families()) {
        m_families.push_back({name, std::nullopt});
    }
}

const QRawFont* GlyphRunLine::fontAt(std::size_t index) {
    Family& family = m_families[index];
    if (!family.font) {
        QFont single = m_font;
        single.setFamilies({family.name});
        single.setStyleStrategy(QFont::NoFontMerging);
        QRawFont raw = QRawFont::fromFont(single);
        // A family that is not installed resolves to some other font: it has none.
        if (raw.isValid() && raw.familyName().compare(family.name, Qt::CaseInsensitive) != 0) {
            raw = QRawFont();
        }
        family.font = raw;
    }
    return family.font->isValid() ? &*family.font : nullptr;
}

std::optional<std::size_t> GlyphRunLine::familyFor(char32_t character) {
    for (std::size_t i = 0; i < m_families.size(); ++i) {
        const QRawFont* font = fontAt(i);
        if (font && font->supportsCharacter(character)) {
            return i;
        }
    }
    return std::nullopt;
}

bool GlyphRunLine::layout(const QString& text) {
    m_runs.clear();
    if (text.isEmpty() || !plainStyle(m_font)) {
        return false;
    }
    for (QChar c : text) {
        if (c.isSurrogate() || !drawnAsIs(c.unicode())) {
            return false;
        }
    }
    // The line is as tall as the largest ascent and descent of the first installed
    // family, whose font the toolkit measures the line with, and the fonts drawn.
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < m_families.size() && !first; ++i) {
        if (fontAt(i)) {
            first = i;
        }
    }
    if (!first) {
        return false;
    }
    m_ascent = toFixed(m_families[*first].font->ascent());
    m_descent = toFixed(m_families[*first].font->descent());

    std::vector<std::size_t> sources;
    sources.reserve(text.size());
    for (QChar c : text) {
        std::optional<std::size_t> family = familyFor(c.unicode());
        if (!family) {
            return false;
        }
        sources.push_back(*family);
    }

    int x = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start + 1;
        while (end < text.size() && sources[end] == sources[start]) {
            ++end;
        }
        const QRawFont& font = *m_families[sources[start]].font;
        m_ascent = std::max(m_ascent, toFixed(font.ascent()));
        m_descent = std::max(m_descent, toFixed(font.descent()));
        const QList<quint32> glyphs = font.glyphIndexesForString(text.mid(start, end - start));
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        for (const QPointF& advance : advances) {
            positions.append(QPointF(x / 64.0, 0));
            x += toFixed(advance.x());
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        m_runs.push_back(std::move(run));
        start = end;
    }
    return true;
}

void GlyphRunLine::draw(QPainter& painter, const QRectF& rect) const {
    // Centered as the toolkit centers a line: half the free height, in its fixed point.
    const int height = m_ascent + m_descent;
    const int top = toFixed(rect.y() + (rect.height() - height / 64.0) / 2);
    const QPointF origin(rect.x(), (top + m_ascent) / 64.0);
    for (const QGlyphRun& run : m_runs) {
        painter.drawGlyphRun(origin, run);
    }
}

} // namespace gui
