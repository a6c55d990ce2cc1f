#pragma once
// Header texts of the column codes of the price grids. Codes 1 to 1000 are numbers of days;
// codes above 1000 are special columns (morning, season, surcharges...).

#include <QString>

// "1g", "7gg" for days; the fixed text of a special code; "Non specificato" for any other code.
QString CodiceColonnaListino_ToDisplayText(int a_codice);
// The same text as CodiceColonnaListino_ToDisplayText.
QString CodiceColonnaListino_GetTitolo(int a_codice);
// True for codes above 1000 (columns that are not a number of days).
bool CodiceColonnaListino_IsSpeciale(int a_codice);
// "1 g" for 1, "%d gg" otherwise (with a blank, unlike the day-column headers).
QString NumeroGiorni_ToDisplayText(int a_numeroGiorni);
