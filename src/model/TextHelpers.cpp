/*
 * Moves text between QString and the image's fixed-width GBK byte fields. Writes always encode
 * with a GBK codec looked up once. Reads of fields and cut texts decode with the switchable locale
 * codec, which is UTF-8 until SetLocaleTextCodec installs another. Cuts count GBK bytes and step
 * over whole characters, so a two-byte character is kept or dropped as a unit.
 */
#include "model/TextHelpers.h"

#include "model/ParamImage.h"

#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
const char* const StartLocaleCodecName = "UTF-8";
const char* const ProcessorCodecName = "GBK";
// In GBK a byte from 0x81 to 0xFE opens a two-byte character; any other byte is a character by
// itself.
constexpr uchar GbkLeadFirst = 0x81;
constexpr uchar GbkLeadLast = 0xFE;

// Set from the GUI thread, read by whoever decodes a name.
std::atomic<QTextCodec*> localeTextCodec{nullptr};

QTextCodec* GbkCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName(ProcessorCodecName);
    return codec;
}

QString DecodeUpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return LocaleTextCodec()->toUnicode(end < 0 ? bytes : bytes.left(end));
}

// The longest prefix of at most n bytes that ends on a character boundary.
int GbkCutPoint(const QByteArray& gbk, int n)
{
    int end = 0;
    // Example: bytes 'A', a lead byte, its trail byte, 'B' with n 2: 'A' takes end to 1, the pair
    // would reach 3, so the cut is 1.
    while (end < n && end < gbk.size()) {
        const uchar b = uchar(gbk[end]);
        const int length = (b >= GbkLeadFirst && b <= GbkLeadLast) ? 2 : 1;
        if (end + length > n)
            break;
        end += length;
    }
    return end;
}
}

QTextCodec* LocaleTextCodec()
{
    QTextCodec* codec = localeTextCodec.load();
    if (codec)
        return codec;
    // compare_exchange installs UTF-8 only while the slot is still empty, so a codec stored
    // meanwhile by SetLocaleTextCodec is kept and returned.
    QTextCodec* expected = nullptr;
    localeTextCodec.compare_exchange_strong(expected, QTextCodec::codecForName(StartLocaleCodecName));
    return localeTextCodec.load();
}

void SetLocaleTextCodec(const char* name)
{
    // An unknown name keeps the codec in use rather than leaving none.
    if (QTextCodec* codec = QTextCodec::codecForName(name))
        localeTextCodec.store(codec);
}

QByteArray QStringToGBK(const QString& text)
{
    return GbkCodec()->fromUnicode(text);
}

QString GBKToQString(const QByteArray& bytes)
{
    return GbkCodec()->toUnicode(bytes);
}

bool SetFixedText(Byte* field, int n, const QString& text)
{
    const QByteArray gbk = QStringToGBK(text);
    // With n 16 a 15-byte text fits and gets one zero byte; a 16-byte text is refused.
    if (gbk.size() >= n)
        return false;
    std::memcpy(field, gbk.constData(), std::size_t(gbk.size()));
    std::memset(field + gbk.size(), 0, std::size_t(n - gbk.size()));
    return true;
}

QString FixedTextToQString(const Byte* field, int n)
{
    if (n <= 0)
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(field), n);
    // Forcing the last byte to zero stops decoding inside the field even without a terminator;
    // decoding uses the locale codec, not the GBK one.
    bytes[n - 1] = '\0';
    return DecodeUpToZero(bytes).trimmed();
}

bool HasGBKForm(const QString& text)
{
    // A surrogate without its partner is no character: the codec lets it pass.
    return text.isValidUtf16() && GbkCodec()->canEncode(text);
}

QString CutGBKText(const QString& text, int n)
{
    const QByteArray gbk = QStringToGBK(text);
    if (gbk.size() <= n)
        return text;
    if (n <= 0)
        return {};
    // A text that fits is returned as given, not passed through GBK; n at or below 0 gives an
    // empty text.
    return DecodeUpToZero(gbk.left(GbkCutPoint(gbk, n)));
}

void CutFixedText(Byte* field, int size, int n)
{
    const Byte* zero = std::find(field, field + size, Byte(0));
    const QByteArray text(reinterpret_cast<const char*>(field), int(zero - field));
    if (text.size() <= n)
        return;
    const int end = GbkCutPoint(text, n);
    std::memset(field + end, 0, std::size_t(size - end));
}

bool IsDirExist(const QString& path)
{
    return QFileInfo(path).isDir();
}
