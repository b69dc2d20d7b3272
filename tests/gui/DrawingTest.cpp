#include "gui/Canvas.h"
#include "gui/Label.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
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

TEST(Drawing, LabelsUseTheDesktopFontWithAJapaneseFallbackAtTheirPixelSize) {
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
