#include "eqfilters/FilterText.h"

#include "model/Units.h"

#include <QLocale>

namespace {
// The header lines the measurement program writes and looks for.
const char* const HeaderTitle = "Filter Settings file";
const char* const HeaderEqualiser = "Equaliser: Generic";
const char* const DateFormat = "dd-MMM-yyyy HH:mm:ss";
}

QByteArray WriteFilterText(const EQBand* bands, int count, const QDateTime& when, const QString& notes)
{
    QString text;
    text += QLatin1String(HeaderTitle) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += QStringLiteral("Dated: ") + QLocale::c().toString(when, QLatin1String(DateFormat)) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += QStringLiteral("Notes:") + notes + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += QLatin1String(HeaderEqualiser) + QLatin1Char('\n');
    for (int i = 0; i < count; ++i) {
        const EQBand& band = bands[i];
        // Q with the table's three decimals, so that the reader finds the same bandwidth.
        text += QString::asprintf("Filter %2d: ON  PK       Fc %5d Hz  Gain %5.1f dB  Q %6.3f\n", i + 1,
                                  int(band.freq()), GainToDB(band.gain()), GetQValue(band.bandwidth()));
    }
    return text.toUtf8();
}
