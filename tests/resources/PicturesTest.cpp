#include "ResourceFolders.h"
#include "tests/support/BoardLayout.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Loads a picture the way the game does: by content, whatever the file is called.
QImage load(const QString& name, QByteArray* format = nullptr) {
    QImageReader reader(ResourceFolders::shippedFile(name));
    reader.setDecideFormatFromContent(true);
    if (format != nullptr) {
        *format = reader.format();
    }
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

struct PictureCase {
    const char* name;
    int width;
    int height;
};

// Each picture fills the control or window that shows it.
constexpr std::array<PictureCase, 18> pictures{{
    {"Backpicture.png", 650, 680},
    {"Black.png", 40, 40},
    {"White.png", 40, 40},
    {"WoodButton0.png", 111, 28},
    {"WoodButton1.png", 111, 28},
    {"gButton.png", 20, 20},
    {"rButton.png", 18, 20},
    {"rButtonX.png", 18, 20},
    {"yButton.png", 18, 20},
    {"yButtonD.png", 18, 20},
    {"poof0.png", 128, 128},
    {"poof1.png", 128, 128},
    {"poof2.png", 128, 128},
    {"poof3.png", 128, 128},
    {"poof4.png", 128, 128},
    {"SliderHead", 20, 20},
    {"SliderLine", 100, 20},
    {"quorvel.png", 256, 256},
}};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EveryPicture, LoadsByContentAsPngWithAlphaAtItsSize) {
    const PictureCase& c = GetParam();
    QByteArray format;
    const QImage image = load(c.name, &format);
    ASSERT_FALSE(image.isNull()) << c.name;
    EXPECT_EQ(format, "png") << c.name;
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.name;
    QImageReader reader(ResourceFolders::shippedFile(c.name));
    reader.setDecideFormatFromContent(true);
    EXPECT_TRUE(reader.read().hasAlphaChannel()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Resources, EveryPicture, testing::ValuesIn(pictures), [](const auto& info) {
    std::string n = info.param.name;
    return n.substr(0, n.find('.'));
});

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

int lightness(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y)).lightness();
}

// Pictures shown over the board keep a transparent border: what lies outside the
// shape must show the board, and nothing may be cut off at the picture's edge.
TEST(Pictures, CutoutsAreTransparentAllAroundTheirEdge) {
    for (const char* name : {"Black.png", "White.png", "rButton.png", "rButtonX.png", "yButton.png",
                             "yButtonD.png", "gButton.png", "SliderHead", "SliderLine", "poof0.png",
                             "poof1.png", "poof2.png", "poof3.png", "poof4.png", "quorvel.png"}) {
        const QImage image = load(name);
        ASSERT_FALSE(image.isNull()) << name;
        int worst = 0;
        for (int x = 0; x < image.width(); ++x) {
            worst = std::max({worst, alphaAt(image, x, 0), alphaAt(image, x, image.height() - 1)});
        }
        for (int y = 0; y < image.height(); ++y) {
            worst = std::max({worst, alphaAt(image, 0, y), alphaAt(image, image.width() - 1, y)});
        }
        // A stone's soft shadow may just reach the edge of its cell, faintly.
        EXPECT_LE(worst, 24) << name;
    }
}

TEST(Pictures, StonesAreOpaqueAndCenteredOnTheGridCrossing) {
    const QImage black = load("Black.png");
    const QImage white = load("White.png");
    // The grid lines run through pixel 20 of a cell, whose middle is at 20.5: the
    // solid body of the stone is centred there (its shadow, falling down and to the
    // right, is not solid and does not count).
    for (const QImage* stone : {&black, &white}) {
        double sumX = 0.0;
        double sumY = 0.0;
        int solid = 0;
        for (int y = 0; y < stone->height(); ++y) {
            for (int x = 0; x < stone->width(); ++x) {
                if (alphaAt(*stone, x, y) >= 250) {
                    sumX += x + 0.5;
                    sumY += y + 0.5;
                    ++solid;
                }
            }
        }
        ASSERT_GT(solid, 0);
        EXPECT_NEAR(sumX / solid, 20.5, 0.25);
        EXPECT_NEAR(sumY / solid, 20.5, 0.25);
        // A disc of radius 16 or more: the stone nearly fills its 40-pixel cell.
        EXPECT_GE(solid, 804);
    }
    EXPECT_LT(lightness(black, 24, 24), 60);
    EXPECT_GT(lightness(white, 24, 24), 200);
}

TEST(Pictures, TheBoardIsOpaqueEverywhereBecauseItIsTheWindowsEdge) {
    const QImage board = load("Backpicture.png");
    ASSERT_FALSE(board.isNull());
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            ASSERT_EQ(alphaAt(board, x, y), 255) << x << "," << y;
        }
    }
}

TEST(Pictures, TheGridRunsThroughTheCellCentersWithTheFiveStarPoints) {
    const QImage board = load("Backpicture.png");
    ASSERT_FALSE(board.isNull());
    using namespace BoardLayout;
    const auto lineX = [](int column) { return BoardLeft + CellSize / 2 + CellSize * column; };
    const auto lineY = [](int row) { return BoardTop + CellSize / 2 + CellSize * row; };
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j < 15; ++j) {
            // A crossing is ink; the middle of the square beside it is wood, clearly lighter.
            const int ink = lightness(board, lineX(i), lineY(j));
            if (i < 14 && j < 14) {
                const int wood = lightness(board, lineX(i) + 20, lineY(j) + 20);
                ASSERT_LT(ink + 60, wood) << "crossing " << i << "," << j;
            }
            // Between crossings the line is still there, on exactly that pixel column.
            if (j < 14) {
                const int onLine = lightness(board, lineX(i), lineY(j) + 20);
                const int beside = lightness(board, lineX(i) + 3, lineY(j) + 20);
                ASSERT_LT(onLine + 60, beside) << "vertical line " << i;
            }
        }
    }
    constexpr std::array<std::array<int, 2>, 5> stars{{{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}}};
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 15; ++r) {
            const bool star = std::find(stars.begin(), stars.end(), std::array<int, 2>{c, r}) != stars.end();
            // Just off the crossing, diagonally, lies wood unless a star point covers it.
            const int off = lightness(board, lineX(c) + 2, lineY(r) + 2);
            if (star) {
                EXPECT_LT(off, 90) << "star point " << c << "," << r;
            } else if (c < 14 && r < 14) {
                EXPECT_GT(off, 120) << "no star point at " << c << "," << r;
            }
        }
    }
}

TEST(Pictures, TheStripBelowTheBoardIsCalmEnoughForGrayAndBlackText) {
    const QImage board = load("Backpicture.png");
    ASSERT_FALSE(board.isNull());
    // The status text (x 277 .. 477, y 632 .. 652) and the slider's grey 10-pixel
    // scale caption (x 77 .. 177, y 644 .. 654): light and even under both.
    for (const QRect area : {QRect(277, 632, 200, 20), QRect(77, 644, 100, 10)}) {
        int lightest = 0;
        int darkest = 255;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const int l = lightness(board, x, y);
                lightest = std::max(lightest, l);
                darkest = std::min(darkest, l);
            }
        }
        EXPECT_GT(darkest, 200) << "text area at " << area.x() << "," << area.y();
        EXPECT_LT(lightest - darkest, 30) << "text area at " << area.x() << "," << area.y();
    }
}

TEST(Pictures, HoverAndPressedPicturesDifferFromTheirRestingPictures) {
    for (const auto& [resting, changed] :
         std::array<std::array<const char*, 2>, 3>{{{"rButton.png", "rButtonX.png"},
                                                    {"yButton.png", "yButtonD.png"},
                                                    {"WoodButton0.png", "WoodButton1.png"}}}) {
        EXPECT_NE(load(resting), load(changed)) << resting << " / " << changed;
    }
}

// The puff of smoke grows from frame to frame, and its last frames fade.
TEST(Pictures, ThePuffGrowsThenFades) {
    std::array<double, 5> reach{};
    std::array<double, 5> meanAlpha{};
    for (int f = 0; f < 5; ++f) {
        const QImage frame = load(QStringLiteral("poof%1.png").arg(f));
        ASSERT_FALSE(frame.isNull());
        // How far the smoke lies from the picture's middle, on average over its visible pixels.
        double distance = 0.0;
        double alpha = 0.0;
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const int a = alphaAt(frame, x, y);
                if (a > 16) {
                    distance += std::hypot(x + 0.5 - frame.width() / 2.0, y + 0.5 - frame.height() / 2.0);
                    alpha += a;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0) << "frame " << f << " is empty";
        reach[static_cast<std::size_t>(f)] = distance / count;
        meanAlpha[static_cast<std::size_t>(f)] = alpha / count;
    }
    for (std::size_t f = 1; f < 5; ++f) {
        EXPECT_GT(reach[f], reach[f - 1]) << "frame " << f;
    }
    EXPECT_LT(meanAlpha[4], meanAlpha[3]);
    EXPECT_LT(meanAlpha[3], meanAlpha[2]);
}

QString twiceSizeName(const char* name) {
    QString n = QString::fromLatin1(name);
    const qsizetype dot = n.lastIndexOf('.');
    return n.insert(dot < 0 ? n.size() : dot, QStringLiteral("@2x"));
}

class EveryTwiceSizePicture : public testing::TestWithParam<PictureCase> {};

// The HiDPI picture is the same picture with twice the pixels each way: shrunk back,
// it differs from the plain one only by what the finer drawing adds (the grain, the
// edges), never by a shift, another colour or another shape.
TEST_P(EveryTwiceSizePicture, IsTheSamePictureAtTwiceTheSize) {
    const PictureCase& c = GetParam();
    QByteArray format;
    const QImage sharp = load(twiceSizeName(c.name), &format);
    ASSERT_FALSE(sharp.isNull()) << c.name;
    EXPECT_EQ(format, "png");
    ASSERT_EQ(sharp.size(), QSize(c.width, c.height) * 2);
    EXPECT_TRUE(sharp.hasAlphaChannel());
    const QImage plain = load(c.name);
    const QImage halved = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0.0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                     std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    EXPECT_LT(total / (4.0 * plain.width() * plain.height()), 6.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Resources, EveryTwiceSizePicture, testing::ValuesIn(pictures), [](const auto& info) {
    std::string n = info.param.name;
    return n.substr(0, n.find('.'));
});

// A grid line of the HiDPI board is two pixels of ink, as sharp as the plain board's
// one: no soft third pixel beside it.
TEST(Pictures, TheTwiceSizeGridLinesAreTwoSharpPixelsWide) {
    const QImage board = load("Backpicture@2x.png");
    ASSERT_FALSE(board.isNull());
    using namespace BoardLayout;
    for (int i = 0; i < 15; ++i) {
        const int line = 2 * (BoardLeft + CellSize / 2 + CellSize * i);
        const int y = 2 * (BoardTop + CellSize / 2 + CellSize * 7) + 20;
        const int ink = std::max(lightness(board, line, y), lightness(board, line + 1, y));
        // The outer square is twice as thick, outward: only its inner side is wood.
        const int left = i == 0 ? 255 : lightness(board, line - 1, y);
        const int right = i == 14 ? 255 : lightness(board, line + 2, y);
        EXPECT_LT(ink + 60, std::min(left, right)) << "line " << i;
    }
}

} // namespace
