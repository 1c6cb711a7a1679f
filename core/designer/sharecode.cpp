/*
 * Packs a design into a short text and unpacks it again. Encoding lays the settings out as bytes,
 * adds a check value and writes the whole in base64 behind a version prefix. Decoding goes from
 * the outside in, so that each refusal can name its cause: prefix, version, characters, length,
 * check value, flags, ranges. A design is returned only when all of these pass. settingBytes and
 * designOf describe one layout and must agree byte for byte.
 */
#include "sharecode.h"

#include <QByteArray>
#include <QCoreApplication>

namespace vantori {

namespace {

struct ShareCodeText
{
    Q_DECLARE_TR_FUNCTIONS(ShareCode)
};

constexpr char kPrefix[] = "VC";
// Version 1: 23 bytes of settings, then the check value.
constexpr int kSettingBytes = 23;
constexpr int kCodeBytes = kSettingBytes + 2;
// Six digits keep the version well inside an int; a longer number is taken as no crosshair code.
constexpr int kMaxVersionDigits = 6;

// These bits are part of the code's layout: renumbering one would change what existing codes mean.
enum Flag : quint8 { EightBit = 1, Dot = 2, Cross = 4, Circle = 8, Diagonals = 16, AllFlags = 31 };

// CRC-16/CCITT-FALSE, written out so that no library's choice can change it.
quint16 checkValue(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= quint16(quint8(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

quint8 flagsOf(const CrosshairDesign &d)
{
    return quint8((d.eightBit ? EightBit : 0) | (d.dot ? Dot : 0) | (d.cross ? Cross : 0) | (d.circle ? Circle : 0)
                  | (d.diagonals ? Diagonals : 0));
}

void appendColour(QByteArray &bytes, DesignColour colour)
{
    bytes.append(char(colour.red)).append(char(colour.green)).append(char(colour.blue));
}

DesignColour colourAt(const QByteArray &bytes, int at)
{
    return {quint8(bytes.at(at)), quint8(bytes.at(at + 1)), quint8(bytes.at(at + 2))};
}

// Byte 0 is the version, byte 1 the flags, 2 to 13 the numbers and 14 to 22 the three colours: 23
// in all, matching kSettingBytes.
QByteArray settingBytes(const CrosshairDesign &d)
{
    QByteArray bytes;
    bytes.append(char(kShareCodeVersion)).append(char(flagsOf(d)));
    // The cast keeps the low 8 bits, so 256 would be stored as 0; settings must be in range before
    // they come here.
    for (const int value : {d.size, d.dotSize, d.crossLength, d.crossThickness, d.crossGap, d.arms, d.circleRadius,
                            d.circleThickness, d.diagonalLength, d.diagonalThickness, d.diagonalGap, d.outline})
        bytes.append(char(quint8(value)));
    appendColour(bytes, d.colour);
    appendColour(bytes, d.outlineColour);
    appendColour(bytes, d.background);
    return bytes;
}

CrosshairDesign designOf(const QByteArray &bytes)
{
    // Read through quint8, as char may be signed and a size of 200 would come out as -56.
    const auto at = [&bytes](int i) { return int(quint8(bytes.at(i))); };
    CrosshairDesign d;
    const int flags = at(1);
    d.eightBit = flags & EightBit;
    d.dot = flags & Dot;
    d.cross = flags & Cross;
    d.circle = flags & Circle;
    d.diagonals = flags & Diagonals;
    int i = 2;
    // The same order as in settingBytes; i ends at 14, where the first colour starts.
    for (int *field : {&d.size, &d.dotSize, &d.crossLength, &d.crossThickness, &d.crossGap, &d.arms, &d.circleRadius,
                       &d.circleThickness, &d.diagonalLength, &d.diagonalThickness, &d.diagonalGap, &d.outline})
        *field = at(i++);
    d.colour = colourAt(bytes, i);
    d.outlineColour = colourAt(bytes, i + 3);
    d.background = colourAt(bytes, i + 6);
    return d;
}

bool isCodeCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

ResultOf<CrosshairDesign> refused(const QString &why)
{
    return ResultOf<CrosshairDesign>::failure(ShareCodeText::tr("This crosshair code cannot be used: %1.").arg(why));
}

// The version the code's start names: "VC1-" is 1. 0 when it does not start
// like a crosshair code: "VC", digits without a leading zero, "-".
int versionOf(const QString &code, int *bodyStart)
{
    if (!code.startsWith(QLatin1String(kPrefix)))
        return 0;
    // For "VC12-" the loop makes 1, then 12, stops at the dash, and the body starts at 5.
    int version = 0;
    int at = 2;
    for (; at < code.size() && at - 2 < kMaxVersionDigits; ++at) {
        const QChar c = code.at(at);
        if (c < u'0' || c > u'9')
            break;
        if (at == 2 && c == u'0')
            return 0;
        version = version * 10 + (c.unicode() - u'0');
    }
    // No digit, no dash or a seventh digit ends here, with bodyStart left untouched.
    if (at == 2 || at >= code.size() || code.at(at) != u'-')
        return 0;
    *bodyStart = at + 1;
    return version;
}

} // namespace

QString EncodeShareCode(const CrosshairDesign &design)
{
    QByteArray bytes = settingBytes(design);
    const quint16 check = checkValue(bytes);
    bytes.append(char(check >> 8)).append(char(check & 0xFF));
    return QLatin1String(kPrefix) + QString::number(kShareCodeVersion) + u'-'
           + QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

ResultOf<CrosshairDesign> DecodeShareCode(const QString &text)
{
    const QString code = text.trimmed();
    int bodyStart = 0;
    const int version = versionOf(code, &bodyStart);
    if (version == 0)
        return refused(ShareCodeText::tr("it is not a crosshair code (those start with \"VC1-\")"));
    // Tested before the body is looked at, since a newer layout could have another length and
    // would be called damaged.
    if (version > kShareCodeVersion)
        return refused(
            ShareCodeText::tr("it was made by a newer version of Vantori (code version %1); update Vantori to use it")
                .arg(version));
    const QString body = code.mid(bodyStart);
    // fromBase64 skips characters it does not know, so a stray one has to be caught here.
    for (const QChar c : body) {
        if (!isCodeCharacter(c))
            return refused(ShareCodeText::tr("it is damaged: it holds the character \"%1\"").arg(c));
    }
    const QByteArray bytes = QByteArray::fromBase64(body.toLatin1(), QByteArray::Base64UrlEncoding);
    // 25 bytes are 200 bits, at 6 to a character: (100 + 2) / 3 = 34, rounded up. That leaves 4
    // spare bits in the last character.
    const int expected = (kCodeBytes * 4 + 2) / 3;
    // The counts in the messages include the prefix, so a whole code is 4 + 34 = 38 long.
    if (body.size() < expected)
        return refused(ShareCodeText::tr("it is cut short: %1 of its %2 characters are there")
                           .arg(body.size() + bodyStart)
                           .arg(expected + bodyStart));
    if (body.size() > expected)
        return refused(ShareCodeText::tr("it is damaged: it is %1 characters long, not %2")
                           .arg(body.size() + bodyStart)
                           .arg(expected + bodyStart));
    // The last character has bits no byte uses: a code written otherwise
    // than the designer writes it has been changed.
    if (bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) != body.toLatin1())
        return refused(ShareCodeText::tr("it is damaged: its last character is not one Vantori writes"));
    const QByteArray settings = bytes.left(kSettingBytes);
    const quint16 check = quint16((quint8(bytes.at(kSettingBytes)) << 8) | quint8(bytes.at(kSettingBytes + 1)));
    // The check value covers the version byte but not the prefix in the text, so those two are
    // compared as well.
    if (bytes.size() != kCodeBytes || check != checkValue(settings) || quint8(settings.at(0)) != version)
        return refused(ShareCodeText::tr("it is damaged: its check value does not match (a character may have been "
                                         "changed or left out)"));
    if (quint8(settings.at(1)) & ~AllFlags)
        return refused(ShareCodeText::tr("it holds a setting this version does not know"));
    const CrosshairDesign design = designOf(settings);
    // A code with a matching check value can still hold a number out of range, such as a size of
    // 2.
    const QString problem = DesignRangeProblem(design);
    if (!problem.isEmpty())
        return refused(ShareCodeText::tr("its %1").arg(problem));
    return ResultOf<CrosshairDesign>::success(design);
}

} // namespace vantori
