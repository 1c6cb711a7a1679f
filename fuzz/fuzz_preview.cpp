// Any bytes loaded exactly as the preview loads a file, from memory, with
// the same allocation limit. Beyond not crashing: a load gives a picture or
// a message naming the input, never both or neither, and no picture larger
// than the limit.
#include "previewloader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vantori;

namespace {

const QString kName = QStringLiteral("fuzz-input.bmp");

// Qt's decoders are not instrumented, so the fuzzer sees no coverage inside
// them. What the load ended in stands in for it: each distinct outcome (the
// format found, the picture's format and size class, the message) is a
// feature of its own, so inputs that reach a new outcome are kept.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): libFuzzer reads this section
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t outcomeCounters[8192];

// Coarse on purpose: finer classes would reward every doubling of a
// picture's size, and the fuzzer would spend its time on huge pictures.
int sizeClass(int pixels)
{
    return pixels <= 16 ? 0 : pixels <= 256 ? 1 : pixels <= 4096 ? 2 : 3;
}

void noteOutcome(const QByteArray &contentFormat, const PreviewImage &preview)
{
    QByteArray outcome = contentFormat + '|';
    if (preview.ok()) {
        const QImage &image = preview.image;
        outcome += QByteArray::number(int(image.format())) + '|' + QByteArray::number(sizeClass(image.width())) + 'x'
                   + QByteArray::number(sizeClass(image.height())) + '|' + QByteArray::number(image.colorCount());
    } else {
        // Without its figures, so that each size refused is not a new outcome.
        for (const char c : preview.error.toUtf8()) {
            if (c < '0' || c > '9')
                outcome += c;
        }
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-constant-array-index): the modulo keeps it in bounds
    ++outcomeCounters[qHash(outcome, 0) % sizeof outcomeCounters];
}

[[noreturn]] void fail(const char *what, const PreviewImage &preview)
{
    std::fprintf(stderr, "preview property broken: %s\n  %d x %d, format %d, error \"%s\"\n", what,
                 preview.image.width(), preview.image.height(), int(preview.image.format()), qPrintable(preview.error));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The program loads previews with its application object in place, and
    // image plugins are found through it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's decoders warn about most broken inputs; printing that for every
    // run would take much of the fuzzer's time. A fatal message still aborts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PreviewImage preview = LoadPreviewImage(&buffer, kName);
    buffer.seek(0);
    noteOutcome(QImageReader::imageFormat(&buffer), preview);

    if (preview.ok() == preview.image.isNull())
        fail(preview.ok() ? "no error and no picture" : "an error and a picture", preview);
    if (!preview.ok() && !preview.error.contains(kName))
        fail("the message does not name the file", preview);
    if (preview.image.sizeInBytes() > qsizetype(kPreviewAllocationLimitMb) * 1024 * 1024)
        fail("a picture past the allocation limit", preview);
    return 0;
}
