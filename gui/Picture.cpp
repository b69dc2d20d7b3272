#include "gui/Picture.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <optional>

namespace gui {
namespace {

// The first bytes of every PNG file.
constexpr std::array<char, 8> kPngSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

// Keeps a bad size from asking Qt for an absurd allocation.
constexpr std::int64_t kMaxSide = 16384;

int side(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxSide));
}

// Every picture of the game is a PNG file, which Qt decodes itself. Asked to find
// the format from the content, Qt first loads each of its image plugins (JPEG, GIF,
// ICO...) to ask whether it can read the file: a few milliseconds and a few hundred
// kilobytes at start-up for nothing. So a file that starts with PNG's signature goes
// straight to the PNG decoder; anything else is still judged by its content.
void chooseDecoder(QImageReader& reader, const std::filesystem::path& file) {
    std::array<char, kPngSignature.size()> head{};
    QFile in(QString::fromStdString(file.string()));
    if (in.open(QIODevice::ReadOnly) && in.read(head.data(), head.size()) == qint64{head.size()} &&
        head == kPngSignature) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
}

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return false;
        }
    }
    return true;
}

// Pictures are kept premultiplied, the form Qt draws fastest. An opaque picture, such
// as the board's background, already is in that form: it is relabelled, where Qt
// would convert it on a pool of six threads started for the purpose. Others are
// converted in place where the image is not shared (a freshly read one is not), so
// that they are never held twice.
QImage premultiplied(QImage image) {
    if (image.format() == QImage::Format_RGB32 || (image.format() == QImage::Format_ARGB32 && opaque(image))) {
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        return image;
    }
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest twice-size picture read: the board's background is about 1 MB.
constexpr std::uintmax_t kMaxSharpBytes = 32u * 1024u * 1024u;

// The twice-size picture for a screen of that ratio, or nothing when it is missing,
// not a regular file, too large, no picture or not twice `size`. Nothing is reported:
// the caller goes on with the named picture.
std::optional<QImage> openSharp(const FolderItem& folder, std::string_view name, QSize size, double ratio) {
    const auto file = folder.Child(Picture::SharpName(name));
    if (!file || AssetFileProblem(file->NativePath(), kMaxSharpBytes)) {
        return std::nullopt;
    }
    QImageReader reader(QString::fromStdString(file->NativePath().string()));
    chooseDecoder(reader, file->NativePath());
    if (reader.size() != size * 2) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    if (ratio < 2.0) {
        // Fewer pixels than drawn, but more than the named picture has: shrinking
        // the sharp picture loses less than enlarging the plain one.
        const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    } else {
        image.setDevicePixelRatio(2.0);
    }
    return image;
}

} // namespace

Picture::Picture(std::int64_t width, std::int64_t height)
    : m_width(side(width)), m_height(side(height)), m_blank(true), m_graphics(m_width, m_height) {}

Picture::Picture(QImage image)
    : m_image(std::make_unique<QImage>(premultiplied(std::move(image)))),
      m_width(qRound(m_image->deviceIndependentSize().width())),
      m_height(qRound(m_image->deviceIndependentSize().height())), m_graphics(m_width, m_height) {}

Picture::~Picture() = default;

const QImage& Picture::image() const {
    if (!m_image) {
        m_image = std::make_unique<QImage>(static_cast<int>(m_width), static_cast<int>(m_height),
                                           QImage::Format_ARGB32_Premultiplied);
        m_image->fill(Qt::transparent);
    }
    return *m_image;
}

double Picture::PixelRatio() const {
    return m_image ? m_image->devicePixelRatio() : 1.0;
}

std::string Picture::SharpName(std::string_view name) {
    const auto dot = name.rfind('.');
    const auto stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    const auto extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    return std::string(stem) + "@2x" + std::string(extension);
}

Ref<Picture> Picture::Create(std::int64_t width, std::int64_t height) {
    return Ref<Picture>(std::make_shared<Picture>(width, height));
}

Ref<Picture> Picture::OpenFromApp(std::string_view name, double pixelRatio) {
    const auto folder = GetApplicationBundleResources();
    if (!folder) {
        return nullptr;
    }
    const auto file = folder->Child(name);
    if (!file) {
        return nullptr;
    }
    if (const auto problem = AssetFileProblem(file->NativePath())) {
        ReportAssetFailure(file->NativePath(), *problem);
        return nullptr;
    }
    QImageReader reader(QString::fromStdString(file->NativePath().string()));
    chooseDecoder(reader, file->NativePath());
    if (pixelRatio > 1.0) {
        if (auto sharp = openSharp(*folder, name, reader.size(), pixelRatio)) {
            return Ref<Picture>(std::make_shared<Picture>(std::move(*sharp)));
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        ReportAssetFailure(file->NativePath(), reader.errorString().toStdString());
        return nullptr;
    }
    return Ref<Picture>(std::make_shared<Picture>(std::move(image)));
}

} // namespace gui
