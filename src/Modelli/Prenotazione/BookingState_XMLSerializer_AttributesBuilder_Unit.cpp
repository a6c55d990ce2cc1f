/*
 * Builds the attribute text by appending; the pair counter decides the blank before a pair, so the
 * first one gets none.
 */
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"

void TAttributesBuilder::Add(const QString& AName, const QString& AValue) {
    if (FPairsCount > 0) FSB += QLatin1Char(' ');
    ++FPairsCount;
    FSB += AName;
    FSB += QLatin1Char('=');
    FSB += QLatin1Char('"');
    FSB += QString(AValue).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    FSB += QLatin1Char('"');
}
