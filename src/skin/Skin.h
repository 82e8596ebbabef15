#pragma once
// The skin: compiled-in pictures, style sheets and font, and the theme paths
// through which every window finds its pictures.

#include <QString>

// The family of the compiled-in font; the style sheets name it too.
inline const QString SkinFontFamily = QStringLiteral("WenQuanYi Micro Hei");

extern int SkinID;

// The pixmap cache the skin sets: room for every skin picture decoded (about
// 10 MB), four times over.
constexpr int SkinPixmapCacheKiB = 40 * 1024;

// Loads the style sheet of the skin with that id and sets the theme paths.
void LoadSkin(int skinId);
// Every "<digits>px" length multiplied by the scale and rounded half away from zero.
QString ScaleStyleSheet(const QString& sheet, float scale);
// Makes the skin font known to the application: the installed family when
// there is one, else the compiled-in copy; the family, or empty when the copy
// could not be read.
QString RegisterSkinFont();
// Registers the compiled-in copy whatever is installed; its first family.
QString RegisterCompiledSkinFont();
