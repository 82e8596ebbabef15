/*
 * Checks a filter file's bytes as a whole, decodes them as UTF-8 and hands each trimmed line to a
 * LineReader. The reader skips header lines, records a preamp, and appends each peaking filter
 * that is on and within the processor's ranges. The first refusal stops the read, leaving the
 * reading with the error, its line, its detail and no filters. A file that passes every line but
 * yields no filter gets NoFilter.
 */
#include "eqfilters/FilterText.h"

#include "eqmath/FilterSections.h"
#include "model/Units.h"

#include <QStringList>

namespace {
const QLatin1String FilterKeyword("Filter");
const QLatin1String PreampKeyword("Preamp:");
const QLatin1String ChannelKeyword("Channel:");

bool Is(const QString& token, const char* word)
{
    return token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Digits with one decimal point or comma, and a sign: no exponents, no
// "inf" or "nan", which the toolkit's conversion would take.
bool ReadNumber(const QString& token, double* value)
{
    int digits = 0;
    int points = 0;
    for (int i = 0; i < token.size(); ++i) {
        const QChar c = token[i];
        // isDigit also accepts digits of other scripts, so only ASCII ones count. A sign is
        // accepted only as the first character.
        if (c.isDigit() && c.unicode() < 0x80)
            ++digits;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            ++points;
        else if (!(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    // "+" and "." have no digits, and "1.2,3" has two points, so all are refused. A comma is taken
    // as the decimal point, so "4,00" reads as 4.0.
    if (digits == 0 || points > 1)
        return false;
    QString text = token;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

bool IsTextByte(unsigned char c)
{
    // Every byte from 0x20 up passes, UTF-8 multi-byte sequences included. Of the control bytes,
    // only tab, LF, CR and form feed count as text.
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// "Filter", an optional number and a colon; the rest of the line after it.
bool FilterLineRest(const QString& line, QString* rest)
{
    if (!line.startsWith(FilterKeyword, Qt::CaseInsensitive))
        return false;
    int i = FilterKeyword.size();
    while (i < line.size() && line[i].isSpace())
        ++i;
    while (i < line.size() && line[i].isDigit())
        ++i;
    while (i < line.size() && line[i].isSpace())
        ++i;
    // "Filter 1:", "filter:" and "Filter12 :" all match, but "Filters 1:" does not.
    if (i >= line.size() || line[i] != QLatin1Char(':'))
        return false;
    *rest = line.mid(i + 1);
    return true;
}

// Check accepts a Q between the last and the first entry, so the table's first entry must be its
// largest Q.
double NarrowestQ() { return QTable.front(); }
double WidestQ() { return QTable.back(); }
double WidestOctaves() { return BandwidthOctaves(QTableSize - 1); }

class LineReader {
public:
    explicit LineReader(FilterTextReading& reading) : reading_(reading) {}

    // False when the line refuses the file.
    bool Read(const QString& line, int number)
    {
        number_ = number;
        // A Channel line anywhere refuses the whole file, even after filters were read.
        if (line.startsWith(ChannelKeyword, Qt::CaseInsensitive))
            return Refuse(FilterTextError::ChannelSections, line);
        if (line.startsWith(PreampKeyword, Qt::CaseInsensitive))
            return ReadPreamp(line.mid(PreampKeyword.size()));
        QString rest;
        if (!FilterLineRest(line, &rest))
            return true;   // a header line
        // Tabs were already turned into spaces, so any run of blanks separates tokens.
        return ReadFilter(rest.split(QLatin1Char(' '), Qt::SkipEmptyParts), line);
    }

private:
    bool Refuse(FilterTextError error, const QString& detail)
    {
        reading_.error = error;
        reading_.errorLine = number_;
        reading_.detail = detail;
        return false;
    }

    bool ReadPreamp(const QString& rest)
    {
        const QStringList tokens = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        double db = 0;
        // The unit is optional, so "-6.5" and "-6.5 dB" both read; a later Preamp line replaces an
        // earlier one.
        if (tokens.isEmpty() || tokens.size() > 2 || !ReadNumber(tokens[0], &db) ||
            (tokens.size() == 2 && !Is(tokens[1], "dB")))
            return Refuse(FilterTextError::Unreadable, rest.trimmed());
        reading_.hasPreamp = true;
        reading_.preampDB = db;
        return true;
    }

    bool ReadFilter(const QStringList& tokens, const QString& line)
    {
        if (tokens.isEmpty())
            return Refuse(FilterTextError::Unreadable, line);
        if (Is(tokens[0], "OFF"))
            return true;
        if (!Is(tokens[0], "ON") || tokens.size() < 2)
            return Refuse(FilterTextError::Unreadable, line);
        if (Is(tokens[1], "None"))
            return true;
        // OFF lines and ON None were skipped above, so a type other than PK is refused only when
        // the filter is on.
        if (!Is(tokens[1], "PK"))
            return Refuse(FilterTextError::FilterType, tokens[1]);

        PeakingFilter filter;
        filter.line = number_;
        bool hasHz = false;
        bool hasGain = false;
        bool hasWidth = false;
        int i = 2;
        // A value, then its unit when the line gives one.
        const auto value = [&](double* v, const char* unit, bool* seen) {
            // A key seen twice, a key with no value, or a value that is not a number refuses the
            // line. Q and BW Oct share one flag, so a line giving both is refused.
            if (*seen || i + 1 >= tokens.size() || !ReadNumber(tokens[i + 1], v))
                return false;
            *seen = true;
            i += 2;
            if (unit && i < tokens.size() && Is(tokens[i], unit))
                ++i;
            return true;
        };
        // For "ON PK Fc 63.0 Hz Gain -5.0 dB Q 4.00", i goes 2 → 5 → 8 → 10, which is the token
        // count.
        while (i < tokens.size()) {
            const QString& key = tokens[i];
            bool read = false;
            if (Is(key, "Fc")) {
                read = value(&filter.hz, "Hz", &hasHz);
            } else if (Is(key, "Gain")) {
                read = value(&filter.gainDB, "dB", &hasGain);
            } else if (Is(key, "Q")) {
                read = value(&filter.width, nullptr, &hasWidth);
            } else if (Is(key, "BW") && i + 1 < tokens.size() && Is(tokens[i + 1], "Oct")) {
                // Steps onto "Oct" so that the value is the token after it.
                ++i;
                read = value(&filter.width, nullptr, &hasWidth);
                filter.widthInOctaves = true;
            }
            // Any other token, an unknown key included, makes the line unreadable.
            if (!read)
                return Refuse(FilterTextError::Unreadable, line);
        }
        if (!hasHz || !hasGain || !hasWidth)
            return Refuse(FilterTextError::Unreadable, line);
        return Check(filter);
    }

    // Written as !(in range) so that no comparison lets a stray value through.
    bool Check(const PeakingFilter& filter)
    {
        if (!(filter.hz >= MinFilterHz && filter.hz <= MaxFilterHz))
            return Refuse(FilterTextError::Frequency, QString::number(filter.hz));
        if (!(filter.gainDB >= -MaxFilterGainDB && filter.gainDB <= MaxFilterGainDB))
            return Refuse(FilterTextError::Gain, QString::number(filter.gainDB));
        const bool inRange = filter.widthInOctaves
                                 ? filter.width >= FirstBandwidthOctaves && filter.width <= WidestOctaves()
                                 : filter.width >= WidestQ() && filter.width <= NarrowestQ();
        if (!inRange)
            return Refuse(FilterTextError::Width, QString::number(filter.width));
        reading_.filters.append(filter);
        return true;
    }

    FilterTextReading& reading_;
    int number_ = 0;
};
}

FilterTextReading ReadFilterText(const QByteArray& bytes)
{
    FilterTextReading reading;
    // Checked before the byte scan, so an oversized file is never walked; errorLine stays 0 for
    // both whole-file errors.
    if (bytes.size() > MaxFilterFileBytes) {
        reading.error = FilterTextError::TooLarge;
        return reading;
    }
    for (const char c : bytes) {
        if (!IsTextByte(static_cast<unsigned char>(c))) {
            reading.error = FilterTextError::NotText;
            return reading;
        }
    }
    QString text = QString::fromUtf8(bytes);
    // A leading byte-order mark would otherwise keep the first line from matching a keyword.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));

    LineReader reader(reading);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        // trimmed() also drops the \r that a CRLF file leaves after the split on \n.
        if (!reader.Read(lines[n].trimmed(), n + 1)) {
            // A refused file carries no filters, not even those read before the bad line.
            reading.filters.clear();
            return reading;
        }
    }
    // Blank or header-only files, and files whose filters are all OFF or None, end here with
    // errorLine 0.
    if (reading.filters.isEmpty())
        reading.error = FilterTextError::NoFilter;
    return reading;
}
