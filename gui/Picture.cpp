#include "gui/Picture.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"

#include <QImageReader>

#include <algorithm>
#include <limits>

namespace gui {
namespace {

// Keeps a bad size from asking Qt for an absurd allocation.
constexpr std::int64_t kMaxSide = 16384;

int side(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxSide));
}

} // namespace

Picture::Picture(std::int64_t width, std::int64_t height)
    : m_width(side(width)), m_height(side(height)), m_blank(true), m_graphics(m_width, m_height) {}

Picture::Picture(const QImage& image)
    : m_image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))),
      m_width(m_image->width()), m_height(m_image->height()), m_graphics(m_width, m_height) {}

Picture::~Picture() = default;

const QImage& Picture::image() const {
    if (!m_image) {
        m_image = std::make_unique<QImage>(static_cast<int>(m_width), static_cast<int>(m_height),
                                           QImage::Format_ARGB32_Premultiplied);
        m_image->fill(Qt::transparent);
    }
    return *m_image;
}

Ref<Picture> Picture::Create(std::int64_t width, std::int64_t height) {
    return Ref<Picture>(std::make_shared<Picture>(width, height));
}

Ref<Picture> Picture::OpenFromApp(std::string_view name) {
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
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        ReportAssetFailure(file->NativePath(), reader.errorString().toStdString());
        return nullptr;
    }
    return Ref<Picture>(std::make_shared<Picture>(image));
}

} // namespace gui
