#pragma once
// The section heading of the catalogue's cards: its text 12 from the left, no line, 29 high.

#include <QString>

class QWidget;
class TFrame_Separatore_TestoELineaOrizzontale;

TFrame_Separatore_TestoELineaOrizzontale* Catalogo_CreaIntestazione(QWidget* a_parent, const QString& a_testo = QString());
