#pragma once
// Text in and out of the image's fixed-width GBK fields, and a small file helper.

#include <QByteArray>
#include <QString>

#include "model/ParamImage.h"

class QTextCodec;

// The program's own locale text codec, with which names from the processor and
// cut texts are decoded: UTF-8 at start, later GBK or GB2312. Qt's locale codec
// stays UTF-8, since it also encodes file names here.
QTextCodec* LocaleTextCodec();
void SetLocaleTextCodec(const char* name);

QByteArray QStringToGBK(const QString& text);
QString GBKToQString(const QByteArray& bytes);
// Writes the text's GBK bytes into a field of n bytes, zero padded, last byte 0;
// false (field untouched) when the text needs n bytes or more.
bool SetFixedText(Byte* field, int n, const QString& text);
QString FixedTextToQString(const Byte* field, int n);
// Every character of the text has a GBK form (GBK would write "?" for any other).
bool HasGBKForm(const QString& text);
// The text cut to n GBK bytes; a two-byte character is never split.
QString CutGBKText(const QString& text, int n);
// Cuts the text of a field of size bytes, up to its first zero byte, to at most
// n GBK bytes as CutGBKText cuts a text; a longer text's field is zeroed from
// the cut on, a shorter one's is left as it is.
void CutFixedText(Byte* field, int size, int n);
bool IsDirExist(const QString& path);
