// Any bytes as a pasted crosshair code, and as a file `vantori-cli code`
// reads. A code is either refused with a message or gives a design whose
// settings are all in range and whose own code is the text given; the code
// found in a file always loads and draws that very file.
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "designdrawing.h"
#include "sharecode.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vantori;

namespace {

[[noreturn]] void fail(const char *what, const QString &code)
{
    std::fprintf(stderr, "share code property broken: %s\n  code: \"%s\"\n", what, code.toUtf8().constData());
    std::abort();
}

void checkCode(const QString &code)
{
    const ResultOf<CrosshairDesign> decoded = DecodeShareCode(code);
    if (!decoded.ok) {
        if (decoded.message.isEmpty())
            fail("a refused code says nothing", code);
        if (decoded.value != CrosshairDesign())
            fail("a refused code gave part of a design", code);
        return;
    }
    if (!DesignRangeProblem(decoded.value).isEmpty())
        fail("a setting out of range was taken", code);
    if (EncodeShareCode(decoded.value) != code.trimmed())
        fail("the design's own code is not the code given", code);
    const DesignPicture picture = DrawDesign(decoded.value);
    if (picture.pixels.size() != qsizetype(decoded.value.size) * decoded.value.size)
        fail("the picture is not the size the design gives", code);
}

void checkFile(const QByteArray &bytes)
{
    const QString code = ShareCodeInBitmap(bytes);
    if (code.isEmpty())
        return;
    const ResultOf<CrosshairDesign> decoded = DecodeShareCode(code);
    if (!decoded.ok)
        fail("the code found in a file is refused", code);
    if (DesignBitmap(decoded.value) != bytes)
        fail("the code found in a file draws another file", code);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Codes are short; a pasted text this long is refused by its length.
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkCode(QString::fromUtf8(bytes));
    checkCode(QString::fromLatin1(bytes));
    checkFile(bytes);
    return 0;
}
