#include "skin/Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QResource>

#include <cmath>

#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"

int SkinID = 0;

// The resources live in a static library; registering them here, before main,
// keeps the linker from dropping them. Outside any namespace, as the macros need.
static int RegisterCompiledResources()
{
    Q_INIT_RESOURCE(skin);
    Q_INIT_RESOURCE(bitmaps);
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(language);
    Q_INIT_RESOURCE(font);
    return 0;
}
static const int compiledResourcesRegistered = RegisterCompiledResources();

namespace {
const QString SkinFontResource = QStringLiteral(":/Theme/Default/Font/wqy-microhei.ttc");
const QString ArialFamily = QStringLiteral("Arial");
const QString ArialStandIn = QStringLiteral("Liberation Sans");


QString SkinFolder(int skinId)
{
    QString folder;
    for (const QStringList& row : SkinList) {
        bool ok = false;
        if (!row.isEmpty() && row.at(0).toInt(&ok, 10) == skinId && ok && row.size() > 1)
            folder = row.at(1);
    }
    return folder;
}

// The style sheets hold non-ASCII bytes only in comments: Latin-1 up to the first zero byte.
QString ReadStyleSheet(const QString& path, bool* opened)
{
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly);
    if (!*opened)
        return {};
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}
}

QString ScaleStyleSheet(const QString& sheet, float scale)
{
    static const QRegularExpression lengthPattern(QStringLiteral("(\\d+)px"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString text = sheet;
    int from = 0;
    while (from < text.size()) {
        const QRegularExpressionMatch match = lengthPattern.match(text, from);
        if (!match.hasMatch())
            break;
        const double scaled = std::round(match.captured(1).toDouble() * double(scale));
        const QString digits = QString::number(qint64(scaled));
        text.replace(match.capturedStart(1), match.capturedLength(1), digits);
        from = match.capturedStart(1) + digits.size() + 1;
        if (from - 1 >= text.size() - 1)
            break;
    }
    return text;
}

void LoadSkin(int skinId)
{
    const QString folder = SkinFolder(skinId);
    if (folder.isEmpty())
        return;
    bool opened = false;
    QString sheet = ReadStyleSheet(QStringLiteral(":/Theme/%1/MainStyle.qss").arg(folder), &opened);
    if (opened) {
        if (ScaleFactor > 1.0f)
            sheet = ScaleStyleSheet(sheet, ScaleFactor);
        qApp->setStyleSheet(sheet);
    }
    // Every entry box, slider and button names the same few pictures in the
    // style sheet: only a cache that holds the whole skin keeps the start from
    // decoding them hundreds of times.
    QPixmapCache::setCacheLimit(SkinPixmapCacheKiB);
    ThemePath = QStringLiteral(":/Theme/%1/").arg(folder);
    ThemePublicPath = ThemePath + QStringLiteral("Public/");
    ThemeOutputPath = ThemePath + QStringLiteral("Output/");
    ThemeInputMusicPath = ThemePath + QStringLiteral("InputMusic/");
    ThemeButtonPath = ThemePath + QStringLiteral("Button/");
}

QString RegisterCompiledSkinFont()
{
    // Refers to the compiled-in bytes, which are stored uncompressed.
    const QByteArray font = QResource(SkinFontResource).uncompressedData();
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font));
    return families.isEmpty() ? QString() : families.first();
}

QString RegisterSkinFont()
{
    QFont::insertSubstitution(ArialFamily, ArialStandIn);
    // Where the family is installed, the font cache already knows it; reading
    // the compiled-in copy would cost a full parse of a large CJK font at start-up.
    if (QFontDatabase().hasFamily(SkinFontFamily))
        return SkinFontFamily;
    return RegisterCompiledSkinFont();
}
