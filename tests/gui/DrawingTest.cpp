#include "gui/Canvas.h"
#include "gui/Label.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"

#include "engine/StatusTexts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

gui::Ref<gui::Picture> filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return gui::Ref<gui::Picture>(std::make_shared<gui::Picture>(image));
}

// A 100 × 100 window with a red backdrop, a 40 × 40 canvas at (10, 10) and a label
// below it.
class Painted : public gui::Window {
public:
    gui::Canvas* cell = nullptr;
    gui::Label* caption = nullptr;
    std::vector<std::string> hover;

protected:
    void Layout() override {
        setWidth(100);
        setHeight(100);
        setFrame(4);
        setBackdrop(filled(100, 100, Qt::red));
    }
    void CreateControls() override {
        cell = &NewControl<gui::Canvas>("cell");
        cell->setLeft(10);
        cell->setTop(10);
        cell->setWidth(40);
        cell->setHeight(40);
        cell->MouseEnter = [this](gui::RectControl&) { hover.push_back("enter"); };
        cell->MouseExit = [this](gui::RectControl&) { hover.push_back("exit"); };
        caption = &NewControl<gui::Label>("caption");
        caption->setTop(60);
        caption->setHeight(30);
        caption->setText("黒が先手です");
        caption->setTextSize(14);
        caption->setTextColor(gui::RGB(153, 153, 153));
    }
};

QColor pixel(gui::Window& w, int x, int y) {
    return gui::QtAccess::widget(w)->grab().toImage().pixelColor(x, y);
}

TEST(Drawing, BackdropsAreDrawnAtTheTopLeftAndNilDrawsNone) {
    Painted w;
    w.Constructor();
    EXPECT_EQ(pixel(w, 30, 30), QColor(Qt::red)) << "an empty canvas shows the window through";
    w.cell->setBackdrop(filled(20, 20, Qt::blue));
    EXPECT_EQ(pixel(w, 15, 15), QColor(Qt::blue));
    EXPECT_EQ(pixel(w, 40, 40), QColor(Qt::red)) << "the canvas is transparent around its picture";
    w.cell->setBackdrop(gui::Picture::Create(40, 40));
    EXPECT_EQ(pixel(w, 15, 15), QColor(Qt::red)) << "an empty picture shows what lies beneath";
    w.cell->setBackdrop(nullptr);
    w.setBackdrop(nullptr);
    w.setHasBackColor(true);
    w.setBackColor(gui::RGB(0, 255, 0));
    EXPECT_EQ(pixel(w, 15, 15), QColor(Qt::green));
}

// Sets the desktop font for one test, and puts the caller's back. What a label
// measures must not depend on the desktop the tests run on: a Japanese desktop's font
// has kana of its own, often full-width, which a Latin one leaves to the label's
// Japanese fallback.
class PinnedDesktopFont {
public:
    explicit PinnedDesktopFont(const QString& family) : m_saved(QApplication::font()) {
        QApplication::setFont(QFont(family));
    }
    ~PinnedDesktopFont() { QApplication::setFont(m_saved); }
    PinnedDesktopFont(const PinnedDesktopFont&) = delete;
    PinnedDesktopFont& operator=(const PinnedDesktopFont&) = delete;

private:
    QFont m_saved;
};

TEST(Drawing, LabelsUseTheDesktopFontWithAJapaneseFallbackAtTheirPixelSize) {
    // A Latin desktop font, as on most desktops, so the kana come from the fallback.
    const PinnedDesktopFont pinned("DejaVu Sans");
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans")
        << "fonts-dejavu-core is not installed (./quorvel test installs it)";
    ASSERT_TRUE(QFontDatabase::hasFamily("IPAPGothic"))
        << "fonts-ipafont-gothic is not installed (./quorvel test installs it)";
    Painted w;
    w.Constructor();
    auto* label = qobject_cast<QLabel*>(gui::QtAccess::widget(*w.caption));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "黒が先手です");
    EXPECT_EQ(label->font().pixelSize(), 14);
    // The desktop font by its real family, then the proportional Japanese face.
    const QStringList families = label->font().families();
    EXPECT_EQ(families.first(), QFontInfo(QApplication::font()).family());
    ASSERT_TRUE(families.contains("IPAPGothic"));
    EXPECT_LT(families.indexOf("IPAPGothic"), families.indexOf("IPAGothic"));
    // The longest status text fits the board window's 200-pixel status label.
    EXPECT_LE(
        QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8("マックの勝ちです、参ったか！！")),
        200);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(153, 153, 153));
}

// On a Japanese desktop the desktop font has kana of its own, full-width in IPAGothic as
// in Noto Sans CJK JP: the proportional face is put ahead of it, so the longest status
// text still fits its label. A Latin desktop font keeps its place at the head.
TEST(Drawing, TheLongestStatusTextFitsItsLabelWhateverTheDesktopFont) {
    struct Case {
        const char* desktop;
        const char* first;
    };
    for (const Case c : {Case{"DejaVu Sans", "DejaVu Sans"}, Case{"IPAGothic", "IPAPGothic"}}) {
        const PinnedDesktopFont pinned(QString::fromLatin1(c.desktop));
        ASSERT_EQ(QFontInfo(QApplication::font()).family(), c.desktop)
            << c.desktop << " is not installed (./quorvel test installs it)";
        Painted w;
        w.Constructor();
        auto* label = qobject_cast<QLabel*>(gui::QtAccess::widget(*w.caption));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().families().first().toStdString(), c.first) << c.desktop;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8("マックの勝ちです、参ったか！！")),
                  200)
            << c.desktop;
    }
}

// One 200 × 20 label at (10, 10), as the board window's status label is set up.
class Labelled : public gui::Window {
public:
    gui::Label* label = nullptr;

protected:
    void Layout() override {
        setWidth(220);
        setHeight(40);
    }
    void CreateControls() override {
        label = &NewControl<gui::Label>("label");
        label->setLeft(10);
        label->setTop(10);
        label->setWidth(200);
        label->setHeight(20);
    }
};

// The widget alone on white, at the device pixel ratio.
QImage drawnAlone(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// What QLabel itself draws for the label's text, font, colour, rectangle and alignment.
QImage drawnByQLabel(const QLabel& label, qreal ratio) {
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(label.alignment());
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.resize(label.size());
    plain.setText(label.text());
    return drawnAlone(plain, ratio);
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

bool inked(const QImage& image) {
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    return differingPixels(image, white) > 0;
}

struct LabelCase {
    std::string_view text;
    double size;
    bool bold = false;
    bool italic = false;
};

// Every text the board window shows in a label, with its size, and a few more styles.
std::vector<LabelCase> labelCases() {
    std::vector<LabelCase> cases;
    for (std::string_view status : StatusText::All) {
        cases.push_back({status, 14});
    }
    cases.push_back({"リセット", 14});
    cases.push_back({"   0    2    4    8    10", 10});
    cases.push_back({"(7) 1.0, 3/4 - 10%! [#2] ¥500 ＠＃", 14});
    // Kerned and ligated.
    cases.push_back({"AVATAR To Wave, fi 1.0", 14});
    cases.push_back({"Level 3 黒番 (7)", 14});
    cases.push_back({"リセット", 14, true});
    cases.push_back({"白番ですよ1！！", 14, true});
    cases.push_back({"マックの勝ちです、参ったか！！", 14, false, true});
    cases.push_back({"   0    2    4    8    10", 10, true, true});
    return cases;
}

TEST(Drawing, LabelsDrawTheirTextPixelForPixelAsQLabelDoes) {
    Labelled w;
    w.Constructor();
    auto* widget = qobject_cast<QLabel*>(gui::QtAccess::widget(*w.label));
    ASSERT_NE(widget, nullptr);
    for (const LabelCase& c : labelCases()) {
        w.label->setText(std::string(c.text));
        w.label->setTextSize(c.size);
        w.label->setBold(c.bold);
        w.label->setItalic(c.italic);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage drawn = drawnAlone(*widget, ratio);
            EXPECT_TRUE(inked(drawn)) << c.text;
            EXPECT_EQ(differingPixels(drawn, drawnByQLabel(*widget, ratio)), 0)
                << c.text << " at " << c.size << " px" << (c.bold ? ", bold" : "")
                << (c.italic ? ", italic" : "") << ", ratio " << ratio;
        }
    }
}

TEST(Drawing, PointerEnteringAndLeavingACanvasRaisesEnterAndExit) {
    Painted w;
    w.Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(w)));
    QWindow* q = gui::QtAccess::widget(w)->windowHandle();
    QTest::mouseMove(q, {80, 80});
    w.hover.clear();
    for (QPoint p : {QPoint(30, 30), QPoint(35, 35), QPoint(80, 80), QPoint(90, 90)}) {
        QTest::mouseMove(q, p);
    }
    EXPECT_EQ(w.hover, (std::vector<std::string>{"enter", "exit"}));
}

} // namespace
