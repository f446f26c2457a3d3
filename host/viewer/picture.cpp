#include "host/viewer/picture.h"

#include "host/runtime/error.h"
#include "host/runtime/offscreen.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>

#include <GL/gl.h>

namespace host {
namespace {

std::vector<Pixel> drawPicture(Model& model, const Picture& picture) {
    const Offscreen offscreen(picture.size, samplesPerPixel);
    setUpStage();
    for (int frame = 0; frame < picture.frames; ++frame) {
        drawFrame(model, picture.size, picture.time + static_cast<double>(frame) / framesPerSecond);
        glFinish(); // Or the driver piles up the frames in memory.
    }
    return offscreen.readPixels();
}

QByteArray encodePng(const std::vector<Pixel>& pixels, Size size) {
    const QImage image(&pixels.front().r, size.width, size.height, size.width * qsizetype{sizeof(Pixel)},
                       QImage::Format_RGB888);
    QBuffer png;
    if (!image.save(&png, "PNG"))
        throw Error("the picture can't be encoded as a PNG. Choose a smaller size.");
    return png.data();
}

[[noreturn]] void failToWrite(const std::filesystem::path& file, const QString& reason) {
    throw Error(file, " can't be written (", reason.toStdString(), "). Give --output another file.");
}

/// A write that runs out of room partway only comes up short. It takes the next one to learn why.
bool writeAll(QIODevice& file, QByteArrayView bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

void writePicture(Model& model, const Picture& picture) {
    // The picture goes to a new file that takes the name once it is whole. That must not befall a device.
    std::error_code unreachable;
    const std::filesystem::file_status status = std::filesystem::status(picture.file, unreachable);
    if (exists(status) && !is_regular_file(status))
        failToWrite(picture.file, "not a regular file");
    QSaveFile file(QString::fromStdString(picture.file));
    // Unbuffered, since commit() would overlook a failure to write the last buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failToWrite(picture.file, file.errorString());

    const QByteArray png = encodePng(drawPicture(model, picture), picture.size);
    if (!writeAll(file, png) || !file.commit())
        failToWrite(picture.file, file.errorString());
}

} // namespace host
