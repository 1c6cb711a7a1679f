#include "bitmapdecoding.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>

namespace vantori {

namespace {

constexpr qint64 kMegabyte = qint64(1024) * 1024;
constexpr qint64 kBytesPerPixel = 4;

// The context this file's texts are translated in.
struct BitmapText
{
    Q_DECLARE_TR_FUNCTIONS(BitmapDecoding)
};

DecodedBitmap failure(const QString &message)
{
    DecodedBitmap decoded;
    decoded.error = message;
    return decoded;
}

QString readFailure(const QImageReader &reader, const QString &name)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return BitmapText::tr("%1 is not a bitmap this program can read").arg(name);
    case QImageReader::InvalidDataError:
        return BitmapText::tr("%1 is damaged: its pixels cannot be read").arg(name);
    default:
        return BitmapText::tr("Could not read %1: %2").arg(name, reader.errorString());
    }
}

// Holds part of the decoding budget while it lives.
class BudgetShare
{
public:
    BudgetShare(QSemaphore *budget, int megabytes)
        : m_budget(budget)
        , m_megabytes(megabytes)
    {
        if (m_budget)
            m_budget->acquire(m_megabytes);
    }
    ~BudgetShare()
    {
        if (m_budget)
            m_budget->release(m_megabytes);
    }
    BudgetShare(const BudgetShare &) = delete;
    BudgetShare &operator=(const BudgetShare &) = delete;

private:
    QSemaphore *m_budget;
    int m_megabytes;
};

} // namespace

DecodedBitmap DecodeBitmap(const QString &path, const QString &name, const DecodeOptions &options)
{
    // Never a FIFO or a device: opened without waiting, checked on what was
    // opened.
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return failure(BitmapText::tr("Could not read %1: %2").arg(name, reason));
    return DecodeBitmap(&file, name, options);
}

DecodedBitmap DecodeBitmap(QIODevice *device, const QString &name, const DecodeOptions &options)
{
    // The header says, in a player's words, what is wrong with a broken
    // bitmap, and how large the picture is, before any decoding.
    const BmpHeader header = ReadBmpHeader(device, name);
    if (!header.ok)
        return failure(header.message);
    const qint64 bytes = qint64(header.width) * header.height * kBytesPerPixel;
    if (bytes > kPreviewAllocationLimitMb * kMegabyte)
        return failure(
            BitmapText::tr("%1 is too large to show (%2 x %3 pixels)").arg(name).arg(header.width).arg(header.height));

    QImageReader reader(device, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kPreviewAllocationLimitMb);

    DecodedBitmap decoded;
    {
        const BudgetShare share(options.budget, int((bytes + kMegabyte - 1) / kMegabyte));
        if (!reader.read(&decoded.image) || decoded.image.isNull())
            return failure(readFailure(reader, name));
    }
    decoded.header = header;
    decoded.fileSize = device->size();
    return decoded;
}

} // namespace vantori
