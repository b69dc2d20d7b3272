#pragma once

#include "gui/Color.h"
#include "gui/RectControl.h"

#include <cstdint>
#include <string>

namespace gui {

// A line of text. A label raises no mouse events: a press on a label that lies in
// another control (see RectControl::setParent, or a container's label) goes to that
// control, and a press on a label placed on the window goes nowhere, since it is no
// press on the window's background.
class Label : public RectControl {
public:
    const std::string& Text() const { return m_text; }
    void setText(std::string text);

    // "System" is the desktop's user-interface font; a Japanese-capable font is the
    // fallback for glyphs it lacks.
    const std::string& TextFont() const { return m_font; }
    void setTextFont(std::string font);
    // In pixels; 0 keeps the font's own size.
    double TextSize() const { return m_size; }
    void setTextSize(double size);
    const Color& TextColor() const { return m_color; }
    void setTextColor(const Color& color);
    bool Bold() const { return m_bold; }
    void setBold(bool bold);
    bool Italic() const { return m_italic; }
    void setItalic(bool italic);
    bool Underline() const { return m_underline; }
    void setUnderline(bool underline);

    // Designer data without an effect of its own: text flows left to right on one line.
    std::int64_t TextAlign = 0;
    std::int64_t TextUnit = 0;
    bool Multiline = false;
    bool Selectable = false;

private:
    QWidget* createWidget(QWidget* parent) override;
    void widgetCreated() override;
    void applyText();
    void applyFont();
    std::string m_text;
    std::string m_font = "System";
    double m_size = 0;
    Color m_color;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

} // namespace gui
